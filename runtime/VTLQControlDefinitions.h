/*
 * Defines the member functions of the VTLQControl template, which joins a Qt widget class QtBase
 * to a per-control Impl held in m_impl and a shared VTLQControlBase held in m_base. loadElement
 * reads the common attributes into m_base before the Impl reads its own, then refreshes opaque
 * painting. Qt's virtual event handlers are overridden so each event reaches QtBase and, as the
 * Impl's compile-time flags (kForwardedEvents, kSuppressedQtEvents, kImplHandlesFirst, kPaintMode,
 * kPaintTarget) decide, the Impl too. Painting targets either the widget itself or a scroll area's
 * viewport, and the skin may go under, instead of or over the toolkit's paint, with the keyboard
 * focus outline last.
 */
#pragma once

// Definitions of the VTLQControl template; a control's .cpp includes this and instantiates its base
// explicitly (template class VTLQControl<QPushButton, VTLQPushButtonImpl>;).

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>

#include <cstring>
#include <type_traits>

namespace VTLQtLib {

template <class QtBase, class Impl>
VTLQControl<QtBase, Impl>::~VTLQControl() = default;

template <class QtBase, class Impl>
VTLQControlBase* VTLQControl<QtBase, Impl>::controlBase()
{
    return &m_base;
}

template <class QtBase, class Impl>
void* VTLQControl<QtBase, Impl>::qt_metacast(const char* className)
{
    // Matching the interface id returns the IVTLQControlBase side of this object, which lets a
    // plain QObject pointer be asked for the control interface. Every other name goes to Qt's own
    // lookup, and a null name skips strcmp.
    if (className && std::strcmp(className, qobject_interface_iid<IVTLQControlBase*>()) == 0)
        return static_cast<IVTLQControlBase*>(this);
    return QtBase::qt_metacast(className);
}

template <class QtBase, class Impl>
bool VTLQControl<QtBase, Impl>::loadElement(const Json::Value& element)
{
    // Without an Impl nothing is read, not even the common attributes, and the caller sees false.
    if (!m_impl)
        return false;
    // Kept alive until the function returns, so it spans the common-attribute read, the Impl's
    // read and the two follow-up calls.
    const VTLQElementReading reading(element);
    // Common attributes go into m_base first, so the Impl's reader runs after them.
    m_base.readCommonAttributes(element);
    const bool loaded = m_impl->readElement(element);
    m_impl->nameForAssistiveTechnology();
    // What the background covers depends on what was just read, so it is refreshed after reading;
    // the result is still the Impl's read result.
    updateOpaquePainting();
    return loaded;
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
    // A fixed layout also applies its geometry at once; the other three setters make no such call.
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
    // Outside the AnchorLayout..FixedLayout range `out` is left as the caller set it, so it should
    // be preset; inside, it points at m_base.params itself, not at a copy.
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
    // The loader calls this once all of an element's children are built.
    m_impl->onChildrenLoaded();
}

template <class QtBase, class Impl>
QWidget* VTLQControl<QtBase, Impl>::paintTarget()
{
    // A scroll area paints its contents on the viewport widget, so the skin and the focus outline
    // go there; any other base paints on itself. The choice is made at compile time from QtBase.
    if constexpr (std::is_base_of_v<QAbstractScrollArea, QtBase>)
        return this->viewport();
    else
        return this;
}

template <class QtBase, class Impl>
constexpr bool VTLQControl<QtBase, Impl>::skinCoversControl()
{
    // Example: a QPushButton base with a kPaintMode other than Toolkit gives true; a QListView
    // base, being a scroll area, gives false whatever the mode.
    return !std::is_base_of_v<QAbstractScrollArea, QtBase> && Impl::kPaintMode != VTLQPaintMode::Toolkit;
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::updateOpaquePainting()
{
    // When skinCoversControl is false this compiles to nothing and the Impl is never asked.
    if constexpr (skinCoversControl())
        m_impl->updateOpaquePainting(this);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::paintSkinOn(QWidget* target, QPaintEvent* event)
{
    // A background that stopped covering since Qt last asked (a style the owner assigned): what
    // lies beneath was not painted in this pass, and is painted again.
    if constexpr (skinCoversControl()) {
        // Only a control still marked WA_OpaquePaintEvent whose Impl reports a change triggers
        // this; geometry() is in the parent's coordinates, which is what the parent's update
        // takes.
        if (this->testAttribute(Qt::WA_OpaquePaintEvent) && m_impl->updateOpaquePainting(this) && this->parentWidget())
            this->parentWidget()->update(this->geometry());
    }
    // Impls that show a disabled look paint through onPaint, which also receives the event; the
    // others paint the bare skin.
    if constexpr (Impl::kShowsDisabledLook)
        m_impl->onPaint(target, event);
    else
        m_impl->paintSkin(target);
}

template <class QtBase, class Impl>
bool VTLQControl<QtBase, Impl>::event(QEvent* event)
{
    // A scroll area's paintEvent receives the viewport's paint events, so its frame can only be
    // reached in event(), which is why a Frame target is allowed only on scroll-area bases.
    static_assert(Impl::kPaintTarget == VTLQPaintTarget::Viewport || std::is_base_of_v<QAbstractScrollArea, QtBase>,
                  "a frame paint target needs a scroll area");
    // The skin is painted before QtBase::event runs, so whatever the toolkit then paints for this
    // event lands on top of it.
    if constexpr (Impl::kPaintTarget == VTLQPaintTarget::Frame && skinPaintsUnder(Impl::kPaintMode)) {
        if (event->type() == QEvent::Paint)
            paintSkinOn(this, static_cast<QPaintEvent*>(event));
    }
    // What the background covers changes with the size and with the enabled look.
    if (event->type() == QEvent::Resize || event->type() == QEvent::EnabledChange)
        updateOpaquePainting();
    // Every event, painted or not, still reaches QtBase.
    return QtBase::event(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::paintEvent(QPaintEvent* event)
{
    // Order: skin under the toolkit, then the toolkit unless the mode is Skin alone, then the skin
    // over it for ToolkitThenSkin, then the focus outline.
    if constexpr (Impl::kPaintTarget == VTLQPaintTarget::Viewport && skinPaintsUnder(Impl::kPaintMode))
        paintSkinOn(paintTarget(), event);
    if constexpr (Impl::kPaintMode != VTLQPaintMode::Skin)
        QtBase::paintEvent(event);
    if constexpr (Impl::kPaintMode == VTLQPaintMode::ToolkitThenSkin)
        paintSkinOn(paintTarget(), event);
    // The outline needs focus that arrived by keyboard (the flag focusInEvent sets) and focus
    // still held; drawn last, it lies above everything.
    if (m_impl->keyboardFocus && this->hasFocus())
        m_impl->paintFocusOutline(paintTarget());
}

// Runs the Qt handler unless the Impl suppresses it and, when the Impl takes the event, the
// Impl handler, in the order the Impl asks for.
template <class QtBase, class Impl>
template <class Event, class QtHandler>
void VTLQControl<QtBase, Impl>::forward(Event* event, unsigned which, QtHandler qtHandler,
                                        void (VTLQControlBaseImpl::*implHandler)(Event*))
{
    // Example: with kForwardedEvents = ForwardPress|ForwardRelease, kSuppressedQtEvents =
    // ForwardPress and kImplHandlesFirst false, a press reaches only the Impl, a release reaches
    // Qt and then the Impl, and a move reaches only Qt.
    const bool implTakes = (Impl::kForwardedEvents & which) != 0;
    const bool qtRuns = (Impl::kSuppressedQtEvents & which) == 0;
    if (implTakes && Impl::kImplHandlesFirst)
        (m_impl.get()->*implHandler)(event);
    if (qtRuns)
        qtHandler(event);
    if (implTakes && !Impl::kImplHandlesFirst)
        (m_impl.get()->*implHandler)(event);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mousePressEvent(QMouseEvent* event)
{
    // The lambda calls the protected QtBase handler non-virtually on this object; a pointer to
    // that virtual member would dispatch back into this override.
    forward(
        event, VTLQControlBaseImpl::ForwardPress, [this](auto* e) { QtBase::mousePressEvent(e); },
        &VTLQControlBaseImpl::onMousePress);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseReleaseEvent(QMouseEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardRelease, [this](auto* e) { QtBase::mouseReleaseEvent(e); },
        &VTLQControlBaseImpl::onMouseRelease);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseMoveEvent(QMouseEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardMove, [this](auto* e) { QtBase::mouseMoveEvent(e); },
        &VTLQControlBaseImpl::onMouseMove);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::mouseDoubleClickEvent(QMouseEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardDoubleClick, [this](auto* e) { QtBase::mouseDoubleClickEvent(e); },
        &VTLQControlBaseImpl::onMouseDoubleClick);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::enterEvent(VTLQEnterEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardEnter, [this](auto* e) { QtBase::enterEvent(e); },
        &VTLQControlBaseImpl::onEnter);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::leaveEvent(QEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardLeave, [this](auto* e) { QtBase::leaveEvent(e); },
        &VTLQControlBaseImpl::onLeave);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::focusInEvent(QFocusEvent* event)
{
    // A focus return (a reason isReturnReason accepts) keeps the earlier keyboard flag, so the
    // outline comes back only if it was there before; any other reason sets the flag from whether
    // the reason is a keyboard one.
    if (!VTLQControlBaseImpl::isReturnReason(event->reason()))
        m_impl->keyboardFocus = VTLQControlBaseImpl::isKeyboardReason(event->reason());
    forward(
        event, VTLQControlBaseImpl::ForwardFocusIn, [this](auto* e) { QtBase::focusInEvent(e); },
        &VTLQControlBaseImpl::onFocusIn);
    // Repaints after forwarding so the outline is drawn or cleared with the new flag.
    this->update();
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::focusOutEvent(QFocusEvent* event)
{
    // Leaving for a return reason keeps the flag for when focus comes back.
    if (!VTLQControlBaseImpl::isReturnReason(event->reason()))
        m_impl->keyboardFocus = false;
    forward(
        event, VTLQControlBaseImpl::ForwardFocusOut, [this](auto* e) { QtBase::focusOutEvent(e); },
        &VTLQControlBaseImpl::onFocusOut);
    this->update();
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::keyPressEvent(QKeyEvent* event)
{
    // An Impl that may take key presses sees them first; when it takes one, neither Qt's handler
    // nor onKeyPress runs.
    if constexpr (Impl::kImplMayTakeKeyPress) {
        if (m_impl->takeKeyPress(event))
            return;
    }
    forward(
        event, VTLQControlBaseImpl::ForwardKeyPress, [this](auto* e) { QtBase::keyPressEvent(e); },
        &VTLQControlBaseImpl::onKeyPress);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::wheelEvent(QWheelEvent* event)
{
    forward(
        event, VTLQControlBaseImpl::ForwardWheel, [this](auto* e) { QtBase::wheelEvent(e); },
        &VTLQControlBaseImpl::onWheel);
}

template <class QtBase, class Impl>
void VTLQControl<QtBase, Impl>::resizeEvent(QResizeEvent* event)
{
    // event() has already refreshed opaque painting for this resize before QtBase::event
    // dispatched it here.
    forward(
        event, VTLQControlBaseImpl::ForwardResize, [this](auto* e) { QtBase::resizeEvent(e); },
        &VTLQControlBaseImpl::onResize);
}

} // namespace VTLQtLib
