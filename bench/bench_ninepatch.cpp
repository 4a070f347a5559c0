// A 200x40 nine-patch skin painted by the library, against a QPushButton whose Qt style
// sheet draws the same image with border-image and the same margins. Both are rendered
// through QWidget::render into a QImage.
#include "VTLQBenchRatio.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

const QSize kWidgetSize(200, 40);
const QSize kImageSize(32, 24);
constexpr int kPaintsPerIteration = 1000;
// Nine-patch borders in pixels, as "margin" lists them.
constexpr int kTop = 8, kRight = 10, kBottom = 8, kLeft = 10;

QString imagePath;

// A skin image with a different colour in every pixel and softened corners, as skins have.
QImage skinImage()
{
    QImage image(kImageSize, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool corner = (x < 2 || x >= image.width() - 2) && (y < 2 || y >= image.height() - 2);
            image.setPixel(x, y, qRgba(40 + 6 * x, 60 + 7 * y, 160, corner ? 96 : 255));
        }
    }
    return image;
}

class SkinnedWidget : public QWidget {
public:
    SkinnedWidget()
    {
        m_style.colourOnly = false;
        m_style.imageName = imagePath;
        m_style.marginTop = kTop;
        m_style.marginRight = kRight;
        m_style.marginBottom = kBottom;
        m_style.marginLeft = kLeft;
        resize(kWidgetSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        VTLQtLib::drawImageStyle(&painter, m_style, rect());
    }

private:
    VTLQtLib::VTLQImageStyle m_style;
};

class BorderImageButton : public QPushButton {
public:
    BorderImageButton()
    {
        setStyleSheet(QStringLiteral("QPushButton { border-image: url(%1) %2 %3 %4 %5 stretch stretch; "
                                     "border-width: %2px %3px %4px %5px; }")
                          .arg(imagePath)
                          .arg(kTop)
                          .arg(kRight)
                          .arg(kBottom)
                          .arg(kLeft));
        resize(kWidgetSize);
        ensurePolished();
    }
};

QImage renderOnce(QWidget& widget)
{
    QImage target(kWidgetSize, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    widget.render(&target);
    return target;
}

void renderRepeatedly(benchmark::State& state, QWidget& widget)
{
    QImage target(kWidgetSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int i = 0; i < kPaintsPerIteration; ++i)
            widget.render(&target);
    }
    state.SetItemsProcessed(state.iterations() * kPaintsPerIteration);
}

void skinnedNinePatch(benchmark::State& state)
{
    SkinnedWidget widget;
    renderRepeatedly(state, widget);
}

void styleSheetBorderImage(benchmark::State& state)
{
    BorderImageButton button;
    renderRepeatedly(state, button);
}

BENCHMARK(skinnedNinePatch)->Unit(benchmark::kMillisecond);
BENCHMARK(styleSheetBorderImage)->Unit(benchmark::kMillisecond);

// Both widgets must show the skin, or the comparison means nothing: the top-left corner
// piece is drawn unscaled by both, so its pixels match the image's.
bool bothPaintTheSkin()
{
    const QImage skin = skinImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    SkinnedWidget skinned;
    BorderImageButton button;
    const QImage pictures[] = {renderOnce(skinned), renderOnce(button)};
    const char* const names[] = {"skinned widget", "style-sheet button"};
    for (int i = 0; i < 2; ++i) {
        if (pictures[i].pixel(4, 4) != skin.pixel(4, 4)
            || pictures[i].pixel(kLeft - 1, kTop - 1) != skin.pixel(kLeft - 1, kTop - 1)) {
            std::fprintf(stderr, "the %s does not paint the skin image\n", names[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    QTemporaryDir dir;
    imagePath = dir.filePath(QStringLiteral("skin.png"));
    if (!dir.isValid() || !skinImage().save(imagePath, "PNG") || !bothPaintTheSkin())
        return 1;
    VTLQBench::runAndPrintRatios({
        {"style-sheet border-image / nine-patch", "styleSheetBorderImage", "skinnedNinePatch", ">= 2"},
    });
    return 0;
}
