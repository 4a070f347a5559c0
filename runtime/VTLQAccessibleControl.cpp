/*
 * Connects skinned controls to Qt accessibility. The create factory builds an interface only for a
 * widget whose control implementation names a role other than NoRole; that interface takes its
 * role, a fallback name and extra state from the implementation. When the implementation lists
 * parts, each part becomes a child AccessibleItem, registered with Qt when first asked for and
 * deleted with the control's interface. Items keep only a guarded widget pointer and an index, and
 * read the part list again on every query.
 */
#include "VTLQAccessibleControl_p.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace VTLQtLib {

namespace {

// Searched linearly by isInteractive, so the order of entries has no effect.
const QAccessible::Role kInteractiveRoles[] = {
    QAccessible::Button,       QAccessible::CheckBox,       QAccessible::RadioButton,    QAccessible::ComboBox,
    QAccessible::Slider,       QAccessible::SpinBox,        QAccessible::Dial,           QAccessible::EditableText,
    QAccessible::List,         QAccessible::Table,          QAccessible::Tree,           QAccessible::PageTabList,
    QAccessible::PageTab,      QAccessible::MenuBar,        QAccessible::MenuItem,       QAccessible::ScrollBar,
    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid, QAccessible::HotkeyField,
    QAccessible::ColorChooser,
};

// Null for anything that is not a QWidget or whose widget is not a control.
const VTLQControlBaseImpl* implOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    IVTLQControlBase* control = widget ? controlOf(widget) : nullptr;
    return control ? control->impl() : nullptr;
}

// Empty when the object is no control, so the part-based paths fall back to child widgets.
std::vector<VTLQAccessibleItem> itemsOf(QObject* object)
{
    const VTLQControlBaseImpl* control = implOf(object);
    return control ? control->accessibleItems() : std::vector<VTLQAccessibleItem>();
}

// One part of a control, heard as a child of the control's interface.
class AccessibleItem : public QAccessibleInterface {
public:
    AccessibleItem(QWidget* control, int index) : m_control(control), m_index(index) {}

    // An item whose index falls past a list that has since shrunk stays registered but reports
    // itself invalid.
    bool isValid() const override { return m_control && m_index < int(itemsOf(m_control).size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_control ? m_control->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_control); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Only the name is answered; every other text kind is empty.
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? item().name : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // Parts give rectangles local to the control; Qt wants screen coordinates, so a part at (10,5)
    // in a control whose top left is at (100,200) on screen reports (110,205).
    QRect rect() const override
    {
        const QRect local = item().rect;
        return m_control ? QRect(m_control->mapToGlobal(local.topLeft()), local.size()) : QRect();
    }
    QAccessible::Role role() const override { return item().role; }
    // The current part is selected, and focused only while the control itself has keyboard focus.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const bool current = item().current;
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        state.focused = current && m_control && m_control->hasFocus();
        state.invisible = !m_control || !m_control->isVisible();
        return state;
    }

private:
    // An index past the list gives a default-constructed item.
    VTLQAccessibleItem item() const
    {
        const std::vector<VTLQAccessibleItem> items = itemsOf(m_control);
        return m_index < int(items.size()) ? items[m_index] : VTLQAccessibleItem();
    }

    QPointer<QWidget> m_control;
    int m_index;
};

} // namespace

VTLQAccessibleControl::VTLQAccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

// Each item interface this control registered is unregistered and deleted here.
VTLQAccessibleControl::~VTLQAccessibleControl()
{
    for (QAccessible::Id id : m_itemIds)
        QAccessible::deleteAccessibleInterface(id);
}

int VTLQAccessibleControl::itemCount() const
{
    return int(itemsOf(object()).size());
}

int VTLQAccessibleControl::childCount() const
{
    const int items = itemCount();
    return items > 0 ? items : QAccessibleWidget::childCount();
}

QAccessibleInterface* VTLQAccessibleControl::child(int index) const
{
    const int items = itemCount();
    if (items == 0)
        return QAccessibleWidget::child(index);
    if (index < 0 || index >= items)
        return nullptr;
    // Registers every missing item up to the one asked for: asking first for child 2 registers
    // items 0, 1 and 2, each told its own index.
    while (int(m_itemIds.size()) <= index)
        m_itemIds.push_back(
            QAccessible::registerAccessibleInterface(new AccessibleItem(widget(), int(m_itemIds.size()))));
    return QAccessible::accessibleInterface(m_itemIds[index]);
}

int VTLQAccessibleControl::indexOfChild(const QAccessibleInterface* child) const
{
    if (itemCount() == 0)
        return QAccessibleWidget::indexOfChild(child);
    // Only items already registered are found; one never asked for gives -1.
    for (int index = 0; index < int(m_itemIds.size()); ++index) {
        if (QAccessible::accessibleInterface(m_itemIds[index]) == child)
            return index;
    }
    return -1;
}

// Item rectangles are global, so the point is compared in screen coordinates; a point on no part
// gives null, not a child widget.
QAccessibleInterface* VTLQAccessibleControl::childAt(int x, int y) const
{
    const int items = itemCount();
    for (int index = 0; index < items; ++index) {
        QAccessibleInterface* item = child(index);
        if (item->rect().contains(x, y))
            return item;
    }
    return items > 0 ? nullptr : QAccessibleWidget::childAt(x, y);
}

const VTLQControlBaseImpl* VTLQAccessibleControl::impl() const
{
    return implOf(object());
}

QString VTLQAccessibleControl::text(QAccessible::Text kind) const
{
    const VTLQControlBaseImpl* control = impl();
    // A name set on the widget itself wins over the implementation's.
    if (kind == QAccessible::Name && control && widget()->accessibleName().isEmpty())
        return control->accessibleName();
    return QAccessibleWidget::text(kind);
}

QAccessible::Role VTLQAccessibleControl::role() const
{
    const VTLQControlBaseImpl* control = impl();
    // Client when the implementation is gone, as while the widget is destroyed.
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
    // NoRole leaves the control to Qt's own interfaces.
    if (!control || control->accessibleRole == QAccessible::NoRole)
        return nullptr;
    // implOf is non-null only for a QWidget, so the cast matches the object.
    return new VTLQAccessibleControl(static_cast<QWidget*>(object));
}

bool VTLQAccessibleControl::isInteractive(QAccessible::Role role)
{
    return std::find(std::begin(kInteractiveRoles), std::end(kInteractiveRoles), role) != std::end(kInteractiveRoles);
}

} // namespace VTLQtLib
