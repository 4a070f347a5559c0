#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace VTLQtLib {

class VTLQControlBaseImpl;

// What assistive technology hears from a control whose Qt base class Qt's own interfaces do
// not describe (a plain widget, a graphics view): the role its implementation object names,
// and its caption, else its tooltip, as its name, read when asked.
class VTLQAccessibleControl : public QAccessibleWidget {
public:
    explicit VTLQAccessibleControl(QWidget* widget);
    ~VTLQAccessibleControl() override;

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The control's parts (VTLQControlBaseImpl::accessibleItems), when it has any, are its
    // children; otherwise its child widgets are.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The interface factory the library installs: an interface for a control with a role of
    // its own, null for everything else (Qt's interfaces serve those).
    static QAccessibleInterface* create(const QString& className, QObject* object);
    // A role of controls that take clicks or keys.
    static bool isInteractive(QAccessible::Role role);

private:
    // Looked up on each question: the interface may outlive the control's parts while the
    // widget is destroyed.
    const VTLQControlBaseImpl* impl() const;
    int itemCount() const;

    // The parts' interfaces, registered with Qt as they are first asked for.
    mutable std::vector<QAccessible::Id> m_itemIds;
};

} // namespace VTLQtLib
