/*
 * Reads the "style" value of a style sheet into two maps keyed by name, one of image styles and
 * one of font styles, and answers lookups by name. load walks an array or an object of
 * definitions, up to kMaxStyleDefinitions, and hands each one to readDefinition. readDefinition
 * checks that the definition is an object with an integer "type", rejects a name already used for
 * that type, and builds the style from sheet defaults plus the rows of imageKeys or fontKeys.
 * Every definition passed over is appended to the caller's ignored list with its JSON path.
 */
#include "VTLQStyleSheet.h"

#include "VTLQColourParsing_p.h"
#include "VTLQJson.h"
#include "VTLQLimits.h"
#include "VTLQPainting.h"
#include "VTLQTextDecoding_p.h"

namespace VTLQtLib {

namespace {

// The "type" values that select an image or a font style; readDefinition reports any other number
// as unknown.
constexpr int kImageStyleType = 1;
constexpr int kFontStyleType = 2;

// A colour written as hexadecimal text, converted by `FromHex`, into `target`. The converter is
// a template argument so that the row's reader fits in place.
template <QColor (*FromHex)(const std::string&)>
VTLQKey colourKey(const char* key, QColor& target)
{
    // The lambda captures target by reference, so the colour it writes must still exist when the
    // row is applied; the view is copied into a std::string because FromHex takes one.
    auto apply = [&target](std::string_view hex) { target = FromHex(std::string(hex)); };
    return VTLQKey::convertedWith<std::string_view>(key, VTLQJsonKind::Colour, jsonToStringView, apply);
}

// "margin" is [top, right, bottom, left]; anything but four integers is ignored.
void readMargins(const Json::Value& margin, VTLQImageStyle& style)
{
    // An array of any other length, or a non-array, leaves all four margins at their defaults.
    if (!margin.isArray() || margin.size() != 4)
        return;
    int values[4];
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        // One non-integer element returns before any field is written, so the margins are set all
        // together or not at all; e.g. [1, 2, "x", 4] keeps the defaults.
        if (!jsonToInt(margin[i], values[i]))
            return;
    }
    style.marginTop = values[0];
    style.marginRight = values[1];
    style.marginBottom = values[2];
    style.marginLeft = values[3];
}

VTLQImageStyle readImageStyle(const Json::Value& definition, const QString& name)
{
    // Starting from the sheet defaults means keys absent from the definition keep their default
    // values.
    VTLQImageStyle style = VTLQImageStyle::sheetDefaults();
    // This flag is visible only through imageStyles(): findImageStyle answers "empty" before the
    // lookup and sets draw to true for every stored style.
    style.draw = name != QLatin1String("empty");
    applyKeys(definition, VTLQStyleSheet::imageKeys(style));
    return style;
}

VTLQFontStyle readFontStyle(const Json::Value& definition)
{
    VTLQFontStyle style = VTLQFontStyle::sheetDefaults();
    applyKeys(definition, VTLQStyleSheet::fontKeys(style));
    return style;
}

} // namespace

