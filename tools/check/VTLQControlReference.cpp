/*
 * Builds the Markdown reference of what a skin may write by creating a sample control of each
 * registered type and reading the library's key and style-slot tables. controlsReference writes
 * the fixed sections (window, element, layout, image and font style keys), then one section per
 * group of names that share a creator, headed by the name headsItsSection picks. controlReference
 * formats one type through slotTable and keyTable. Slot rows are expanded into one table line per
 * slot and sorted by slot number. slotsSummary gives the same slot facts on one line, unescaped,
 * for the checker's messages.
 */
#include "VTLQControlReference.h"

#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQControlSample.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQJsonKinds.h"
#include "VTLQStyleSheet.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

// Used when a slot row gives no looks of its own; entry k names the state served by the k-th slot
// of a group, entry 0 being the group's head.
const char kDefaultLooks[] = "normal,hover,pressed,disabled";

// An empty text comes back only for a value outside the listed enumerators.
QString kindName(VTLQJsonKind kind)
{
    switch (kind) {
    case VTLQJsonKind::Boolean: return QStringLiteral("boolean");
    case VTLQJsonKind::Integer: return QStringLiteral("integer");
    case VTLQJsonKind::Text: return QStringLiteral("string");
    case VTLQJsonKind::Colour: return QStringLiteral("colour (hex string)");
    case VTLQJsonKind::Array: return QStringLiteral("array");
    case VTLQJsonKind::Object: return QStringLiteral("object");
    }
    return QString();
}

// The kind and, where the key has one, its range: "integer, 0..100".
QString kindCell(const VTLQKey& row)
{
    // An empty range text means the key has no range, so the cell is the kind name alone.
    const QString range = rangeText(row.range);
    return range.isEmpty() ? kindName(row.kind) : QStringLiteral("%1, %2").arg(kindName(row.kind), range);
}

// Escapes '|' as "\|" so a meaning or default that contains a bar does not split the Markdown
// cell: "a|b" becomes "a\|b".
QString cell(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('|'), QLatin1String("\\|"));
}

QString keyTable(const VTLQKeyTable& table)
{
    QString text = QStringLiteral("| key | kind | default | meaning |\n|---|---|---|---|\n");
    // One row per key, in table order; a key whose default is an empty text gets an empty default
    // cell rather than empty backticks.
    for (const VTLQKey& row : table)
        text +=
            QStringLiteral("| `%1` | %2 | %3 | %4 |\n")
                .arg(QLatin1String(row.key), kindCell(row),
                     *row.byDefault ? QStringLiteral("`%1`").arg(cell(row.byDefault)) : QString(), cell(row.meaning));
    return text;
}

// `slot` is the number the line sorts by; the "any" row uses -1 so it sorts before every numbered
// slot.
struct SlotLine {
    int slot;
    QString text;
};

// The lines of one slot row: a group's head fills every record, each later slot one record.
void addSlotLines(const VTLQStyleSlot& row, QVector<SlotLine>& lines)
{
    const QString takes = row.images ? QStringLiteral("image style") : QStringLiteral("font style");
    const QString meaning = *row.meaning ? cell(row.meaning) : QStringLiteral("(not described)");
    // `looks` is a comma-separated list; a row with an empty one falls back to kDefaultLooks.
    const QStringList looks = QString::fromLatin1(*row.looks ? row.looks : kDefaultLooks).split(QLatin1Char(','));
    const auto line = [&](int slot, const QString& slotText, const QString& state) {
        lines.push_back({slot, QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(slotText, takes, meaning, state)});
    };
    switch (row.span) {
    case VTLQStyleSlot::Single: line(row.slot, QString::number(row.slot), QStringLiteral("every state")); break;
    case VTLQStyleSlot::AnySlot: line(-1, QStringLiteral("any"), QStringLiteral("every state")); break;
    case VTLQStyleSlot::FromSlot:
        line(row.slot, QStringLiteral("%1 or more").arg(row.slot), QStringLiteral("every state"));
        break;
    case VTLQStyleSlot::Group:
        line(row.slot, QString::number(row.slot),
             QStringLiteral("every state (%1); later entries override one")
                 .arg(looks.mid(0, row.count).join(QStringLiteral(", "))));
        for (int k = 1; k < row.kinds; ++k)
            line(row.slot + k, QString::number(row.slot + k), looks.value(k));
        break;
    }
}

// One row in a line: "2-5 knob (image style; 2 every state, 3 hover, 4 pressed, 5 disabled)".
QString slotSummary(const VTLQStyleSlot& row)
{
    const QString takes = row.images ? QStringLiteral("image style") : QStringLiteral("font style");
    // Unlike addSlotLines, the meaning is not escaped: this text goes into messages, not a table.
    const QString meaning = *row.meaning ? QString::fromUtf8(row.meaning) : QStringLiteral("(not described)");
    switch (row.span) {
    case VTLQStyleSlot::Single: return QStringLiteral("%1 %2 (%3)").arg(row.slot).arg(meaning, takes);
    case VTLQStyleSlot::AnySlot: return QStringLiteral("any %1 (%2)").arg(meaning, takes);
    case VTLQStyleSlot::FromSlot: return QStringLiteral("%1 or more %2 (%3)").arg(row.slot).arg(meaning, takes);
    case VTLQStyleSlot::Group: break;
    }
    const QStringList looks = QString::fromLatin1(*row.looks ? row.looks : kDefaultLooks).split(QLatin1Char(','));
    QStringList states{QStringLiteral("%1 every state").arg(row.slot)};
    for (int k = 1; k < row.kinds; ++k)
        states << QStringLiteral("%1 %2").arg(row.slot + k).arg(looks.value(k));
    // The last slot is slot + max(kinds, 1) - 1: slot 2 with 4 kinds gives "2-5", and a group with
    // 0 or 1 kinds gives "2-2" rather than a range running backwards.
    return QStringLiteral("%1-%2 %3 (%4; %5)")
        .arg(row.slot)
        .arg(row.slot + std::max(row.kinds, 1) - 1)
        .arg(meaning, takes, states.join(QStringLiteral(", ")));
}

