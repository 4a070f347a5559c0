/*
 * Skins a QLabel from one font style. The text from a description is kept whole in fullText and
 * shown in the label. Each resize elides it again to the label's width, while caption() still
 * reports the full text.
 */
#include "VTLQLabel.h"

#include "VTLQControlDefinitions.h"
#include "VTLQPainting.h"

#include <QFontMetrics>

namespace VTLQtLib {

template class VTLQControl<QLabel, VTLQLabelImpl>;

namespace {
constexpr int kNoEliding = Qt::ElideNone;
}

VTLQLabelImpl::VTLQLabelImpl(QWidget* owner) : VTLQControlImpl(owner) {}

VTLQStyleSlotTable VTLQLabelImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, fontStyle).described("text")};
}

VTLQKeyTable VTLQLabelImpl::attributes()
{
    // The text is also kept in fullText, not only in the label, so that elide() can rebuild the
    // shown text from the whole string after the label has shrunk.
    return {VTLQKey::textWith("text", [this](const QString& text) {
                fullText = text;
                owner()->setText(fullText);
            }).described("", "text")};
}

void VTLQLabelImpl::draw(QPainter* painter, const QRect& rect)
{
    drawHorizontalText(painter, owner()->text(), fontStyle, rect);
}

QString VTLQLabelImpl::caption() const
{
    return fullText;
}

void VTLQLabelImpl::elementRead()
{
    applyFontStyle();
}

void VTLQLabelImpl::applyFontStyle()
{
    QLabel* label = owner();
    label->setFont(fontOf(fontStyle));
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(fontStyle.colour));
    label->setPalette(palette);
    label->setAlignment(Qt::Alignment(alignmentOf(fontStyle)));
}

void VTLQLabelImpl::elide()
{
    // With no eliding, the label keeps whatever setText last gave it.
    if (fontStyle.elideMode == kNoEliding)
        return;
    const QFontMetrics metrics(fontOf(fontStyle));
    const QString shown = metrics.elidedText(fullText, Qt::TextElideMode(fontStyle.elideMode), widget->width());
    owner()->setText(shown);
}

void VTLQLabelImpl::onResize(QResizeEvent*)
{
    elide();
}

VTLQLabel::VTLQLabel(QWidget* parent) : VTLQControl(parent)
{
    // The label shows the default text "label" until a description sets another one.
    setText(d()->fullText);
}

} // namespace VTLQtLib
