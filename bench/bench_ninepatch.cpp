// A 200x40 nine-patch skin painted by the library, against the best plain Qt way to paint
// the same image with the same margins, qDrawBorderPixmap of a pixmap, and against a
// QPushButton whose Qt style sheet draws it with border-image. All are rendered through
// QWidget::render into a QImage.
#include "VTLQBenchRatio.h"
#include "VTLQNinePatchCache_p.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <qdrawutil.h>

#include <cstdio>
#include <vector>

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

// The nine-patch style of the image at `path` with the benchmark's margins.
VTLQtLib::VTLQImageStyle ninePatchOf(const QString& path)
{
    VTLQtLib::VTLQImageStyle style;
    style.colourOnly = false;
    style.imageName = path;
    style.marginTop = kTop;
    style.marginRight = kRight;
    style.marginBottom = kBottom;
    style.marginLeft = kLeft;
    return style;
}

class SkinnedWidget : public QWidget {
public:
    SkinnedWidget() : m_style(ninePatchOf(imagePath)) { resize(kWidgetSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        VTLQtLib::drawImageStyle(&painter, m_style, rect());
    }

private:
    VTLQtLib::VTLQImageStyle m_style;
};

class BorderPixmapWidget : public QWidget {
public:
    BorderPixmapWidget() : m_pixmap(QPixmap::fromImage(skinImage())) { resize(kWidgetSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawBorderPixmap(&painter, rect(), QMargins(kLeft, kTop, kRight, kBottom), m_pixmap);
    }

private:
    QPixmap m_pixmap;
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

void borderPixmap(benchmark::State& state)
{
    BorderPixmapWidget widget;
    renderRepeatedly(state, widget);
}

void styleSheetBorderImage(benchmark::State& state)
{
    BorderImageButton button;
    renderRepeatedly(state, button);
}

// Many image and size pairs painted in turn, more than the nine-patch cache can hold, as a
// long list of differently sized items scrolled by: 20 images at 100 widths each.
constexpr int kManyImages = 20;
constexpr int kManyWidths = 100;
const QSize kManyTarget(300, 40);
std::vector<VTLQtLib::VTLQImageStyle> manyStyles;
std::vector<QPixmap> manyPixmaps;

int manyWidth(int index)
{
    return 100 + 2 * index;
}

void skinnedNinePatchMany(benchmark::State& state)
{
    QImage target(kManyTarget, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        for (int w = 0; w < kManyWidths; ++w) {
            for (const VTLQtLib::VTLQImageStyle& style : manyStyles)
                VTLQtLib::drawImageStyle(&painter, style, QRect(0, 0, manyWidth(w), kManyTarget.height()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kManyImages * kManyWidths);
}

void borderPixmapMany(benchmark::State& state)
{
    QImage target(kManyTarget, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    const QMargins margins(kLeft, kTop, kRight, kBottom);
    for (auto _ : state) {
        for (int w = 0; w < kManyWidths; ++w) {
            for (const QPixmap& pixmap : manyPixmaps)
                qDrawBorderPixmap(&painter, QRect(0, 0, manyWidth(w), kManyTarget.height()), margins, pixmap);
        }
    }
    state.SetItemsProcessed(state.iterations() * kManyImages * kManyWidths);
}

// The many images, each tinted apart so that none shares another's cache entries.
bool makeManyImages(const QTemporaryDir& dir)
{
    for (int i = 0; i < kManyImages; ++i) {
        QImage image = skinImage();
        image.setPixel(kLeft + 1, kTop + 1, qRgba(i, 0, 0, 255));
        const QString path = dir.filePath(QStringLiteral("many%1.png").arg(i));
        if (!image.save(path, "PNG"))
            return false;
        manyStyles.push_back(ninePatchOf(path));
        manyPixmaps.push_back(QPixmap::fromImage(image));
    }
    return true;
}

constexpr double kMinTime = 0.1;
BENCHMARK(skinnedNinePatch)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(borderPixmap)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(styleSheetBorderImage)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(skinnedNinePatchMany)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(borderPixmapMany)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);

// All widgets must show the skin, or the comparison means nothing: the top-left corner
// piece is drawn unscaled by all, so its pixels match the image's.
bool allPaintTheSkin()
{
    const QImage skin = skinImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    SkinnedWidget skinned;
    BorderPixmapWidget bordered;
    BorderImageButton button;
    // The skin is composed on its second paint and blitted from the third on: check the blit.
    renderOnce(skinned);
    renderOnce(skinned);
    const QImage pictures[] = {renderOnce(skinned), renderOnce(bordered), renderOnce(button)};
    const char* const names[] = {"skinned widget", "qDrawBorderPixmap widget", "style-sheet button"};
    for (int i = 0; i < 3; ++i) {
        if (pictures[i].pixel(4, 4) != skin.pixel(4, 4) ||
            pictures[i].pixel(kLeft - 1, kTop - 1) != skin.pixel(kLeft - 1, kTop - 1)) {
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
    VTLQBench::initialize(&argc, argv, 9);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    QTemporaryDir dir;
    imagePath = dir.filePath(QStringLiteral("skin.png"));
    if (!dir.isValid() || !skinImage().save(imagePath, "PNG") || !allPaintTheSkin() || !makeManyImages(dir))
        return 1;
    VTLQBench::runAndPrintRatios({
        {"ninepatch_qdrawborderpixmap", "nine-patch / qDrawBorderPixmap", "skinnedNinePatch", "borderPixmap",
         "at most 1.0"},
        {"ninepatch_qss", "nine-patch / style-sheet border-image", "skinnedNinePatch", "styleSheetBorderImage",
         "below 1"},
        {"ninepatch_many", "2,000 image and size pairs in turn / qDrawBorderPixmap of each", "skinnedNinePatchMany",
         "borderPixmapMany", "at most 1.0"},
    });
    const VTLQtLib::VTLQNinePatchCache& cache = VTLQtLib::VTLQNinePatchCache::instance();
    std::printf("nine-patch cache after the runs: %d pictures, %.1f MiB (bound %d MiB)\n", cache.pictures(),
                cache.bytes() / 1048576.0, VTLQtLib::VTLQNinePatchCache::kMaxBytes >> 20);
    if (cache.bytes() > VTLQtLib::VTLQNinePatchCache::kMaxBytes)
        return 1;
    return 0;
}
