#include "VTLQStyleSheetCheck.h"

#include "VTLQCheckReport.h"
#include "VTLQImageLookup.h"
#include "VTLQJson.h"
#include "VTLQJsonKinds.h"
#include "VTLQNearNames.h"
#include "VTLQResourceManager.h"

#include <QRegularExpression>
#include <QSize>

#include <json/value.h>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

constexpr CheckReport::Severity kError = CheckReport::Error;

// The keys the style sheet reader reads, per definition type (1 image, 2 font).
const KeyKind kImageKeys[] = {
    {"name", Kind::String},       {"type", Kind::Int},          {"drawImg", Kind::Bool},
    {"clr", Kind::String},        {"borderclr", Kind::String},  {"round", Kind::Int},
    {"borderSize", Kind::Int},    {"border", Kind::Bool},       {"leftBorder", Kind::Bool},
    {"topBorder", Kind::Bool},    {"rightBorder", Kind::Bool},  {"bottomBorder", Kind::Bool},
    {"repeatLeft", Kind::Bool},   {"repeatRight", Kind::Bool},  {"repeatTop", Kind::Bool},
    {"repeatBottom", Kind::Bool}, {"repeatCenter", Kind::Bool}, {"img", Kind::String},
    {"margin", Kind::Array},
};

const KeyKind kFontKeys[] = {
    {"name", Kind::String},    {"type", Kind::Int}, {"bold", Kind::Bool},     {"italic", Kind::Bool},
    {"underline", Kind::Bool}, {"size", Kind::Int}, {"family", Kind::String}, {"clr", Kind::String},
    {"x", Kind::Int},          {"y", Kind::Int},    {"isHor", Kind::Bool},    {"hor", Kind::Int},
    {"ver", Kind::Int},
};

const char* const kColourKeys[] = {"clr", "borderclr"};

template <std::size_t N>
QStringList keysOf(const KeyKind (&table)[N])
{
    QStringList keys;
    for (const KeyKind& row : table)
        keys << QString::fromLatin1(row.key);
    return keys;
}

class StyleSheetCheck {
public:
    explicit StyleSheetCheck(CheckReport& report) : m_report(report) {}

    void run(const Json::Value& root)
    {
        const Json::Value* styles = jsonMember(root, "style");
        if (!styles) {
            m_report.add(kError, &root, QString(), QStringLiteral("no \"style\" member; no styles are read"));
            return;
        }
        for (const std::string& key : root.getMemberNames()) {
            if (key != "style")
                m_report.add(kError, &root[key], QString::fromStdString(key),
                             QStringLiteral("unknown key; only \"style\" is read"));
        }
        if (styles->isArray()) {
            for (Json::ArrayIndex i = 0; i < styles->size(); ++i)
                checkDefinition((*styles)[i], QStringLiteral("style[%1]").arg(i));
        } else if (styles->isObject()) {
            for (const std::string& key : styles->getMemberNames())
                checkDefinition((*styles)[key], QStringLiteral("style.%1").arg(QString::fromStdString(key)));
        } else {
            m_report.add(kError, styles, QStringLiteral("style"),
                         QStringLiteral("neither an array nor an object: no styles read"));
        }
    }

private:
    void checkDefinition(const Json::Value& definition, const QString& path)
    {
        if (reportIgnored(definition, path))
            return;
        int type = 0;
        jsonReadInt(definition, "type", type);
        if (type == 1) {
            checkKeys(definition, path, kImageKeys);
            checkImage(definition, path);
        } else {
            checkKeys(definition, path, kFontKeys);
        }
        checkColours(definition, path);
    }

    // What the resource manager said when it passed over the definition; true when it did.
    bool reportIgnored(const Json::Value& definition, const QString& path)
    {
        for (const auto& ignored : VTLQResourceManager::instance().lastReport().ignoredStyles) {
            if (ignored.path == path) {
                m_report.add(kError, &definition, path,
                             QStringLiteral("style \"%1\" ignored: %2").arg(ignored.name, ignored.reason));
                return true;
            }
        }
        return false;
    }