VTLQKeyTable VTLQStyleSheet::imageKeys(VTLQImageStyle& style)
{
    using Key = VTLQKey;
    using Kind = VTLQJsonKind;
    // "drawImg" is stored inverted: false sets colourOnly, so only the colours are painted.
    auto drawImage = [&style](bool draw) { style.colourOnly = !draw; };
    // The margin row goes through readMargins, so a malformed array changes nothing.
    auto margins = [&style](const Json::Value& margin) { readMargins(margin, style); };
    return {
        Key::ownedBy("name", Kind::Text, "", "the name elements give the style"),
        Key::ownedBy("type", Kind::Integer, "", "1 for an image style"),
        Key::booleanWith("drawImg", drawImage).described("true", "paint the image, else the colours"),
        colourKey<colourWithAlphaFromHex>("clr", style.fillColour).described("FFFFFFFF", "fill, AARRGGBB"),
        colourKey<colourWithAlphaFromHex>("borderclr", style.borderColour).described("FFFFFFFF", "border, AARRGGBB"),
        Key::integer("round", style.round)
            .described("0", "corner radius")
            .atLeast(0, "the corners are drawn square", VTLQRangeSeverity::Warning),
        Key::integer("borderSize", style.borderSize).described("1", "border line width").within(0, kMaxStyleExtent),
        Key::boolean("border", style.border).described("false", "draw the border lines"),
        Key::boolean("leftBorder", style.leftBorder).described("true", "draw the left border line"),
        Key::boolean("topBorder", style.topBorder).described("true", "draw the top border line"),
        Key::boolean("rightBorder", style.rightBorder).described("true", "draw the right border line"),
        Key::boolean("bottomBorder", style.bottomBorder).described("true", "draw the bottom border line"),
        Key::boolean("repeatLeft", style.repeatLeft).described("false", "tile the left edge, else stretch it"),
        Key::boolean("repeatRight", style.repeatRight).described("false", "tile the right edge, else stretch it"),
        Key::boolean("repeatTop", style.repeatTop).described("false", "tile the top edge, else stretch it"),
        Key::boolean("repeatBottom", style.repeatBottom).described("false", "tile the bottom edge, else stretch it"),
        Key::boolean("repeatCenter", style.repeatCenter).described("false", "tile the centre, else stretch it"),
        Key::utf8("img", style.imageName).described("", "image painted as a nine-patch"),
        {"margin", Kind::Array, margins, false, "[0, 0, 0, 0]", "nine-patch borders [top, right, bottom, left]"},
    };
}

VTLQKeyTable VTLQStyleSheet::fontKeys(VTLQFontStyle& style)
{
    using Key = VTLQKey;
    using Kind = VTLQJsonKind;
    return {
        Key::ownedBy("name", Kind::Text, "", "the name elements give the style"),
        Key::ownedBy("type", Kind::Integer, "", "2 for a font style"),
        Key::boolean("bold", style.bold).described("false", "bold"),
        Key::boolean("italic", style.italic).described("false", "italic"),
        Key::boolean("underline", style.underline).described("false", "underlined"),
        Key::integer("size", style.size)
            .described("12", "pixel size")
            .atLeast(1, "the toolkit's default size is used", VTLQRangeSeverity::Warning)
            .atMost(kMaxControlExtent, "taller than any control", VTLQRangeSeverity::Warning),
        Key::text("family", style.family).described("Microsoft YaHei", "font family"),
        colourKey<colourFromHex>("clr", style.colour).described("FFFFFF", "text colour, RRGGBB"),
        Key::integer("x", style.x)
            .described("0", "horizontal offset of the text")
            .within(-kMaxStyleExtent, kMaxStyleExtent),
        Key::integer("y", style.y)
            .described("0", "vertical offset of the text")
            .within(-kMaxStyleExtent, kMaxStyleExtent),
        Key::boolean("isHor", style.isHor).described("true", "text runs across, else down"),
        Key::integer("hor", style.hor)
            .described("0", "0 left, 1 centred, 2 right")
            .within(0, 2, "drawn as 0 (left)", VTLQRangeSeverity::Warning),
        Key::integer("ver", style.ver)
            .described("1", "0 top, 1 centred, 2 bottom")
            .within(0, 2, "drawn as 0 (top)", VTLQRangeSeverity::Warning),
    };
}

