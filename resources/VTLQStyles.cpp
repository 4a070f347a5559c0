#include "VTLQStyles.h"

#include "VTLQPainting.h"
#include "VTLQTextDecoding_p.h"

namespace VTLQtLib {

VTLQImageStyle VTLQImageStyle::sheetDefaults()
{
    VTLQImageStyle style;
    style.colourOnly = false;
    style.borderColour = QColor(255, 255, 255, 255);
    style.borderSize = 1;
    style.border = false;
    return style;
}

VTLQFontStyle VTLQFontStyle::sheetDefaults()
{
    VTLQFontStyle style;
    // 微软雅黑 as the GBK bytes a style sheet would hold.
    style.family = decodeText("\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA");
    style.colour = QColor(255, 255, 255);
    return style;
}

} // namespace VTLQtLib
