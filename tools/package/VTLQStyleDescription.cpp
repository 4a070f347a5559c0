/*
 * Turns image and font style records into single readable lines. The public functions start each
 * line with styleNameText and then hand the record to helpers. An image style is described by
 * describeFill when colourOnly is set and by describeNinePatch otherwise, with a note for the two
 * reserved names. A font style gets its family, size, colour, face and a placement part built
 * separately. Colours are written as hex text without the leading '#'.
 */
#include "VTLQStyleDescription.h"

#include <QStringList>

namespace VTLQtTools {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// AARRGGBB, as image styles write colours.
QString argbHex(const QColor& colour)
{
    // QColor::rgba() puts alpha in the top byte, and base-16 text drops leading zeros. So
    // transparent 0x00123456 becomes "123456", and the padding restores "00123456".
    return QString::number(colour.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

// RRGGBB: font colours are always opaque.
QString rgbHex(const QColor& colour)
{
    // name() yields "#rrggbb" in lower case with no alpha; dropping the first character leaves six
    // hex digits.
    return colour.name().mid(1);
}

// Code 0 takes the first name, 1 "centre", 2 the last name, and any other code "none". For
// example, hor 2 with "left"/"right" gives "right".
QString alignmentName(int code, const char* first, const char* last)
{
    switch (code) {
    case 0: return QLatin1String(first);
    case 1: return QStringLiteral("centre");
    case 2: return QLatin1String(last);
    default: return QStringLiteral("none");
    }
}

QString borderEdges(const VTLQtLib::VTLQImageStyle& style)
{
    QStringList edges;
    if (style.leftBorder)
        edges << QStringLiteral("left");
    if (style.topBorder)
        edges << QStringLiteral("top");
    if (style.rightBorder)
        edges << QStringLiteral("right");
    if (style.bottomBorder)
        edges << QStringLiteral("bottom");
    // The edges always come in the order left, top, right, bottom, so left and bottom set give
    // "left bottom".
    return edges.isEmpty() ? QStringLiteral("no edge") : edges.join(QLatin1Char(' '));
}

QString describeFill(const VTLQtLib::VTLQImageStyle& style)
{
    QString text = QStringLiteral("fill clr %1, round %2").arg(argbHex(style.fillColour)).arg(style.round);
    // A border flag with a size of 0 is still described as "no border".
    if (style.border && style.borderSize != 0) {
        // The first arg() fills %1 with the size, and the two-string arg() then fills %2 and %3 in
        // one pass.
        text += QStringLiteral(", border %1 px borderclr %2 on %3")
                    .arg(style.borderSize)
                    .arg(argbHex(style.borderColour), borderEdges(style));
    } else {
        text += QStringLiteral(", no border");
    }
    return text;
}

QString describeNinePatch(const VTLQtLib::VTLQImageStyle& style)
{
    // Names go in by concatenation: a '%' in them must not meet QString::arg.
    const QString image = style.imageName.isEmpty() ? QStringLiteral("(none)") : quoted(style.imageName);
    // The margin is listed top, right, bottom, left, whatever order the fields are declared in.
    return QStringLiteral("nine-patch img ") + image +
           QStringLiteral(", margin [%1, %2, %3, %4], centre %5")
               .arg(style.marginTop)
               .arg(style.marginRight)
               .arg(style.marginBottom)
               .arg(style.marginLeft)
               .arg(style.repeatCenter ? QStringLiteral("tiled") : QStringLiteral("stretched"));
}

// Controls read these names as "draw nothing" without looking at the sheet.
bool isReservedName(const QString& name)
{
    // The comparison is exact and case-sensitive: "Empty" is not reserved.
    return name == QLatin1String("empty") || name == QLatin1String("emptyRect");
}

QString fontFace(const VTLQtLib::VTLQFontStyle& style)
{
    QStringList face;
    if (style.bold)
        face << QStringLiteral("bold");
    if (style.italic)
        face << QStringLiteral("italic");
    if (style.underline)
        face << QStringLiteral("underline");
    return face.isEmpty() ? QStringLiteral("regular") : face.join(QLatin1Char(' '));
}

} // namespace

QString styleNameText(const QString& name)
{
    // The empty name shows as "(no name)" so that it cannot look like a missing field.
    return name.isEmpty() ? QStringLiteral("(no name)") : quoted(name);
}

QString describeImageStyle(const QString& name, const VTLQtLib::VTLQImageStyle& style)
{
    QString text = QStringLiteral("image style ") + styleNameText(name) + QStringLiteral(": ");
    // colourOnly decides the form: a fill with an optional border, or a nine-patch image with
    // margins.
    text += style.colourOnly ? describeFill(style) : describeNinePatch(style);
    if (isReservedName(name))
        text += QStringLiteral(" (never used: this name always means \"draw nothing\")");
    return text;
}

QString describeFontStyle(const QString& name, const VTLQtLib::VTLQFontStyle& style)
{
    // Each alignment is shown as its number and its name, so hor 1 reads "hor 1 (centre)" and an
    // out-of-range 3 reads "hor 3 (none)".
    const QString placement = QStringLiteral("hor %1 (%2), ver %3 (%4), x %5, y %6, %7")
                                  .arg(style.hor)
                                  .arg(alignmentName(style.hor, "left", "right"))
                                  .arg(style.ver)
                                  .arg(alignmentName(style.ver, "top", "bottom"))
                                  .arg(style.x)
                                  .arg(style.y)
                                  .arg(style.isHor ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
    // The member arg() calls bind only to the literal before them, so the quoted family never
    // passes through QString::arg.
    return QStringLiteral("font style ") + styleNameText(name) + QStringLiteral(": family ") + quoted(style.family) +
           QStringLiteral(", size %1 px, clr %2, %3, ").arg(style.size).arg(rgbHex(style.colour), fontFace(style)) +
           placement;
}

} // namespace VTLQtTools
