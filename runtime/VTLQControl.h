#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQQtCompat.h"

#include <memory>
#include <type_traits>
#include <utility>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;
class QWidget;

namespace VTLQtLib {

// The plumbing every skinned control shares, over its Qt base class and its implementation
// object: the control interface, the embedded layout record, ownership of the Impl,
// forwarding of Qt events to it and painting. The Impl's traits (see VTLQControlBaseImpl)
// say per event whether the Impl sees it and whether the Qt handler runs, in which order,
// whether the Impl may take a key press from the Qt handler, and how the widget paints; a
// scroll area's skin paints on its viewport or on its frame. A control class adds Q_OBJECT,
// its typeName() and what is its own.
template <class QtBase, class Impl>
class VTLQTLIB_EXPORT VTLQControl : public QtBase, public IVTLQControlBase {
public:
    // Arguments go to the Qt base's constructor (a parent widget, an orientation and a parent, ...).
    // Only those the base takes: a control is not copied or moved, as Qt 6's meta-types ask.
    template <class... Args, class = std::enable_if_t<std::is_constructible_v<QtBase, Args&&...>>>
    explicit VTLQControl(Args&&... args);
    ~VTLQControl() override;

    VTLQControlBase* controlBase() override;
    bool loadElement(const Json::Value& element) override;
    void setMarginLayout(const int params[4]) override;
    void setManualLayout(const int params[6]) override;
    void setFixedLayout(const int params[4]) override;
    void setAnchorLayout(const int params[8]) override;
    void layoutParams(int*& out) override;
    int layoutKind() override;
    VTLQControlBaseImpl* impl() override;
    void childrenLoaded() override;

    // The implementation object with its own type.
    Impl* d() const { return m_impl.get(); }

    // Answers qobject_cast<IVTLQControlBase*>, as moc does for a class that lists an interface:
    // a string compare instead of a cross-cast at run time.
    void* qt_metacast(const char* className) override;

protected:
    // Paints the skin of a scroll area that paints on its frame, which no paintEvent reaches.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(VTLQEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    VTLQControlBase m_base;
    std::unique_ptr<Impl> m_impl;

private:
    template <class Event, class QtHandler>
    void forward(Event* event, unsigned which, QtHandler qtHandler, void (VTLQControlBaseImpl::*implHandler)(Event*));
    // The widget paintEvent paints on: the viewport of a scroll area, else the control.
    QWidget* paintTarget();
    // The Impl's skin on `target`, in the Disabled state where the Impl shows it.
    void paintSkinOn(QWidget* target, QPaintEvent* event);
    // Whether every paint event paints the skin over the whole control.
    static constexpr bool skinCoversControl();
    // Keeps Qt told whether the control paints every pixel of itself (see updateOpaquePainting).
    void updateOpaquePainting();
};

template <class QtBase, class Impl>
template <class... Args, class>
VTLQControl<QtBase, Impl>::VTLQControl(Args&&... args)
    : QtBase(std::forward<Args>(args)...), m_base(this), m_impl(std::make_unique<Impl>(this))
{
    m_impl->accessibleRole = Impl::kAccessibleRole;
}

} // namespace VTLQtLib
