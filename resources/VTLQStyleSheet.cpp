#include "VTLQStyleSheet.h"

#include "VTLQColourParsing.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"
#include "VTLQTextDecoding.h"

namespace VTLQtLib {

namespace {

constexpr int kImageStyleType = 1;
constexpr int kFontStyleType = 2;

struct BoolKey {
    const char* key;
    bool VTLQImageStyle::*field;
};

const BoolKey kImageBoolKeys[] = {
    {"border", &VTLQImageStyle::border},
    {"leftBorder", &VTLQImageStyle::leftBorder},
    {"topBorder", &VTLQImageStyle::topBorder},
    {"rightBorder", &VTLQImageStyle::rightBorder},
    {"bottomBorder", &VTLQImageStyle::bottomBorder},
    {"repeatLeft", &VTLQImageStyle::repeatLeft},
    {"repeatRight", &VTLQImageStyle::repeatRight},
    {"repeatTop", &VTLQImageStyle::repeatTop},
    {"repeatBottom", &VTLQImageStyle::repeatBottom},
    {"repeatCenter", &VTLQImageStyle::repeatCenter},
};

// "margin" is [top, right, bottom, left]; anything but four integers is ignored.
void readMargins(const Json::Value& definition, VTLQImageStyle& style)
{
    const Json::Value* margin = jsonMember(definition, "margin");
    if (!margin || !margin->isArray() || margin->size() != 4)
        return;
    int values[4];
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        if (!jsonToInt((*margin)[i], values[i]))
            return;
    }
    style.marginTop = values[0];
    style.marginRight = values[1];
    style.marginBottom = values[2];
    style.marginLeft = values[3];
}

VTLQImageStyle readImageStyle(const Json::Value& definition, const QString& name)
{
    VTLQImageStyle style = VTLQImageStyle::sheetDefaults();
    style.draw = name != QLatin1String("empty");
    bool drawImage = true;
    if (jsonReadBool(definition, "drawImg", drawImage))
        style.colourOnly = !drawImage;
    std::string colour;
    if (jsonReadString(definition, "clr", colour))
        style.fillColour = colourWithAlphaFromHex(colour);
    if (jsonReadString(definition, "borderclr", colour))
        style.borderColour = colourWithAlphaFromHex(colour);
    jsonReadInt(definition, "round", style.round);
    jsonReadInt(definition, "borderSize", style.borderSize);
    for (const BoolKey& key : kImageBoolKeys)
        jsonReadBool(definition, key.key, style.*key.field);
    jsonReadUtf8(definition, "img", style.imageName);
    readMargins(definition, style);
    return style;
}

VTLQFontStyle readFontStyle(const Json::Value& definition)
{
    VTLQFontStyle style = VTLQFontStyle::sheetDefaults();
    jsonReadBool(definition, "bold", style.bold);
    jsonReadBool(definition, "italic", style.italic);
    jsonReadBool(definition, "underline", style.underline);
    jsonReadInt(definition, "size", style.size);
    jsonReadText(definition, "family", style.family);
    std::string colour;
    if (jsonReadString(definition, "clr", colour))
        style.colour = colourFromHex(colour);
    jsonReadInt(definition, "x", style.x);
    jsonReadInt(definition, "y", style.y);
    jsonReadBool(definition, "isHor", style.isHor);
    jsonReadInt(definition, "hor", style.hor);
    jsonReadInt(definition, "ver", style.ver);
    return style;
}

} // namespace

void VTLQStyleSheet::load(const Json::Value& styles, QVector<VTLQIgnoredStyle>& ignored)
{
    if (styles.isArray()) {
        for (Json::ArrayIndex i = 0; i < styles.size(); ++i)
            readDefinition(styles[i], QStringLiteral("style[%1]").arg(i), ignored);
    } else if (styles.isObject()) {
        for (const std::string& key : styles.getMemberNames())
            readDefinition(styles[key], QStringLiteral("style.%1").arg(QString::fromStdString(key)), ignored);
    } else {
        ignored.push_back(
            {QStringLiteral("style"), QString(), QStringLiteral("neither an array nor an object: no styles read")});
    }
}

void VTLQStyleSheet::clear()
{
    m_imageStyles.clear();
    m_fontStyles.clear();
}

void VTLQStyleSheet::readDefinition(const Json::Value& definition, const QString& path,
                                    QVector<VTLQIgnoredStyle>& ignored)
{
    auto ignore = [&](const QString& name, const QString& reason) { ignored.push_back({path, name, reason}); };
    QString name;
    jsonReadUtf8(definition, "name", name);
    if (!definition.isObject())
        return ignore(name, QStringLiteral("not an object"));
    if (!jsonHas(definition, "type"))
        return ignore(name, QStringLiteral("no \"type\""));
    int type = 0;
    if (!jsonReadInt(definition, "type", type))
        return ignore(name, QStringLiteral("\"type\" is not a number"));

    if (type == kImageStyleType) {
        if (m_imageStyles.contains(name))
            return ignore(name, QStringLiteral("duplicate image style name"));
        m_imageStyles.insert(name, readImageStyle(definition, name));
    } else if (type == kFontStyleType) {
        if (m_fontStyles.contains(name))
            return ignore(name, QStringLiteral("duplicate font style name"));
        m_fontStyles.insert(name, readFontStyle(definition));
    } else {
        ignore(name, QStringLiteral("unknown type %1 (1 is an image style, 2 a font style)").arg(type));
    }
}

bool VTLQStyleSheet::findImageStyle(const QString& name, VTLQImageStyle& out) const
{
    if (name == QLatin1String("empty") || name == QLatin1String("emptyRect")) {
        out.draw = false;
        return true;
    }
    const auto found = m_imageStyles.constFind(name);
    if (found == m_imageStyles.constEnd())
        return false;
    out = found.value();
    out.draw = true;
    return true;
}

bool VTLQStyleSheet::findFontStyle(const QString& name, VTLQFontStyle& out) const
{
    const auto found = m_fontStyles.constFind(name);
    if (found == m_fontStyles.constEnd())
        return false;
    out = found.value();
    return true;
}

} // namespace VTLQtLib