    template <std::size_t N>
    void checkKeys(const Json::Value& definition, const QString& path, const KeyKind (&table)[N])
    {
        const QStringList known = keysOf(table);
        for (const std::string& key : definition.getMemberNames()) {
            const QString name = QString::fromStdString(key);
            const Json::Value& value = definition[key];
            const int row = int(known.indexOf(name));
            const QString keyPath = path + QLatin1Char('.') + name;
            if (row < 0)
                m_report.add(kError, &value, keyPath,
                             QStringLiteral("unknown key \"%1\"%2; ignored").arg(name, didYouMean(name, known)));
            else if (!hasKind(value, table[row].kind))
                m_report.add(
                    kError, &value, keyPath,
                    QStringLiteral("expected %1, found %2; ignored").arg(expected(table[row].kind), found(value)));
        }
    }

    void checkColours(const Json::Value& definition, const QString& path)
    {
        static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        for (const char* key : kColourKeys) {
            const Json::Value* value = jsonMember(definition, key);
            if (!value || !value->isString())
                continue;
            const QString text = QString::fromStdString(value->asString());
            if (!hexDigits.match(text).hasMatch())
                m_report.add(kError, value, path + QLatin1Char('.') + QLatin1String(key),
                             QStringLiteral("colour \"%1\" is not 1 to 8 hex digits (RRGGBB or AARRGGBB, no \"#\")%2")
                                 .arg(text, hexHint(text)));
        }
    }

    static QString hexHint(const QString& text)
    {
        const QString stripped = text.startsWith(QLatin1Char('#')) ? text.mid(1) : QString();
        return stripped.isEmpty() ? QString() : QStringLiteral(" (did you mean \"%1\"?)").arg(stripped);
    }

    void checkImage(const Json::Value& definition, const QString& path)
    {
        const QSize margins = checkMargins(definition, path);
        const Json::Value* img = jsonMember(definition, "img");
        if (!img || !img->isString() || img->asString().empty())
            return;
        const QString name = QString::fromUtf8(img->asCString());
        const QString problem = ImageLookup::problem(name);
        if (!problem.isEmpty()) {
            m_report.add(kError, img, path + QStringLiteral(".img"), problem);
            return;
        }
        const QSize image = ImageLookup::size(name);
        if (image.isValid() && margins.isValid() &&
            (margins.width() > image.width() || margins.height() > image.height()))
            m_report.add(kError, jsonMember(definition, "margin"), path + QStringLiteral(".margin"),
                         QStringLiteral("nine-patch margins (%1 across, %2 down) exceed the image \"%3\" (%4x%5)")
                             .arg(margins.width())
                             .arg(margins.height())
                             .arg(name)
                             .arg(image.width())
                             .arg(image.height()));
    }

    // The margins' left + right and top + bottom; invalid when "margin" is missing or malformed.
    QSize checkMargins(const Json::Value& definition, const QString& path)
    {
        const Json::Value* margin = jsonMember(definition, "margin");
        if (!margin || !margin->isArray())
            return QSize();
        int values[4] = {0, 0, 0, 0};
        bool wellFormed = margin->size() == 4;
        for (Json::ArrayIndex i = 0; wellFormed && i < 4; ++i)
            wellFormed = jsonToInt((*margin)[i], values[i]);
        if (!wellFormed) {
            m_report.add(kError, margin, path + QStringLiteral(".margin"),
                         QStringLiteral("expected four integers [top, right, bottom, left]; ignored"));
            return QSize();
        }
        return QSize(values[1] + values[3], values[0] + values[2]);
    }

    CheckReport& m_report;
};

} // namespace

void checkStyleSheet(const Json::Value& root, CheckReport& report)
{
    StyleSheetCheck(report).run(root);
}

} // namespace VTLQtTools
