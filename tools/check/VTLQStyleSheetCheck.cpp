/*
 * Walks the parsed "style.json" definition by definition and adds each problem it finds to a
 * CheckReport. run() checks the root's shape and indexes the resource manager's last report of
 * ignored styles by JSON path. It then hands each definition, up to a cap, to checkDefinition. A
 * definition the manager ignored gets only the manager's reason; any other has its "type" choose
 * the image or font key table, the image branch goes on to its image, margins and painted colours,
 * and every definition has its colour strings matched against hex digits. The resource manager
 * must already have loaded the package, since the ignored-style paths come from its last report.
 */
#include "VTLQStyleSheetCheck.h"

#include "VTLQCheckReport.h"
#include "VTLQImageLookup.h"
#include "VTLQJson.h"
#include "VTLQJsonKinds.h"
#include "VTLQLimits.h"
#include "VTLQResourceManager.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSize>

#include <json/value.h>

#include <algorithm>
#include <climits>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

// Short names for the two severities that every message below uses.
constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// The keys of "style.json" written as colours, in an image or a font definition.
QStringList colourKeys()
{
    // The tables are built from default-constructed styles; only each row's key and kind are read
    // here.
    VTLQImageStyle image;
    VTLQFontStyle font;
    QStringList keys;
    for (const VTLQKeyTable& table : {VTLQStyleSheet::imageKeys(image), VTLQStyleSheet::fontKeys(font)}) {
        for (const VTLQKey& row : table) {
            // A key listed in both tables is kept once, so checkColours looks each one up a single
            // time per definition.
            if (row.kind == VTLQJsonKind::Colour && !keys.contains(QLatin1String(row.key)))
                keys << QString::fromLatin1(row.key);
        }
    }
    return keys;
}

// One check of one style sheet: it holds the report it adds to and, filled by run(), the lookup of
// definitions the manager ignored.
class StyleSheetCheck {
public:
    explicit StyleSheetCheck(CheckReport& report) : m_report(report) {}

    void run(const Json::Value& root)
    {
        // When there is no "style" member, one error is added and nothing else is checked, not
        // even the unknown top-level keys.
        const Json::Value* styles = jsonMember(root, "style");
        if (!styles) {
            m_report.add(kError, &root, QString(), QStringLiteral("no \"style\" member; no styles are read"));
            return;
        }
        // Every other top-level key is reported as an error of its own, placed at its own value.
        for (const std::string& key : root.getMemberNames()) {
            if (key != "style")
                m_report.add(kError, &root[key], QString::fromStdString(key),
                             QStringLiteral("unknown key; only \"style\" is read"));
        }
        if (!styles->isArray() && !styles->isObject()) {
            m_report.add(kError, styles, QStringLiteral("style"),
                         QStringLiteral("neither an array nor an object: no styles read"));
            return;
        }
        // Keyed by the report's path strings, so these must be spelt exactly as the paths built
        // below ("style[3]", "style.name") for a definition to match.
        for (const auto& ignored : VTLQResourceManager::instance().lastReport().ignoredStyles)
            m_ignored.insert(ignored.path, &ignored);
        // The definitions the style sheet reads, as it reads them; it says in one line where it stops.
        int index = 0;
        // The test is <=, so definitions 0 through kMaxStyleDefinitions, that is
        // kMaxStyleDefinitions + 1 of them, are checked.
        for (auto definition = styles->begin(); definition != styles->end() && index <= kMaxStyleDefinitions;
             ++definition, ++index) {
            // Example: the third element of an array is "style[2]"; a member named title of an
            // object is "style.title".
            const QString path = styles->isArray()
                                     ? QStringLiteral("style[%1]").arg(definition.index())
                                     : QStringLiteral("style.%1").arg(QString::fromStdString(definition.name()));
            checkDefinition(*definition, path);
        }
    }

private:
    void checkDefinition(const Json::Value& definition, const QString& path)
    {
        // An ignored definition gets the manager's reason only, none of the checks below.
        if (reportIgnored(definition, path))
            return;
        // type starts at 0, so unless jsonReadInt reads 1 the definition is checked as a font
        // style.
        int type = 0;
        jsonReadInt(definition, "type", type);
        VTLQImageStyle image;
        VTLQFontStyle font;
        if (type == 1) {
            checkMembers(definition, path, VTLQStyleSheet::imageKeys(image), m_report);
            checkImage(definition, path);
            checkPaintedColours(definition, path);
        } else {
            checkMembers(definition, path, VTLQStyleSheet::fontKeys(font), m_report);
            checkFamily(definition, path);
        }
        // Colour syntax is checked for both kinds; the flag only changes the hint that is offered.
        checkColours(definition, path, type == 1);
    }