QString slotTable(const VTLQStyleSlotTable& table)
{
    // An empty table gets a sentence instead of a header with no rows.
    if (table.empty())
        return QStringLiteral("No style slots.\n");
    QVector<SlotLine> lines;
    for (const VTLQStyleSlot& row : table)
        addSlotLines(row, lines);
    // A stable sort keeps the lines of equal slot numbers in the order the rows emitted them, so a
    // group's head stays before a later row that covers the same slot.
    std::stable_sort(lines.begin(), lines.end(), [](const SlotLine& a, const SlotLine& b) { return a.slot < b.slot; });
    QString text = QStringLiteral("| slot | takes | paints | state |\n|---|---|---|---|\n");
    for (const SlotLine& line : lines)
        text += line.text;
    return text;
}

// The names registered with the same creator as `type`, `type` first, then in order.
QStringList namesOfType(const QString& type)
{
    // Aliases are found by comparing creator functions, so two names count as one type exactly
    // when they were registered with the same create; an unregistered `type` gets a list of itself
    // alone.
    const auto& types = VTLQControlRegistry::instance().types();
    const auto found = types.find(type.toStdString());
    QStringList names{type};
    for (const auto& entry : types) {
        const QString name = QString::fromStdString(entry.first);
        if (found != types.end() && entry.second.create == found->second.create && name != type)
            names << name;
    }
    return names;
}

// A type's section is headed by the first of its names written "qt...", else by its first name.
bool headsItsSection(const QStringList& names)
{
    // names[0] is the type being asked about; it heads the section when it is the least, by
    // QString's case-sensitive ordering, of the names starting with "qt", or of all names when
    // none does. For {"button", "qtbutton"} only "qtbutton" heads, so each group is written once.
    const QStringList qtNames = names.filter(QRegularExpression(QStringLiteral("^qt")));
    const QStringList& candidates = qtNames.isEmpty() ? names : qtNames;
    return names.first() == *std::min_element(candidates.cbegin(), candidates.cend());
}

} // namespace

QString slotsSummary(const VTLQtLib::VTLQStyleSlotTable& table)
{
    QStringList rows;
    for (const VTLQStyleSlot& row : table)
        rows << slotSummary(row);
    // An empty table reads "no slots" in a message.
    return rows.isEmpty() ? QStringLiteral("no slots") : rows.join(QStringLiteral(", "));
}

QString controlReference(const QString& type)
{
    // An unregistered type, or one whose widget is no skinned control, yields an empty section.
    const ControlSample sample(type.toStdString());
    if (!sample.widget())
        return QString();
    // The first entry of namesOfType is `type` itself, so mid(1) leaves only its aliases; none
    // means no "Also written" line.
    const QStringList others = namesOfType(type).mid(1);
    const VTLQKeyTable attributes = sample.impl()->attributes();
    return QStringLiteral("## %1\n\n%2\"style\" slots, entries [style name, 0, slot]:\n\n%3\n\"attr\" keys:\n\n%4")
        .arg(type,
             others.isEmpty() ? QString()
                              : QStringLiteral("Also written %1.\n\n").arg(others.join(QStringLiteral(", "))),
             slotTable(sample.impl()->styleSlots()),
             attributes.empty() ? QStringLiteral("No \"attr\" keys.\n") : keyTable(attributes));
}

// Sections follow the registry's iteration order; aliases get no section of their own, only their
// mention in the heading type's "Also written" line.
QString controlsReference()
{
    // The style-sheet key tables are read against default-constructed styles.
    VTLQImageStyle image;
    VTLQFontStyle font;
    QString text =
        QStringLiteral("# What a skin can say\n\n"
                       "<!-- Written by `vtlq-check --reference`; a test keeps it equal to the tool's output. -->\n\n"
                       "Read from the library's own tables. Colours are hex digits without `#`: an image style reads "
                       "AARRGGBB (`ff` first for an opaque colour), a font style RRGGBB.\n\n");
    text += QStringLiteral("## The window (the description's root)\n\n") + keyTable(windowKeys());
    text += QStringLiteral("\n## Every element\n\n") + keyTable(VTLQControlBase::elementKeys());
    text += QStringLiteral("\n## An element's \"layout\"\n\n") + keyTable(VTLQControlBase::layoutKeys());
    text +=
        QStringLiteral("\n## style.json: image styles (\"type\": 1)\n\n") + keyTable(VTLQStyleSheet::imageKeys(image));
    text += QStringLiteral("\n## style.json: font styles (\"type\": 2)\n\n") + keyTable(VTLQStyleSheet::fontKeys(font));
    for (const auto& entry : VTLQControlRegistry::instance().types()) {
        const QString type = QString::fromStdString(entry.first);
        if (headsItsSection(namesOfType(type)))
            text += QLatin1Char('\n') + controlReference(type);
    }
    return text;
}

} // namespace VTLQtTools
