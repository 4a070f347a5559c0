// The map's labels as the dashboard first shows them, fitted to its card in the window at
// the size its description gives: every label at least 11 pixels high, and every label's
// glyphs at least 4.5:1 in contrast against the pixels around them.
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQSvgView.h"
#include "VTLQtPanoptra.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace VTLQtLib;

namespace {

const double kLeastPixelSize = 11;
const double kLeastContrast = 4.5;
// The share of the pixels around a label's glyphs that must reach the least contrast: a
// grid line or a border may cross what lies beyond a halo.
const double kLeastShareInContrast = 0.95;
// How far around a glyph's inked pixels its surroundings reach, in pixels.
const int kSurroundings = 2;
// The colour a label is drawn in to find its glyphs: none of the map's own.
const QRgb kMarker = qRgb(0xff, 0x00, 0xff);

double relativeLuminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double x = relativeLuminance(a);
    const double y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// One <text> element of the document, where its source lies.
struct Text {
    int start;
    int length;
    QString attributes;
    QString content;

    QString attribute(const QString& name) const
    {
        const QRegularExpression pattern(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name));
        return pattern.match(attributes).captured(1);
    }
    // A stroked text is the halo under the label that follows it.
    bool isHalo() const { return !attribute(QStringLiteral("stroke")).isEmpty(); }
};

QList<Text> textsOf(const QString& source)
{
    static const QRegularExpression element(QStringLiteral("<text([^>]*)>(.*?)</text>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<Text> texts;
    for (auto it = element.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        texts << Text{int(match.capturedStart()), int(match.capturedLength()), match.captured(1), match.captured(2)};
    }
    return texts;
}

// The document with every label but `kept` left out; `kept` is drawn in the marker colour.
QString withOnlyLabel(const QString& source, const QList<Text>& texts, const Text* kept)
{
    QString result = source;
    for (int i = texts.size() - 1; i >= 0; --i) {
        const Text& text = texts.at(i);
        if (text.isHalo())
            continue;
        QString replacement;
        if (kept && kept->start == text.start) {
            replacement = source.mid(text.start, text.length);
            replacement.replace(QStringLiteral("fill=\"%1\"").arg(text.attribute(QStringLiteral("fill"))),
                                QStringLiteral("fill=\"%1\"").arg(QColor(kMarker).name()));
        }
        result.replace(text.start, text.length, replacement);
    }
    return result;
}

QImage render(const QString& source, double scale)
{
    QSvgRenderer renderer(source.toUtf8());
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

// How much of a pixel of `marked` the marker colour covers, from 0 to 1, over `background`.
double markerCoverage(QRgb marked, QRgb background)
{
    const int under = qRed(background) + qBlue(background);
    const int over = qRed(marked) + qBlue(marked);
    return under >= 510 ? 0 : double(over - under) / (510 - under);
}

// The contrast of `fill` against the pixels of `background` around the glyphs drawn in the
// marker colour in `marked` (those at least half covered by it), worst first.
QList<double> contrastAround(const QImage& marked, const QImage& background, const QColor& fill)
{
    QRect glyphs;
    QImage inked(marked.size(), QImage::Format_Mono);
    inked.fill(0);
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (markerCoverage(marked.pixel(x, y), background.pixel(x, y)) >= 0.5) {
                inked.setPixel(x, y, 1);
                glyphs |= QRect(x, y, 1, 1);
            }
        }
    }
    QList<double> contrasts;
    const QRect around = glyphs.adjusted(-kSurroundings, -kSurroundings, kSurroundings, kSurroundings) & marked.rect();
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (marked.pixel(x, y) != background.pixel(x, y))
                continue;
            bool nearGlyph = false;
            for (int dy = -kSurroundings; dy <= kSurroundings && !nearGlyph; ++dy)
                for (int dx = -kSurroundings; dx <= kSurroundings && !nearGlyph; ++dx)
                    nearGlyph = inked.rect().contains(x + dx, y + dy) && inked.pixelIndex(x + dx, y + dy) == 1;
            if (nearGlyph)
                contrasts << contrast(fill, background.pixelColor(x, y));
        }
    }
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts;
}

} // namespace

class TestMapLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLabelIsElevenPixelsHigh();
    void everyLabelStandsOutFromItsSurroundings_data();
    void everyLabelStandsOutFromItsSurroundings();

private:
    QTemporaryDir m_emptyDirectory;
    QString m_source;
    QList<Text> m_texts;
    double m_fittedScale = 0;
};

void TestMapLabels::initTestCase()
{
    initializeLibrary();
    registerApplicationTypes();
    QVERIFY(m_emptyDirectory.isValid());
    QVERIFY(QDir::setCurrent(m_emptyDirectory.path()));
    QVERIFY(VTLQResourceManager::instance().loadPackage(QStringLiteral(VTLQ_PACKAGE)));
    VTLQtPanoptra window;
    QVERIFY(window.missingElements().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = window.findChild<VTLQSvgView*>(QStringLiteral("svgview"));
    QVERIFY(view && view->isFitted());
    m_fittedScale = view->currentScale();

    QFile document(mapDocumentPath());
    QVERIFY(document.open(QIODevice::ReadOnly));
    m_source = QString::fromUtf8(document.readAll());
    m_texts = textsOf(m_source);
    QVERIFY(!m_texts.isEmpty());
}

void TestMapLabels::everyLabelIsElevenPixelsHigh()
{
    QStringList small;
    for (const Text& text : m_texts) {
        const double pixels = text.attribute(QStringLiteral("font-size")).toDouble() * m_fittedScale;
        if (!(pixels >= kLeastPixelSize))
            small << QStringLiteral("%1 (%2 px)").arg(text.content).arg(pixels, 0, 'f', 1);
    }
    QVERIFY2(small.isEmpty(), qPrintable(QStringLiteral("at scale %1: %2").arg(m_fittedScale).arg(small.join(", "))));
}

void TestMapLabels::everyLabelStandsOutFromItsSurroundings_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_texts.size(); ++i) {
        if (!m_texts.at(i).isHalo())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(m_texts.at(i).content))) << i;
    }
}

void TestMapLabels::everyLabelStandsOutFromItsSurroundings()
{
    QFETCH(int, index);
    static const QImage background = render(withOnlyLabel(m_source, m_texts, nullptr), m_fittedScale);
    const Text& label = m_texts.at(index);
    const QColor fill(label.attribute(QStringLiteral("fill")));
    QVERIFY(fill.isValid());
    const QImage marked = render(withOnlyLabel(m_source, m_texts, &label), m_fittedScale);
    const QList<double> contrasts = contrastAround(marked, background, fill);
    QVERIFY2(contrasts.size() > 20, "the label has no glyphs to be seen");
    const int below = int(std::lower_bound(contrasts.begin(), contrasts.end(), kLeastContrast) - contrasts.begin());
    const double share = 1 - double(below) / contrasts.size();
    QVERIFY2(share >= kLeastShareInContrast,
             qPrintable(QStringLiteral("%1 of the pixels around it reach %2:1; median %3:1, worst %4:1")
                            .arg(share, 0, 'f', 2)
                            .arg(kLeastContrast)
                            .arg(contrasts.at(contrasts.size() / 2), 0, 'f', 2)
                            .arg(contrasts.first(), 0, 'f', 2)));
}

QTEST_MAIN(TestMapLabels)
#include "tst_maplabels.moc"
