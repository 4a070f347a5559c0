#include "VTLQTextLayoutCache_p.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <vector>

namespace VTLQtLib {

namespace {

// A text laid out as QPainter lays out text in a rectangle: lines on whole pixels, as many
// as start inside the rectangle, placed by the option's alignment. Offsets are from the
// rectangle's top left.
struct LaidOutText {
    QTextLayout layout;
    std::vector<QPointF> lineOffsets;
    bool clipped = false; // the lines reach out of the rectangle

    LaidOutText(const QString& text, const QFont& font, const QSizeF& room, const QTextOption& option);
};

LaidOutText::LaidOutText(const QString& text, const QFont& font, const QSizeF& room, const QTextOption& option)
    : layout(text, font)
{
    QTextOption lineOption = option;
    // The lines are aligned here, one by one, as QPainter does; the layout leaves them left.
    lineOption.setAlignment(option.alignment() & Qt::AlignJustify ? Qt::AlignJustify : Qt::AlignLeft);
    layout.setTextOption(lineOption);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(0, room.width()));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (height >= room.height())
            break;
    }
    layout.endLayout();

    const Qt::Alignment alignment = option.alignment();
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = room.height() - height;
    else if (alignment & Qt::AlignVCenter)
        top = (room.height() - height) / 2;
    const auto leftOf = [&](qreal lineWidth) -> qreal {
        if (alignment & Qt::AlignRight)
            return room.width() - lineWidth;
        if (alignment & Qt::AlignHCenter)
            return (room.width() - lineWidth) / 2;
        return 0;
    };
    clipped = !QRectF(QPointF(0, 0), room).contains(QRectF(leftOf(width), top, width, height));
    for (int i = 0; i < layout.lineCount(); ++i)
        lineOffsets.emplace_back(leftOf(layout.lineAt(i).horizontalAdvance()), top);
}

class TextLayoutCache {
public:
    const LaidOutText* laidOut(const QPainter* painter, const QString& text, const QSizeF& room,
                               const QTextOption& option)
    {
        Key key{text, painter->font(), room, option.alignment(), option.flags(), painter->device()->logicalDpiY()};
        if (const LaidOutText* found = m_texts.object(key))
            return found;
        auto made = std::make_unique<LaidOutText>(text, painter->font(), room, option);
        const LaidOutText* kept = made.get();
        const int cost = text.size() + 1;
        if (cost > kMaxCharacters || !m_texts.insert(key, made.release(), cost))
            return nullptr;
        return kept;
    }

private:
    struct Key {
        QString text;
        QFont font;
        QSizeF room;
        Qt::Alignment alignment;
        QTextOption::Flags flags;
        int dpi;
        bool operator==(const Key& other) const
        {
            return room == other.room && alignment == other.alignment && flags == other.flags && dpi == other.dpi &&
                   text == other.text && font == other.font;
        }
    };
    friend uint qHash(const Key& key, uint seed)
    {
        return qHash(key.text, seed) ^ qHash(key.font, seed) ^ qHash(key.room.width(), seed) ^
               (qHash(key.room.height(), seed) << 1);
    }

    // Characters of all texts kept; a short caption costs about a kilobyte laid out.
    static constexpr int kMaxCharacters = 32 * 1024;
    QCache<Key, LaidOutText> m_texts{kMaxCharacters};
};

// Characters QPainter lays out otherwise than plain text: tabs, line breaks and the mark
// between length variants.
bool hasLayoutControl(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0x9c;
    });
}

// What the cache lays out as QPainter would: wrapped text, no tabs, left to right.
bool servedByCache(const QString& text, const QTextOption& option)
{
    return option.wrapMode() != QTextOption::NoWrap && option.tabs().isEmpty() &&
           option.textDirection() != Qt::RightToLeft && !hasLayoutControl(text);
}

} // namespace

void drawLaidOutText(QPainter* painter, const QRectF& rect, const QString& text, const QTextOption& option)
{
    if (!painter->isActive() || text.isEmpty() || painter->pen().style() == Qt::NoPen)
        return;
    thread_local TextLayoutCache cache;
    const LaidOutText* laidOut =
        servedByCache(text, option) ? cache.laidOut(painter, text, rect.size(), option) : nullptr;
    if (!laidOut) {
        painter->drawText(rect, text, option);
        return;
    }
    if (laidOut->clipped) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < laidOut->layout.lineCount(); ++i)
        laidOut->layout.lineAt(i).draw(painter, rect.topLeft() + laidOut->lineOffsets[size_t(i)]);
    if (laidOut->clipped)
        painter->restore();
}

} // namespace VTLQtLib
