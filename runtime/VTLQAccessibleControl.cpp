#include "VTLQAccessibleControl_p.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

#include <algorithm>

namespace VTLQtLib {

namespace {

const QAccessible::Role kInteractiveRoles[] = {
    QAccessible::Button,       QAccessible::CheckBox,       QAccessible::RadioButton,    QAccessible::ComboBox,
    QAccessible::Slider,       QAccessible::SpinBox,        QAccessible::Dial,           QAccessible::EditableText,
    QAccessible::List,         QAccessible::Table,          QAccessible::Tree,           QAccessible::PageTabList,
    QAccessible::PageTab,      QAccessible::MenuBar,        QAccessible::MenuItem,       QAccessible::ScrollBar,
    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid, QAccessible::HotkeyField,
    QAccessible::ColorChooser,
};

const VTLQControlBaseImpl* implOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    IVTLQControlBase* control = widget ? controlOf(widget) : nullptr;
    return control ? control->impl() : nullptr;
}

} // namespace

VTLQAccessibleControl::VTLQAccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

const VTLQControlBaseImpl* VTLQAccessibleControl::impl() const
{
    return implOf(object());
}

QString VTLQAccessibleControl::text(QAccessible::Text kind) const
{
    const VTLQControlBaseImpl* control = impl();
    if (kind == QAccessible::Name && control && widget()->accessibleName().isEmpty())
        return control->accessibleName();
    return QAccessibleWidget::text(kind);
}

QAccessible::Role VTLQAccessibleControl::role() const
{
    const VTLQControlBaseImpl* control = impl();
    return control ? control->accessibleRole : QAccessible::Client;
}

QAccessible::State VTLQAccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const VTLQControlBaseImpl* control = impl())
        control->addAccessibleState(state);
    return state;
}

QAccessibleInterface* VTLQAccessibleControl::create(const QString&, QObject* object)
{
    const VTLQControlBaseImpl* control = implOf(object);
    if (!control || control->accessibleRole == QAccessible::NoRole)
        return nullptr;
    return new VTLQAccessibleControl(static_cast<QWidget*>(object));
}

bool VTLQAccessibleControl::isInteractive(QAccessible::Role role)
{
    return std::find(std::begin(kInteractiveRoles), std::end(kInteractiveRoles), role) != std::end(kInteractiveRoles);
}

} // namespace VTLQtLib