    // A family that is not installed is drawn in another: the one Qt picks is named.
    void checkFamily(const Json::Value& definition, const QString& path)
    {
        // Built once per process from Qt's font database, which needs the application; names are
        // lower-cased so the lookup ignores case.
        static const QSet<QString> installed = [] {
            QSet<QString> families;
            for (const QString& name : QFontDatabase().families())
                families.insert(name.toLower());
            return families;
        }();
        QString family;
        // An absent, non-text or empty family, or one installed under any case, gives no warning.
        if (!jsonReadText(definition, "family", family) || family.isEmpty() || installed.contains(family.toLower()))
            return;
        // QFontInfo names the family Qt actually matched for the requested one.
        m_report.add(kWarning, jsonMember(definition, "family"), path + QStringLiteral(".family"),
                     QStringLiteral("font family \"%1\" is not installed here; text is drawn in \"%2\" instead")
                         .arg(family, QFontInfo(QFont(family)).family()));
    }

    // An image style paints its image unless "drawImg" is false; only then its colours, which
    // it reads as AARRGGBB.
    void checkPaintedColours(const Json::Value& definition, const QString& path)
    {
        // Starts true, so a definition without a readable "drawImg" is taken to paint its image.
        bool drawsImage = true;
        jsonReadBool(definition, "drawImg", drawsImage);
        QString name;
        jsonReadUtf8(definition, "name", name);
        if (name == QLatin1String("empty"))
            return; // the library paints nothing for the style of that name
        if (drawsImage) {
            const Json::Value* img = jsonMember(definition, "img");
            // An absent, non-string or empty "img" gives one warning; the colours are not checked
            // in this branch because they are not painted.
            if (!img || !img->isString() || img->asString().empty())
                m_report.add(kWarning, &definition, path,
                             QStringLiteral("image style \"%1\" paints its image (\"drawImg\" is true by default) "
                                            "and has no \"img\": nothing is painted; add \"drawImg\": false to "
                                            "paint its colours")
                                 .arg(name));
            return;
        }
        // The border colour is checked only when "border" is read as true.
        bool border = false;
        jsonReadBool(definition, "border", border);
        checkAlpha(definition, path, "clr", QStringLiteral("fill"));
        if (border)
            checkAlpha(definition, path, "borderclr", QStringLiteral("border"));
    }

    // A colour of 7 or fewer digits whose alpha comes out 0: painted invisible.
    void checkAlpha(const Json::Value& definition, const QString& path, const char* key, const QString& use)
    {
        // Only strings of 1 to 7 hex digits warn: 8 digits carry their own alpha, and malformed
        // ones are left to checkColours. Example: "ff0000" is 6 digits, so alpha reads 00 and
        // "ffff0000" is suggested.
        std::string hex;
        if (!jsonReadString(definition, key, hex) || hex.size() >= 8 || !isHexColour(QString::fromStdString(hex)))
            return;
        m_report.add(kWarning, jsonMember(definition, key), path + QLatin1Char('.') + QLatin1String(key),
                     QStringLiteral("%1 colour \"%2\" has alpha 0 (an image style reads AARRGGBB): the %1 is "
                                    "invisible; write \"%3\" for an opaque colour")
                         .arg(use, QString::fromStdString(hex), opaque(QString::fromStdString(hex))));
    }

    static bool isHexColour(const QString& text)
    {
        // Anchored, so the whole text must be 1 to 8 hex digits; a "#", an empty string or 9
        // digits fail.
        static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        return hexDigits.match(text).hasMatch();
    }

    // RRGGBB (zero-padded) with alpha ff.
    static QString opaque(const QString& hex) { return QStringLiteral("ff") + hex.rightJustified(6, QLatin1Char('0')); }

    // What the resource manager said when it passed over the definition; true when it did.
    bool reportIgnored(const Json::Value& definition, const QString& path)
    {
        // QHash::value gives null for a path the manager did not ignore.
        const VTLQIgnoredStyle* ignored = m_ignored.value(path);
        if (!ignored)
            return false;
        m_report.add(kError, &definition, path,
                     QStringLiteral("style \"%1\" ignored: %2").arg(ignored->name, ignored->reason));
        return true;
    }

