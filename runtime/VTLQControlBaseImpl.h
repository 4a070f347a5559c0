#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQAttributes.h"
#include "VTLQQtCompat.h"
#include "VTLQStyleSlots.h"
#include "VTLQStyles.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPaintEvent;
class QMouseEvent;
class QKeyEvent;
class QResizeEvent;
class QFocusEvent;
class QWheelEvent;
class QEvent;
class QWidget;
namespace Json {
class Value;
}

namespace VTLQtLib {

// One member of an element's "attr" object as loadProperties classified it.
struct VTLQTLIB_EXPORT VTLQPropertyValue {
    enum Kind { Bool, String, Int, UInt, Double, StringList };
    Kind kind = Bool;
    QVariant value; // bool, QString, int, uint, double or QStringList
    int count = 0;  // number of strings of a string list
};

// A part of a control that assistive technology hears as one of its children: a tab
// strip's tab.
struct VTLQAccessibleItem {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QRect rect; // in the control
    bool current = false;
};

// How a control's widget paints.
enum class VTLQPaintMode {
    Skin,            // the Impl's draw alone
    Toolkit,         // the Qt base class alone
    SkinThenToolkit, // the skin, then the Qt base class over it
    ToolkitThenSkin, // the Qt base class, then the skin over it: marks on parts the toolkit draws
};

// Whether the skin of a control painting in `mode` lies under the Qt base class's painting.
constexpr bool skinPaintsUnder(VTLQPaintMode mode)
{
    return mode == VTLQPaintMode::Skin || mode == VTLQPaintMode::SkinThenToolkit;
}

// Where the skin of a control over a scroll area paints.
enum class VTLQPaintTarget {
    Viewport, // on the viewport, under the Qt base class's painting
    Frame,    // on the scroll area itself, under its viewport, which keeps the Qt base class's painting
};

// The part of a control that holds its skin state, paints it and follows the mouse.
//
// Traits a derived Impl may redeclare, read by VTLQControl:
// - kForwardedEvents: the events the Impl's handlers see, none by default;
// - kSuppressedQtEvents: the events whose Qt handler does not run;
// - kImplHandlesFirst: the Impl sees a forwarded event before the Qt handler does;
// - kImplMayTakeKeyPress: takeKeyPress sees every key press first, and one it takes goes no further;
// - kPaintMode: skin, toolkit, skin then toolkit, or toolkit then skin;
// - kPaintTarget: where the skin of a scroll area paints, its viewport or its frame;
// - kShowsDisabledLook: false for controls that never enter the Disabled state;
// - kAccessibleRole: the role assistive technology hears, where Qt's interface does not fit.
class VTLQTLIB_EXPORT VTLQControlBaseImpl : public QObject {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    enum ForwardedEvent : unsigned {
        ForwardPress = 1u << 0,
        ForwardRelease = 1u << 1,
        ForwardEnter = 1u << 2,
        ForwardLeave = 1u << 3,
        ForwardMove = 1u << 4,
        ForwardDoubleClick = 1u << 5,
        ForwardMouse = 0x3fu,
        ForwardFocusIn = 1u << 6,
        ForwardFocusOut = 1u << 7,
        ForwardKeyPress = 1u << 8,
        ForwardWheel = 1u << 9,
        ForwardResize = 1u << 10,
    };
    static constexpr unsigned kForwardedEvents = 0;
    static constexpr unsigned kSuppressedQtEvents = 0;
    static constexpr bool kImplHandlesFirst = false;
    static constexpr bool kImplMayTakeKeyPress = false;
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::Skin;
    static constexpr VTLQPaintTarget kPaintTarget = VTLQPaintTarget::Viewport;
    static constexpr bool kShowsDisabledLook = true;
    // The role for assistive technology, for controls whose Qt base class Qt's own interfaces
    // do not describe; NoRole keeps Qt's interface for the base class.
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::NoRole;

    explicit VTLQControlBaseImpl(QWidget* owner);
    ~VTLQControlBaseImpl() override;

