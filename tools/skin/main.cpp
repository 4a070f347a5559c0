// vtlq-skin-images: draws the skin images of the dashboard's resource package.
//
// Every picture is painted with QPainter from the constants in this file, so a run writes
// the same PNG files again (byte for byte with the same Qt version). Usage:
//
//   vtlq-skin-images OUTPUT_DIR      (normally skin/package/images)
//
// Each picture is drawn twice: NAME.png at one pixel per logical pixel and NAME@2x.png at two,
// for screens of a higher pixel ratio. The @2x picture is painted at its own resolution from
// the same logical coordinates (not scaled up), so its nine-patch margins are twice the
// style's numbers in pixels, as the library expects.
//
// The nine-patch margins that style.json gives each image are noted beside its painter: only
// the centre of a nine-patch is stretched in both directions, so the painters keep it flat.
#include "VTLQOutputFiles.h"
#include "VTLQResourceManager.h"
#include "VTLQToolErrors.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

// The dark navy theme. The chart label colour of the dashboard is 0xA8C7D4.
const QColor kLabel(0xa8, 0xc7, 0xd4);
const QColor kCyan(60, 214, 255);
const QColor kWhite(255, 255, 255);

QColor rgba(int r, int g, int b, int a)
{
    return QColor(r, g, b, a);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Device pixels per logical pixel of the pictures being drawn: painters draw in logical
// coordinates, and a painter on a canvas of pixel ratio 2 draws at twice the resolution.
int gPixelRatio = 1;

// A transparent picture of `width` x `height` logical pixels.
QImage canvas(int width, int height)
{
    QImage image(width * gPixelRatio, height * gPixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gPixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// Aliased one-pixel strokes cover the pixel right of and below their coordinates; a stroke two
// device pixels wide is centred on them instead. Moving it by half a logical pixel puts it on
// the same logical pixel at a higher ratio.
void alignAliasedStrokes(QPainter& painter)
{
    if (gPixelRatio > 1)
        painter.translate(0.5, 0.5);
}

// A line with a soft halo: a few wider, faint strokes under the core stroke.
void glowStroke(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width, qreal halo)
{
    constexpr int kLayers = 4;
    painter.setBrush(Qt::NoBrush);
    for (int i = kLayers; i >= 1; --i) {
        QPen pen(withAlpha(colour, int(colour.alpha() * 0.13)), width + 2.0 * halo * i / kLayers, Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(path);
}

// ---------------------------------------------------------------------------------------
// Window background, nine-patch margin [1, 1, 1, 1]: a deep navy with a soft light from the
// caption and a one-pixel frame. The centre is stretched over the whole window.
QImage windowBack()
{
    const QRect area(0, 0, 320, 200);
    QImage image = canvas(area.width(), area.height());
    QPainter p(&image);
    p.fillRect(area, QColor(6, 14, 28));
    QRadialGradient top(160, -40, 280);
    top.setColorAt(0.0, rgba(26, 74, 130, 150));
    top.setColorAt(1.0, rgba(26, 74, 130, 0));
    p.fillRect(area, top);
    QRadialGradient bottom(160, 260, 230);
    bottom.setColorAt(0.0, rgba(14, 46, 90, 80));
    bottom.setColorAt(1.0, rgba(14, 46, 90, 0));
    p.fillRect(area, bottom);
    p.setPen(QColor(30, 76, 118));
    p.setBrush(Qt::NoBrush);
    alignAliasedStrokes(p);
    p.drawRect(0, 0, area.width() - 1, area.height() - 1);
    return image;
}

// Tiled over the window (no margins, repeatCenter): a faint grid with small crosses.
QImage gridTile()
{
    constexpr int kSize = 32;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, kSize, 1), rgba(64, 150, 230, 10));
    p.fillRect(QRect(0, 1, 1, kSize - 1), rgba(64, 150, 230, 10));
    for (int d = -2; d <= 2; ++d) {
        const int at = (d + kSize) % kSize;
        p.fillRect(QRect(at, 0, 1, 1), rgba(90, 180, 250, 34));
        if (d != 0)
            p.fillRect(QRect(0, at, 1, 1), rgba(90, 180, 250, 34));
    }
    return image;
}

// Caption band, stretched sideways (no margins): the top 46 rows are the bar, row 46 its
// glowing bottom line, which the title plate's shoulders meet.
QImage captionBand()
{
    QImage image = canvas(64, 56);
    QPainter p(&image);
    QLinearGradient bar(0, 0, 0, 46);
    bar.setColorAt(0.0, rgba(15, 42, 76, 240));
    bar.setColorAt(1.0, rgba(9, 28, 54, 220));
    p.fillRect(QRect(0, 0, 64, 46), bar);
    p.fillRect(QRect(0, 44, 64, 1), rgba(50, 165, 235, 18));
    p.fillRect(QRect(0, 45, 64, 1), rgba(50, 165, 235, 46));
    p.fillRect(QRect(0, 46, 64, 1), rgba(70, 180, 240, 190));
    for (int y = 47; y < 56; ++y)
        p.fillRect(QRect(0, y, 64, 1), rgba(50, 165, 235, int(44 * (1.0 - (y - 47) / 9.0))));
    return image;
}

// Title plate (shown unscaled in the middle of the caption, 680 x 56): a trapezoid hanging
// from the top edge with glowing sides, a bright centre on its lower edge and three
// chevrons on each side that point at it along the caption line.
QImage titlePlate()
{
    QImage image = canvas(680, 56);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath plate;
    plate.moveTo(40, 0);
    plate.lineTo(640, 0);
    plate.lineTo(596, 54);
    plate.lineTo(84, 54);
    plate.closeSubpath();
    QLinearGradient fill(0, 0, 0, 54);
    fill.setColorAt(0.0, rgba(16, 50, 96, 250));
    fill.setColorAt(1.0, rgba(10, 36, 72, 250));
    p.fillPath(plate, fill);
    QRadialGradient light(340, 62, 250);
    light.setColorAt(0.0, rgba(56, 170, 255, 80));
    light.setColorAt(1.0, rgba(56, 170, 255, 0));
    p.fillPath(plate, light);

    QPainterPath rim;
    rim.moveTo(40, 0);
    rim.lineTo(84, 53.5);
    rim.lineTo(596, 53.5);
    rim.lineTo(640, 0);
    glowStroke(p, rim, rgba(60, 190, 245, 200), 1.2, 4);

    QLinearGradient centre(170, 0, 510, 0);
    centre.setColorAt(0.0, rgba(140, 236, 255, 0));
    centre.setColorAt(0.5, rgba(160, 240, 255, 255));
    centre.setColorAt(1.0, rgba(140, 236, 255, 0));
    p.setPen(QPen(QBrush(centre), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(170, 53.4), QPointF(510, 53.4));
    QLinearGradient centreGlow(170, 0, 510, 0);
    centreGlow.setColorAt(0.0, rgba(80, 200, 255, 0));
    centreGlow.setColorAt(0.5, rgba(80, 200, 255, 70));
    centreGlow.setColorAt(1.0, rgba(80, 200, 255, 0));
    p.setPen(QPen(QBrush(centreGlow), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(170, 52), QPointF(510, 52));

    // Chevrons on the caption line (row 46), pointing at the plate.
    p.setPen(Qt::NoPen);
    const int alphas[3] = {80, 150, 230};
    for (int k = 0; k < 3; ++k) {
        const qreal x = 4 + k * 11;
        QPolygonF chevron;
        chevron << QPointF(x, 41) << QPointF(x + 5, 41) << QPointF(x + 10, 46.5) << QPointF(x + 5, 52) << QPointF(x, 52)
                << QPointF(x + 5, 46.5);
        p.setBrush(withAlpha(kCyan, alphas[k]));
        p.drawPolygon(chevron);
        QPolygonF mirrored;
        for (const QPointF& point : chevron)
            mirrored << QPointF(680 - point.x(), point.y());
        p.drawPolygon(mirrored);
    }
    return image;
}

// The glowing corner bracket of a panel, for the top-left corner.
QPainterPath cornerBracket()
{
    QPainterPath bracket;
    bracket.moveTo(1.5, 19);
    bracket.lineTo(1.5, 6.5);
    bracket.quadTo(1.5, 1.5, 6.5, 1.5);
    bracket.lineTo(19, 1.5);
    return bracket;
}

// Panel, nine-patch margin [24, 24, 24, 24]: a rounded, translucent navy fill with an inner
// glow along its edges, a thin frame and glowing brackets at the four corners.
QImage panel()
{
    constexpr int kSize = 96;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 5, 5);
    p.fillPath(body, rgba(8, 26, 50, 205));
    for (int i = 0; i < 12; ++i) {
        const qreal fade = 1.0 - i / 12.0;
        QPainterPath ring;
        const qreal inset = 1.5 + i;
        ring.addRoundedRect(QRectF(inset, inset, kSize - 2 * inset, kSize - 2 * inset), std::max(5.0 - i, 0.0),
                            std::max(5.0 - i, 0.0));
        p.strokePath(ring, QPen(rgba(40, 140, 220, int(30 * fade * fade)), 1));
    }
    p.strokePath(body, QPen(rgba(44, 116, 178, 185), 1));
    const QPainterPath bracket = cornerBracket();
    for (int corner = 0; corner < 4; ++corner) {
        p.save();
        p.translate(corner & 1 ? kSize : 0, corner & 2 ? kSize : 0);
        p.scale(corner & 1 ? -1 : 1, corner & 2 ? -1 : 1);
        glowStroke(p, bracket, kCyan, 2, 3);
        p.restore();
    }
    return image;
}

// Panel heading bar, nine-patch margin [0, 44, 0, 16]: an accent block at the left, a band
// that fades to the right over the stretched centre, a fading underline and three slashes.
QImage panelHeader()
{
    QImage image = canvas(320, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 276, 0);
    band.setColorAt(0.0, rgba(36, 124, 206, 120));
    band.setColorAt(1.0, rgba(36, 124, 206, 0));
    p.fillRect(QRectF(0, 2, 276, 27), band);
    QLinearGradient underline(0, 0, 320, 0);
    underline.setColorAt(0.0, rgba(80, 205, 255, 230));
    underline.setColorAt(276.0 / 320.0, rgba(70, 170, 240, 50));
    underline.setColorAt(1.0, rgba(70, 170, 240, 50));
    p.fillRect(QRectF(0, 29, 320, 1), underline);

    QPainterPath accent;
    accent.addRect(QRectF(4, 9, 4, 14));
    glowStroke(p, accent, withAlpha(kCyan, 200), 1, 3);
    p.fillPath(accent, kCyan);

    p.setPen(Qt::NoPen);
    const int alphas[3] = {90, 150, 220};
    for (int k = 0; k < 3; ++k) {
        const qreal x = 284 + k * 10;
        QPolygonF slash;
        slash << QPointF(x, 21) << QPointF(x + 4, 21) << QPointF(x + 9, 11) << QPointF(x + 5, 11);
        p.setBrush(withAlpha(kCyan, alphas[k]));
        p.drawPolygon(slash);
    }
    return image;
}

// Map view background, nine-patch margin [6, 6, 6, 6] with repeatCenter: a rounded deep-sea
// fill with a thin frame; its 16 x 16 centre holds one faint dot, so the area around the map
// reads as a dotted screen.
QImage mapBack()
{
    constexpr int kMargin = 6, kTile = 16, kSize = 2 * kMargin + kTile;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 5, 5);
    p.fillPath(body, QColor(7, 21, 43));
    p.strokePath(body, QPen(rgba(36, 96, 150, 150), 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(kMargin, kMargin, 1, 1), rgba(70, 150, 220, 70));
    return image;
}

// Menu tab, nine-patch margin [0, 14, 0, 14], 80 x 32: a slanted tab. The tabs left of the
// title lean like the plate's left side, those right of it like its right side.
enum class TabState { Normal, Hover, Checked };

QImage menuTab(bool rightSide, TabState state)
{
    constexpr qreal kW = 80, kH = 32, kSlant = 8;
    QImage image = canvas(int(kW), int(kH));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape;
    if (rightSide)
        shape << QPointF(kSlant + 0.5, 0.5) << QPointF(kW - 0.5, 0.5) << QPointF(kW - kSlant - 0.5, kH - 0.5)
              << QPointF(0.5, kH - 0.5);
    else
        shape << QPointF(0.5, 0.5) << QPointF(kW - kSlant - 0.5, 0.5) << QPointF(kW - 0.5, kH - 0.5)
              << QPointF(kSlant + 0.5, kH - 0.5);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();

    switch (state) {
    case TabState::Normal:
        p.fillPath(path, rgba(14, 46, 84, 150));
        p.strokePath(path, QPen(rgba(52, 128, 196, 170), 1));
        break;
    case TabState::Hover: {
        QLinearGradient fill(0, 0, 0, kH);
        fill.setColorAt(0.0, rgba(30, 100, 168, 210));
        fill.setColorAt(1.0, rgba(18, 70, 128, 210));
        p.fillPath(path, fill);
        p.strokePath(path, QPen(rgba(100, 210, 255, 240), 1));
        break;
    }
    case TabState::Checked: {
        QLinearGradient fill(0, 0, 0, kH);
        fill.setColorAt(0.0, rgba(36, 156, 226, 245));
        fill.setColorAt(1.0, rgba(12, 76, 142, 245));
        p.fillPath(path, fill);
        QLinearGradient sheen(0, 0, 0, kH / 2);
        sheen.setColorAt(0.0, rgba(255, 255, 255, 40));
        sheen.setColorAt(1.0, rgba(255, 255, 255, 0));
        p.fillPath(path, sheen);
        p.setPen(QPen(rgba(170, 245, 255, 230), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kSlant + 3, kH - 2.5), QPointF(kW - kSlant - 3, kH - 2.5));
        p.strokePath(path, QPen(rgba(140, 234, 255, 255), 1));
        break;
    }
    }
    return image;
}

// Window button icons, 16 x 16, in the label colour and in white for hover.
QImage maximiseIcon(const QColor& colour)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.fillRect(QRect(2, 3, 12, 2), colour);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    alignAliasedStrokes(p);
    p.drawRect(2, 3, 11, 10);
    return image;
}

QImage restoreIcon(const QColor& colour)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    // Same colour everywhere: the bars go first, then the strokes, which alone are aligned.
    p.fillRect(QRect(5, 2, 9, 2), colour);
    p.fillRect(QRect(2, 6, 9, 2), colour);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    alignAliasedStrokes(p);
    // The window behind: only its top and right edges show.
    p.drawLine(5, 2, 13, 2);
    p.drawLine(13, 2, 13, 9);
    p.drawLine(5, 2, 5, 4);
    // The window in front.
    p.drawRect(2, 6, 8, 7);
    return image;
}

QImage closeIcon(const QColor& colour)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return image;
}

// The program's mark, 28 x 28: a glowing hexagon around an eye.
QImage logo()
{
    QImage image = canvas(28, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hexagon;
    for (int k = 0; k < 6; ++k) {
        const double angle = (-90.0 + 60.0 * k) * M_PI / 180.0;
        const QPointF corner(14 + 11 * std::cos(angle), 14 + 11 * std::sin(angle));
        if (k == 0)
            hexagon.moveTo(corner);
        else
            hexagon.lineTo(corner);
    }
    hexagon.closeSubpath();
    p.fillPath(hexagon, rgba(20, 70, 130, 150));
    glowStroke(p, hexagon, kCyan, 1.6, 2.5);
    QRadialGradient eye(13, 13, 6);
    eye.setColorAt(0.0, kWhite);
    eye.setColorAt(0.35, kCyan);
    eye.setColorAt(1.0, rgba(30, 120, 220, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    p.drawEllipse(QPointF(14, 14), 5, 5);
    return image;
}

struct Picture {
    const char* name;
    std::function<QImage()> paint;
};

const Picture kPictures[] = {
    {"window_back.png", windowBack},
    {"grid_tile.png", gridTile},
    {"caption_band.png", captionBand},
    {"title_plate.png", titlePlate},
    {"panel.png", panel},
    {"panel_header.png", panelHeader},
    {"map_back.png", mapBack},
    {"menu_left.png", [] { return menuTab(false, TabState::Normal); }},
    {"menu_left_hover.png", [] { return menuTab(false, TabState::Hover); }},
    {"menu_left_checked.png", [] { return menuTab(false, TabState::Checked); }},
    {"menu_right.png", [] { return menuTab(true, TabState::Normal); }},
    {"menu_right_hover.png", [] { return menuTab(true, TabState::Hover); }},
    {"menu_right_checked.png", [] { return menuTab(true, TabState::Checked); }},
    {"max.png", [] { return maximiseIcon(kLabel); }},
    {"max_hover.png", [] { return maximiseIcon(kWhite); }},
    {"restore.png", [] { return restoreIcon(kLabel); }},
    {"restore_hover.png", [] { return restoreIcon(kWhite); }},
    {"close.png", [] { return closeIcon(kLabel); }},
    {"close_hover.png", [] { return closeIcon(kWhite); }},
    {"logo.png", logo},
};

// "panel.png", or the name the library looks up for pixel ratio 2, "panel@2x.png".
QString fileName(const char* name, int ratio)
{
    const QString plain = QString::fromLatin1(name);
    return ratio == 1 ? plain : VTLQtLib::VTLQResourceManager::variantName(plain, ratio);
}

// Every picture at every pixel ratio into `files`, and a line for each into `written`; false
// at the first that cannot be written.
bool addImages(const QDir& directory, VTLQtTools::VTLQOutputFiles& files, QStringList& written)
{
    for (int ratio : {1, 2}) {
        gPixelRatio = ratio;
        for (const Picture& picture : kPictures) {
            const QImage image = picture.paint().convertToFormat(QImage::Format_ARGB32);
            const QString path = directory.filePath(fileName(picture.name, ratio));
            if (!files.addImage(path, image))
                return false;
            written << QStringLiteral("%1\t%2x%3").arg(path).arg(image.width()).arg(image.height());
        }
    }
    return true;
}

// The new set replaces the old one only once every picture of it was written, so a failure
// leaves the old set whole.
int writeImages(const QDir& directory)
{
    VTLQtTools::VTLQOutputFiles files;
    QStringList written;
    if (!addImages(directory, files, written)) {
        std::fprintf(stderr, "vtlq-skin-images: %s; the images in %s are as they were\n", qPrintable(files.error()),
                     qPrintable(directory.path()));
        return 1;
    }
    if (!files.commit()) {
        std::fprintf(stderr, "vtlq-skin-images: %s\n", qPrintable(files.error()));
        return 1;
    }
    for (const QString& line : written)
        std::printf("%s\n", qPrintable(line));
    return 0;
}

int drawSkinImages(int argc, char* argv[])
{
    const char* const usage = "usage: vtlq-skin-images OUTPUT_DIR\n"
                              "Draws the dashboard's skin images as PNG files into OUTPUT_DIR (normally\n"
                              "skin/package/images), replacing files of the same names: all of them, or,\n"
                              "when one cannot be written, none.\n";
    const QString argument = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 2 || argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir directory(argument);
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "vtlq-skin-images: cannot create %s\n", argv[1]);
        return 1;
    }
    return writeImages(directory);
}

} // namespace

int main(int argc, char* argv[])
{
    return VTLQtTools::runGuarded("vtlq-skin-images", 1, drawSkinImages, argc, argv);
}
