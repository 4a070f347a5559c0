#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QColor>
#include <QString>

namespace VTLQtLib {

// A skin piece: a colour fill with optional rounded corners and border lines, or a
// nine-patch image. Default-constructed it paints a white rectangle without border.
struct VTLQTLIB_EXPORT VTLQImageStyle {
    bool draw = true;
    bool colourOnly = true;
    QColor fillColour{255, 255, 255, 255};
    QColor gradientEndColour{255, 255, 255, 255};
    QColor borderColour{128, 128, 128, 255};
    bool gradient = false;
    int round = 0;
    int borderSize = 0;
    bool border = true;
    bool leftBorder = true;
    bool topBorder = true;
    bool rightBorder = true;
    bool bottomBorder = true;
    QString imageName;
    // Nine-patch borders in image pixels.
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool repeatLeft = false;
    bool repeatRight = false;
    bool repeatTop = false;
    bool repeatBottom = false;
    bool repeatCenter = false;

    // The record a style sheet definition starts from before its keys are read.
    static VTLQImageStyle sheetDefaults();
};

// Font, colour, alignment and offset of a text.
struct VTLQTLIB_EXPORT VTLQFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = 12; // pixel size
    QString family = QStringLiteral("Airal");
    QColor colour; // invalid: paints opaque black
    int x = 0;
    int y = 0;
    bool isHor = true;
    int hor = 0;       // 0 left, 1 centred, 2 right
    int ver = 1;       // 0 top, 1 centred, 2 bottom
    int elideMode = 1; // 3: never elide

    static VTLQFontStyle sheetDefaults();
};

// Where painting puts an icon whose alignment is not 0, 1 or 2, as tools tell a designer.
inline constexpr char kIconAlignmentBeyond[] = "the icon is drawn at the edge, as for 0";

struct VTLQTLIB_EXPORT VTLQIconPlacement {
    int x = 0;
    int y = 0;
    int hor = 1;
    int ver = 1;
};

} // namespace VTLQtLib
