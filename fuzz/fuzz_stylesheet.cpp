// Style sheet bytes through the style reader, then every style it read painted into a small
// image: image styles over a few rectangles (nine-patches take the dashboard's skin images),
// font styles as horizontal and vertical text.
#include "VTLQFuzzSupport.h"

#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QImage>
#include <QPainter>

using namespace VTLQtLib;

namespace {

const QRect kRects[] = {{0, 0, 48, 32}, {5, 3, 30, 20}, {2, 2, 1, 1}, {0, 0, 0, 12}, {-10, -6, 70, 50}};

void paintStyles(const VTLQResourceManager& manager, QPainter& painter)
{
    for (const VTLQImageStyle& style : manager.styleSheet().imageStyles())
        for (const QRect& rect : kRects)
            drawImageStyle(&painter, style, rect);
    const QString text = QStringLiteral("Gross product 生产");
    for (VTLQFontStyle style : manager.styleSheet().fontStyles()) {
        textSize(style, text);
        for (const QRect& rect : kRects)
            drawText(&painter, text, style, rect);
        style.isHor = !style.isHor;
        drawText(&painter, text, style, kRects[0]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VTLQFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    Json::Value root;
    if (!parseJson(text, text + size, root))
        return 0;
    const Json::Value* styles = jsonMember(root, "style");
    if (!styles)
        return 0;
    VTLQResourceManager manager;
    manager.loadStyles(*styles);
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintStyles(manager, painter);
    return 0;
}
