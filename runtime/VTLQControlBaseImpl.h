#pragma once

#include "VTLQStyles.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

class QPainter;
class QPaintEvent;
class QMouseEvent;
class QEvent;
class QWidget;
namespace Json {
class Value;
}

namespace VTLQtLib {

// One member of an element's "attr" object as loadProperties classified it.
struct VTLQPropertyValue {
    enum Kind { Bool, String, Int, UInt, Double, StringList };
    Kind kind = Bool;
    QVariant value; // bool, QString, int, uint, double or QStringList
    int count = 0;  // number of strings of a string list
};

// One row of a control's "style" slot table: which record(s) a slot number fills.
struct VTLQStyleSlot {
    enum Span {
        Single,  // the slot fills one record
        Group,   // the slot fills all `count` records; slot + k fills record k alone
        AnySlot, // every slot number fills the record
    };
    int slot;
    Span span;
    int count;
    VTLQImageStyle* images; // the image record(s) filled, or null
    VTLQFontStyle* fonts;   // the font record(s) filled, or null

    static VTLQStyleSlot single(int slot, VTLQImageStyle& style) { return {slot, Single, 1, &style, nullptr}; }
    static VTLQStyleSlot single(int slot, VTLQFontStyle& style) { return {slot, Single, 1, nullptr, &style}; }
    template <std::size_t N> static VTLQStyleSlot group(int slot, std::array<VTLQImageStyle, N>& styles)
    {
        return {slot, Group, int(N), styles.data(), nullptr};
    }
    template <std::size_t N> static VTLQStyleSlot group(int slot, std::array<VTLQFontStyle, N>& styles)
    {
        return {slot, Group, int(N), nullptr, styles.data()};
    }
    static VTLQStyleSlot any(VTLQImageStyle& style) { return {0, AnySlot, 1, &style, nullptr}; }
};

// One entry [style name, not interpreted, slot] of a "style" array; false when malformed.
bool readStyleEntry(const Json::Value& entry, QString& name, int& slot);

// The part of a control that holds its skin state, paints it and follows the mouse.
class VTLQControlBaseImpl : public QObject {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // Which Qt events the control forwards to its implementation object.
    enum ForwardedEvent : unsigned {
        ForwardPress = 1u << 0,
        ForwardRelease = 1u << 1,
        ForwardEnter = 1u << 2,
        ForwardLeave = 1u << 3,
        ForwardMove = 1u << 4,
        ForwardDoubleClick = 1u << 5,
        ForwardMouse = 0x3fu,
    };
    static constexpr unsigned kForwardedEvents = ForwardMouse;
    // True: the Impl sees a forwarded event before the Qt handler does.
    static constexpr bool kImplHandlesFirst = false;
    // True: the Qt base class paints the control instead of onPaint.
    static constexpr bool kPaintedByQt = false;

    explicit VTLQControlBaseImpl(QWidget* owner);
    ~VTLQControlBaseImpl() override;

    virtual void onPaint(QWidget* widget, QPaintEvent* event);
    virtual void draw(QPainter* painter, const QRect& rect);
    virtual void onChildrenLoaded();
    virtual void onMousePress(QMouseEvent* event);
    virtual void onMouseRelease(QMouseEvent* event);
    virtual void onEnter(QEvent* event);
    virtual void onLeave(QEvent* event);
    virtual void onMouseMove(QMouseEvent* event);
    virtual void onMouseDoubleClick(QMouseEvent* event);
    // The type's own keys ("attr", "style", sub-objects); the base records "attr".
    virtual bool readElement(const Json::Value& element);

    // Records every member of the element's "attr" for `properties`; false for a null element.
    bool loadProperties(const Json::Value& element);
    // The members recorded by loadProperties, classified when first asked for.
    const std::map<std::string, VTLQPropertyValue>& properties();
    // Applies the element's "style" entries [name, unused, slot] in order through `table`.
    void readStyles(const Json::Value& element, std::initializer_list<VTLQStyleSlot> table) const;

    int state = Normal;
    QWidget* widget;

protected:
    void setState(int newState);

private:
    void classifyRecordedAttributes();

    std::map<std::string, VTLQPropertyValue> m_properties;
    std::unique_ptr<Json::Value> m_recordedAttributes; // "attr" not classified yet
};

} // namespace VTLQtLib
