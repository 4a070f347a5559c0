/*
 * Defines VTLQControl's members for a QtBase widget and an Impl. loadElement reads the common
 * attributes into m_base, then the Impl's own, and the layout setters store 4, 6 or 8 parameters
 * in m_base. paintEvent hands all painting to the Impl, and each mouse, enter and leave event runs
 * Qt's handler first, then the Impl's when its bit is set in Impl::kForwardedEvents.
 */
#pragma once

// Definitions of VTLQControl; a control's .cpp includes this and instantiates its base
// explicitly (template class VTLQControl<QPushButton, VTLQPushButtonImpl>;).

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

namespace VTLQtLib {

template <class QtBase, class Impl>
VTLQControl<QtBase, Impl>::~VTLQControl() = default;

template <class QtBase, class Impl>
VTLQControlBase* VTLQControl<QtBase, Impl>::controlBase()
{
    return &m_base;
}

template <class QtBase, class Impl>
bool VTLQControl<QtBase, Impl>::loadElement(const Json::Value& element)
{
    // Without an Impl nothing is read and the caller sees false.
    if (!m_impl)
        return false;
    m_base.readCommonAttributes(element);
    // The result is the Impl's alone; the common attributes are read either way.
    return m_impl->readElement(element);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::setMarginLayout(const int params[4])
{
    m_base.setLayout(VTLQControlBase::MarginLayout, params, 4);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::setManualLayout(const int params[6])
{
    m_base.setLayout(VTLQControlBase::ManualLayout, params, 6);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::setFixedLayout(const int params[4])
{
    m_base.setLayout(VTLQControlBase::FixedLayout, params, 4);
    // Unlike the other three layout kinds, a fixed layout's geometry is applied at once.
    m_base.applyFixedGeometry();
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::setAnchorLayout(const int params[8])
{
    m_base.setLayout(VTLQControlBase::AnchorLayout, params, 8);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::layoutParams(int*& out)
{
    // Outside the AnchorLayout..FixedLayout range `out` keeps the caller's value; inside, it
    // points at m_base.params itself.
    if (m_base.layoutKind >= VTLQControlBase::AnchorLayout && m_base.layoutKind <= VTLQControlBase::FixedLayout)
        out = m_base.params;
}

template <class QtBase, class Impl>
int VTLQControl<QtBase, Impl>::layoutKind()
{
    return m_base.layoutKind;
}

template <class QtBase, class Impl>
VTLQControlBaseImpl* VTLQControl<QtBase, Impl>::impl()
{
    return m_impl.get();
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::childrenLoaded()
{
    m_impl->onChildrenLoaded();
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::paintEvent(QPaintEvent* event)
{
    // QtBase::paintEvent is not called, so the Impl's onPaint is the whole painting of the
    // control.
    m_impl->onPaint(this, event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mousePressEvent(QMouseEvent* event)
{
    QtBase::mousePressEvent(event);
    // Qt's handler has already run; the bit test is on a compile-time constant, so an Impl without
    // ForwardPress never sees presses.
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardPress)
        m_impl->onMousePress(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseReleaseEvent(QMouseEvent* event)
{
    QtBase::mouseReleaseEvent(event);
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardRelease)
        m_impl->onMouseRelease(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseMoveEvent(QMouseEvent* event)
{
    QtBase::mouseMoveEvent(event);
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardMove)
        m_impl->onMouseMove(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseDoubleClickEvent(QMouseEvent* event)
{
    QtBase::mouseDoubleClickEvent(event);
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardDoubleClick)
        m_impl->onMouseDoubleClick(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::enterEvent(QEvent* event)
{
    QtBase::enterEvent(event);
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardEnter)
        m_impl->onEnter(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::leaveEvent(QEvent* event)
{
    QtBase::leaveEvent(event);
    if (Impl::kForwardedEvents & VTLQControlBaseImpl::ForwardLeave)
        m_impl->onLeave(event);
}

} // namespace VTLQtLib