    // Follows the widget's enabled state into Disabled and back, then paints the skin.
    virtual void onPaint(QWidget* target, QPaintEvent* event);
    // Paints the skin over all of `target` in the current state.
    void paintSkin(QWidget* target);
    // Shows keyboard focus over all of `target`: the style sheet's image style "focus", else a
    // 2-pixel frame in the colour of its font style "focus", else in the palette's highlight.
    void paintFocusOutline(QWidget* target);
    // Focus that came from Tab, Backtab or a shortcut.
    static bool isKeyboardReason(Qt::FocusReason reason);
    // Focus that leaves for a popup or another window and comes back from it: it keeps the
    // look it had, focus frame or not.
    static bool isReturnReason(Qt::FocusReason reason);
    virtual void draw(QPainter* painter, const QRect& rect);
    virtual void onChildrenLoaded();
    virtual void onMousePress(QMouseEvent* event);
    virtual void onMouseRelease(QMouseEvent* event);
    virtual void onEnter(VTLQEnterEvent* event);
    virtual void onLeave(QEvent* event);
    virtual void onMouseMove(QMouseEvent* event);
    virtual void onMouseDoubleClick(QMouseEvent* event);
    virtual void onFocusIn(QFocusEvent* event);
    virtual void onFocusOut(QFocusEvent* event);
    virtual void onKeyPress(QKeyEvent* event);
    // Handles a key press that neither the Qt handler nor onKeyPress must see; false leaves
    // it to them. Asked only when the Impl declares kImplMayTakeKeyPress.
    virtual bool takeKeyPress(QKeyEvent* event);
    virtual void onWheel(QWheelEvent* event);
    virtual void onResize(QResizeEvent* event);
    // Shows the control in `state` until its events change it again (previews of a look).
    // Controls whose parts keep their own mouse states show it on those parts.
    virtual void previewState(int state);

    // The image style painted over the whole control beneath all else, if it has one.
    virtual const VTLQImageStyle* backgroundStyle() const;
    // Tells Qt that `target` paints every pixel of itself while its background covers it
    // opaquely: Qt then leaves what lies beneath it unpainted. True when that changed.
    bool updateOpaquePainting(QWidget* target) const;

    // The type's own keys: by default "attr" into `properties`, the "style" entries through
    // styleSlots(), then "attr" through attributes(), then elementRead().
    virtual bool readElement(const Json::Value& element);
    // The control's "style" slots; the records they name belong to this object.
    virtual VTLQStyleSlotTable styleSlots();
    // The control's "attr" keys in the order it applies them.
    virtual VTLQKeyTable attributes();

    // What assistive technology is told about the control. The caption is the text it shows
    // as its own (a button's text, a group box's title, an editor's tip); empty when it shows
    // none. The name is the caption, else the tooltip.
    virtual QString caption() const;
    QString accessibleName() const;
    // Adds what the control's own interface (a role of its own) tells beyond the widget's state.
    virtual void addAccessibleState(QAccessible::State& state) const;
    // The parts that the control's own interface gives as its children; none by default.
    virtual std::vector<VTLQAccessibleItem> accessibleItems() const;
    // Tells assistive technology that the part `index` of accessibleItems became current.
    void announceCurrentItem(int index) const;
    // Gives a control that Qt's interface serves its name; run when the element has been read.
    void nameForAssistiveTechnology();

    // Records every member of the element's "attr" for `properties`; false for a null element.
    bool loadProperties(const Json::Value& element);
    // The members recorded by loadProperties, classified when first asked for.
    const std::map<std::string, VTLQPropertyValue>& properties();

    int state = Normal;
    bool keyboardFocus = false;                             // the control's focus came from the keyboard
    QAccessible::Role accessibleRole = QAccessible::NoRole; // the Impl's kAccessibleRole
    QWidget* widget;

protected:
    // Runs at the end of the default readElement.
    virtual void elementRead();
    void setState(int newState);

private:
    void classifyRecordedAttributes();

    std::map<std::string, VTLQPropertyValue> m_properties;
    std::unique_ptr<Json::Value> m_recordedAttributes; // "attr" not classified yet
};

// The Impl layer with the owning widget's type, over `Base`: the plain base, or an Impl
// layer shared by several controls (item views, editors, charts).
template <class Owner, class Base = VTLQControlBaseImpl>
class VTLQControlImpl : public Base {
public:
    using Base::Base;

    Owner* owner() const { return static_cast<Owner*>(this->widget); }
};

} // namespace VTLQtLib