void VTLQStyleSheet::load(const Json::Value& styles, QVector<VTLQIgnoredStyle>& ignored)
{
    // A scalar or null "style" value gives one report entry with the path "style", and no styles
    // are read.
    if (!styles.isArray() && !styles.isObject()) {
        ignored.push_back(
            {QStringLiteral("style"), QString(), QStringLiteral("neither an array nor an object: no styles read")});
        return;
    }
    // Report paths name the definition in "style.json": the third array element gives "style[2]",
    // and an object member "btn" gives "style.btn".
    const auto pathOf = [&styles](const Json::ValueConstIterator& definition) {
        return styles.isArray() ? QStringLiteral("style[%1]").arg(definition.index())
                                : QStringLiteral("style.%1").arg(QString::fromStdString(definition.name()));
    };
    // The index is counted separately so that the limit applies to objects as well as arrays.
    Json::ArrayIndex index = 0;
    for (auto definition = styles.begin(); definition != styles.end(); ++definition, ++index) {
        // The definition at the limit and all the ones after it are skipped; e.g. a limit of 100
        // and 105 definitions reports style[100] with 4 after it.
        if (index == Json::ArrayIndex(kMaxStyleDefinitions)) {
            ignored.push_back({pathOf(definition), QString(),
                               QStringLiteral("this and the %1 definitions after it are passed over: a style sheet "
                                              "holds at most %2")
                                   .arg(styles.size() - index - 1)
                                   .arg(kMaxStyleDefinitions)});
            return;
        }
        readDefinition(*definition, pathOf(definition), ignored);
    }
}

// Only the two maps are emptied; report entries already given to callers stay as they are.
void VTLQStyleSheet::clear()
{
    m_imageStyles.clear();
    m_fontStyles.clear();
}

void VTLQStyleSheet::readDefinition(const Json::Value& definition, const QString& path,
                                    QVector<VTLQIgnoredStyle>& ignored)
{
    // ignore returns void, so each "return ignore(...)" below both records the reason and leaves
    // the method.
    auto ignore = [&](const QString& name, const QString& reason) { ignored.push_back({path, name, reason}); };
    QString name;
    // The name is read before any check so that every rejection below can carry it.
    jsonReadUtf8(definition, "name", name);
    if (!definition.isObject())
        return ignore(name, QStringLiteral("not an object"));
    // A missing "type" and a non-numeric "type" are reported separately.
    if (!jsonHas(definition, "type"))
        return ignore(name, QStringLiteral("no \"type\""));
    int type = 0;
    if (!jsonReadInt(definition, "type", type))
        return ignore(name, QStringLiteral("\"type\" is not a number"));

    if (type == kImageStyleType) {
        // Duplicates are checked per map, so one name may be both an image style and a font style;
        // the first definition wins.
        if (m_imageStyles.contains(name))
            return ignore(name, QStringLiteral("duplicate image style name"));
        m_imageStyles.insert(name, readImageStyle(definition, name));
    } else if (type == kFontStyleType) {
        if (m_fontStyles.contains(name))
            return ignore(name, QStringLiteral("duplicate font style name"));
        m_fontStyles.insert(name, readFontStyle(definition));
    } else {
        // E.g. "type": 3 is reported as "unknown type 3".
        ignore(name, QStringLiteral("unknown type %1 (1 is an image style, 2 a font style)").arg(type));
    }
}

bool VTLQStyleSheet::findImageStyle(const QString& name, VTLQImageStyle& out) const
{
    // The built-in names are checked before the map, so a stored definition named "empty" or
    // "emptyRect" is never returned here; only draw is written, and the other fields of out keep
    // what the caller passed in.
    if (name == QLatin1String("empty") || name == QLatin1String("emptyRect")) {
        out.draw = false;
        return true;
    }
    const auto found = m_imageStyles.constFind(name);
    if (found == m_imageStyles.constEnd())
        return false;
    out = found.value();
    // Every stored style is returned as drawn, whatever its draw field holds.
    out.draw = true;
    return true;
}

// Font styles have no built-in names; out is left untouched when the name is not found.
bool VTLQStyleSheet::findFontStyle(const QString& name, VTLQFontStyle& out) const
{
    const auto found = m_fontStyles.constFind(name);
    if (found == m_fontStyles.constEnd())
        return false;
    out = found.value();
    return true;
}

} // namespace VTLQtLib
