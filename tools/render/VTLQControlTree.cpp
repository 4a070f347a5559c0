/*
 * Walks widget trees for library controls, meaning widgets for which controlOf gives non-null, and
 * sets a control's display state. forEachControl descends through every child widget, including
 * plain containers, but raises depth only below a control.
 */
#include "VTLQControlTree.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtTools {

void forEachControl(QWidget* widget, const std::function<void(QWidget*, int)>& visit)
{
    std::function<void(QWidget*, int)> walk = [&](QWidget* parent, int depth) {
        for (QObject* child : parent->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (!childWidget)
                continue;
            const bool isControl = VTLQtLib::controlOf(childWidget) != nullptr;
            if (isControl)
                visit(childWidget, depth);
            // For control A holding a plain frame that holds control B, A has depth 0 and B has
            // depth 1.
            walk(childWidget, isControl ? depth + 1 : depth);
        }
    };
    walk(widget, 0);
}

QVector<QWidget*> controlsNamed(QWidget* widget, const QString& name)
{
    QVector<QWidget*> found;
    // findChildren searches recursively, so controls of that name at any depth are returned.
    for (QWidget* child : widget->findChildren<QWidget*>(name)) {
        if (VTLQtLib::controlOf(child))
            found << child;
    }
    return found;
}

void putInState(QWidget* control, StateRequest::State state)
{
    if (state == StateRequest::Disabled)
        control->setEnabled(false);
    else
        VTLQtLib::controlOf(control)->impl()->previewState(state);
}

} // namespace VTLQtTools