    void checkColours(const Json::Value& definition, const QString& path, bool imageStyle)
    {
        // Built once, since the keys are the same for every definition.
        static const QStringList keys = colourKeys();
        for (const QString& key : keys) {
            // Absent and non-string values are skipped here.
            const Json::Value* value = jsonMember(definition, key.toLatin1().constData());
            if (!value || !value->isString())
                continue;
            const QString text = QString::fromStdString(value->asString());
            if (!isHexColour(text))
                m_report.add(kError, value, path + QLatin1Char('.') + key,
                             QStringLiteral("colour \"%1\" is not 1 to 8 hex digits (RRGGBB or AARRGGBB, no \"#\")%2")
                                 .arg(text, hexHint(text, imageStyle)));
        }
    }

    // An image style reads AARRGGBB, where six digits leave alpha 0: the opaque form is offered.
    static QString hexHint(const QString& text, bool imageStyle)
    {
        // Only a text starting with "#" gets a hint; otherwise stripped is empty and fails the
        // regex. Example: "#ff0000" in an image style gives six digits, so the hint is "ffff0000";
        // in a font style it is "ff0000".
        const QString stripped = text.startsWith(QLatin1Char('#')) ? text.mid(1) : QString();
        if (!isHexColour(stripped))
            return QString();
        const bool addAlpha = imageStyle && stripped.size() <= 6;
        return QStringLiteral(" (did you mean \"%1\"?)").arg(addAlpha ? opaque(stripped) : stripped);
    }

    void checkImage(const Json::Value& definition, const QString& path)
    {
        // Margins are checked first, so a malformed "margin" is reported even when "img" is absent
        // or does not resolve.
        const QSize margins = checkMargins(definition, path);
        const Json::Value* img = jsonMember(definition, "img");
        if (!img || !img->isString() || img->asString().empty())
            return;
        const QString name = QString::fromUtf8(img->asCString());
        // An empty problem means the name resolves; only then is the image's size read.
        const QString problem = ImageLookup::problem(name);
        if (!problem.isEmpty()) {
            m_report.add(kError, img, path + QStringLiteral(".img"), problem);
            return;
        }
        const QSize image = ImageLookup::size(name);
        // Sums are compared: left + right against the width, top + bottom against the height; an
        // invalid size on either side skips it. Example: [4, 10, 4, 10] on a 16x16 image is 20
        // across, more than 16.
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
        // An array of any other length is malformed at once; otherwise the loop stops at the first
        // element jsonToInt cannot read.
        bool wellFormed = margin->size() == 4;
        for (Json::ArrayIndex i = 0; wellFormed && i < 4; ++i)
            wellFormed = jsonToInt((*margin)[i], values[i]);
        if (!wellFormed) {
            m_report.add(kError, margin, path + QStringLiteral(".margin"),
                         QStringLiteral("expected four integers [top, right, bottom, left]; ignored"));
            return QSize();
        }
        // Painting holds each margin to 0 .. the image's side.
        static const VTLQRange painted{{0}, {INT_MAX}};
        // Each element out of range is reported, yet the values are still summed, so a negative
        // margin can leave the size invalid and skip the comparison with the image.
        for (Json::ArrayIndex i = 0; i < 4; ++i)
            checkRange((*margin)[i], QStringLiteral("%1.margin[%2]").arg(path).arg(i), painted, m_report);
        // Summed wide, then held to int: a wrapped sum would hide margins larger than their image.
        const auto sum = [](int a, int b) { return int(std::clamp<qint64>(qint64(a) + b, INT_MIN, INT_MAX)); };
        // Width is right + left (indices 1 and 3), height top + bottom (0 and 2). Example: [2,
        // INT_MAX, 0, 5] clamps the width to INT_MAX instead of wrapping negative.
        return QSize(sum(values[1], values[3]), sum(values[0], values[2]));
    }

    CheckReport& m_report;
    QHash<QString, const VTLQIgnoredStyle*> m_ignored; // by JSON path
};

} // namespace

// Each call builds a fresh check, so the ignored definitions are read anew from the resource
// manager.
void checkStyleSheet(const Json::Value& root, CheckReport& report)
{
    StyleSheetCheck(report).run(root);
}

} // namespace VTLQtTools
