/*
 * Finds the parts of a control that its placed size makes vanish or cuts. checkParts builds a
 * PartsCheck over the report and runs each rule whose impl type test matches the control. Each
 * rule reads sizes from the impl and the live widget and reports at the control's element and
 * path; the LCD rule reports at the "attr.text" value instead. lcdDraws tests characters by
 * rendering them on a real QLCDNumber and caches the answers.
 */
#include "VTLQPartsCheck.h"

#include "VTLQCheckReport.h"
#include "VTLQItemViewImpl.h"
#include "VTLQJsonKinds.h"
#include "VTLQLCDNumber.h"
#include "VTLQSlider.h"
#include "VTLQSwitch.h"
#include "VTLQTabWidget.h"

#include <QHash>
#include <QImage>
#include <QLCDNumber>

#include <json/value.h>

#include <algorithm>

namespace VTLQtTools {

namespace {

using namespace VTLQtLib;

constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// True for a character that a seven-segment display draws (as itself, or as a mark): asked
// of QLCDNumber itself, which draws none beyond ASCII.
bool lcdDraws(QChar character)
{
    if (character.unicode() > 0x7f)
        return false;
    // The cache is static and lives for the whole process, so each ASCII character is rendered at
    // most once.
    static QHash<QChar, bool> known;
    const auto found = known.constFind(character);
    if (found != known.cend())
        return found.value();
    // Each character is drawn on a one-digit display of a fixed 20x30 size and grabbed as an image
    // to be compared.
    auto picture = [](const QString& text) {
        QLCDNumber lcd(1);
        lcd.resize(20, 30);
        lcd.display(text);
        return lcd.grab().toImage();
    };
    // A character whose picture matches the one of a space draws nothing; the space itself is
    // still taken as drawn.
    static const QImage blank = picture(QStringLiteral(" "));
    return *known.insert(character, character == QLatin1Char(' ') || picture(QString(character)) != blank);
}

// The rules, one per kind of control whose parts can vanish.
class PartsCheck {
public:
    explicit PartsCheck(CheckReport& report) : m_report(report) {}

    void run(const PlacedControl& control)
    {
        using Rule = void (PartsCheck::*)(const PlacedControl&);
        // Each rule is tried, not only the first that matches, and each test is a dynamic_cast on
        // the impl.
        static const std::pair<bool (*)(const VTLQControlBaseImpl*), Rule> rules[] = {
            {isA<VTLQSliderImpl>, &PartsCheck::checkSlider},     {isA<VTLQSwitchImpl>, &PartsCheck::checkSwitch},
            {isA<VTLQTabWidgetImpl>, &PartsCheck::checkTabs},    {isA<VTLQItemViewImpl>, &PartsCheck::checkItemRows},
            {isA<VTLQLCDNumberImpl>, &PartsCheck::checkLcdText},
        };
        for (const auto& rule : rules) {
            if (rule.first(control.impl))
                (this->*rule.second)(control);
        }
    }

private:
    void add(CheckReport::Severity severity, const Json::Value& value, const QString& path, const QString& message)
    {
        m_report.add(severity, &value, path, message);
    }

    void checkSlider(const PlacedControl& control)
    {
        const auto* impl = static_cast<const VTLQSliderImpl*>(control.impl);
        const bool horizontal = qobject_cast<QSlider*>(control.widget)->orientation() == Qt::Horizontal;
        // along is the side the knob travels; across is the other one.
        const int along = horizontal ? control.width() : control.height();
        const int across = horizontal ? control.height() : control.width();
        const int knob = horizontal ? impl->thumbW : impl->thumbH;
        const QString kind = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        // A horizontal slider 20 wide with a knob 20 wide is an error; a horizontal one in a 30x60
        // box is warned about and told to set "isHor" to false.
        if (along <= knob)
            add(kError, control.element, control.path,
                QStringLiteral("the %1 slider is %2 pixels long and its knob %3: the knob cannot move")
                    .arg(kind)
                    .arg(along)
                    .arg(knob));
        else if (along < across)
            add(kWarning, control.element, control.path,
                QStringLiteral("a %1 slider in a %2x%3 box runs along its short side (%4 pixels); set \"isHor\": "
                               "%5, or swap \"w\" and \"h\"")
                    .arg(kind)
                    .arg(control.width())
                    .arg(control.height())
                    .arg(along)
                    .arg(horizontal ? QStringLiteral("false") : QStringLiteral("true")));
    }

    void checkSwitch(const PlacedControl& control)
    {
        const auto* impl = static_cast<const VTLQSwitchImpl*>(control.impl);
        const QSize knob = impl->knobSize;
        // The knob's travel is the width less a margin at each side and the knob: width 40, margin
        // 4 and knob 32 leave 0, which is an error.
        if (control.width() - 2 * impl->margin - knob.width() <= 0)
            add(kError, control.element, control.path,
                QStringLiteral("the switch is %1 pixels wide and its knob %2 with a margin of %3 at each side: the "
                               "knob cannot slide, so on and off look alike")
                    .arg(control.width())
                    .arg(knob.width())
                    .arg(impl->margin));
        else if (knob.height() + 2 * impl->margin > control.height())
            add(kWarning, control.element, control.path,
                QStringLiteral("the knob is %1 pixels high with a margin of %2 above and below, but the switch only "
                               "%3: the knob is cut")
                    .arg(knob.height())
                    .arg(impl->margin)
                    .arg(control.height()));
    }

    void checkTabs(const PlacedControl& control)
    {
        const auto* impl = static_cast<const VTLQTabWidgetImpl*>(control.impl);
        // The strip is the side along which the tabs are laid out.
        const int length = impl->vertical ? control.height() : control.width();
        const int tabs = int(impl->items.size());
        if (tabs == 0)
            return;
        // A non-positive itemSize is skipped here; it is reported as an out-of-range attribute.
        if (impl->itemSize <= 0)
            return; // "itemSize" is out of its range: said with the attr
        const int step = impl->itemSize + impl->itemSpace;
        // shown counts the tabs that start before the strip's end, the ceiling of length over
        // step. With itemSize 80, itemSpace 10 and length 250, tabs start at 0, 90, 180 and 270,
        // so 3 show. A non-positive step counts every tab as shown.
        const int shown = step > 0 ? std::min(tabs, (length + step - 1) / step) : tabs;
        if (shown < tabs)
            add(kError, control.element, control.path,
                QStringLiteral("%1 of %2 tabs (from \"%3\" on) lie beyond the strip's %4 pixels: they never show")
                    .arg(tabs - shown)
                    .arg(tabs)
                    .arg(shortened(impl->items.at(shown)))
                    .arg(length));
        else if (qint64(tabs - 1) * step + impl->itemSize > length)
            add(kWarning, control.element, control.path,
                QStringLiteral("the last tab, \"%1\", is cut by the strip's end at %2 pixels")
                    .arg(shortened(impl->items.last()))
                    .arg(length));
    }

    void checkItemRows(const PlacedControl& control)
    {
        const int row = static_cast<const VTLQItemViewImpl*>(control.impl)->skin.effectiveItemHeight();
        // A negative height is out of "itemHeight"'s range: said with the attr.
        if (row > control.height())
            add(kWarning, control.element, control.path,
                QStringLiteral("an item (\"itemHeight\" %1) is higher than the view (%2): none shows whole")
                    .arg(row)
                    .arg(control.height()));
    }

    void checkLcdText(const PlacedControl& control)
    {
        // Only a string "attr.text" is checked; other values are left to the attribute checks.
        const Json::Value* attr = jsonMember(control.element, "attr");
        const Json::Value* value = attr ? jsonMember(*attr, "text") : nullptr;
        if (!value || !value->isString())
            return;
        const QString text = QString::fromStdString(value->asString());
        const QString path = control.path + QStringLiteral(".attr.text");
        QString undrawn;
        // Each undrawn character is listed once, in the order it first appears.
        for (const QChar character : text) {
            if (!lcdDraws(character) && !undrawn.contains(character))
                undrawn += character;
        }
        if (!undrawn.isEmpty())
            add(kWarning, *value, path,
                QStringLiteral("a seven-segment display cannot draw \"%1\" of \"%2\" and leaves it blank")
                    .arg(undrawn, shortened(text)));
        const auto* lcd = qobject_cast<QLCDNumber*>(control.widget);
        // With a small decimal point, dots take no digit place, so "12.5" needs 3 digits.
        // Otherwise every character counts.
        const int places = int(text.size() - (lcd->smallDecimalPoint() ? text.count(QLatin1Char('.')) : 0));
        if (places > lcd->digitCount())
            add(kWarning, *value, path,
                QStringLiteral("\"%1\" takes %2 digits, but the display has %3 (\"digitCount\"): only \"%4\" shows")
                    .arg(shortened(text))
                    .arg(places)
                    .arg(lcd->digitCount())
                    .arg(shortened(text.right(lcd->digitCount()))));
    }

    CheckReport& m_report;
};

} // namespace

void checkParts(const PlacedControl& control, CheckReport& report)
{
    // A fresh PartsCheck per control; it holds only the report reference.
    PartsCheck(report).run(control);
}

} // namespace VTLQtTools
