#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQKeyTable.h"

#include <QObject>
#include <QSize>

#include <array>
#include <memory>

namespace Json {
class Value;
}
class QWidget;

namespace VTLQtLib {

// When a widget's child controls were last laid out: at which size of the widget, over which
// children, with which layouts. Qt delivers a resize event to every widget of a built tree
// when it is first shown; with the record, those that change nothing lay nothing out again.
class VTLQTLIB_EXPORT VTLQChildLayoutRecord {
public:
    // applyLayoutToChildren(widget), recorded.
    void layOutChildren(QWidget* widget);
    // Records that the child controls of `widget` were just laid out, one by one.
    void recordLaidOut(const QWidget* widget);
    // True when the child controls of `widget` were laid out at its present size, and neither
    // its children nor their layouts changed since.
    bool isCurrent(const QWidget* widget) const;

private:
    static quint64 childLayoutsKey(const QWidget* widget);

    QSize m_size;
    QObjectList m_children;
    quint64 m_layouts = 0;
};

// The layout record every control embeds, and the reader of the element keys common to
// all controls.
class VTLQTLIB_EXPORT VTLQControlBase {
public:
    enum LayoutKind { NoLayout = -1, AnchorLayout = 0, MarginLayout = 1, ManualLayout = 2, FixedLayout = 3 };

    explicit VTLQControlBase(QWidget* widget);
    virtual ~VTLQControlBase() = default;

    // The keys of an element, with those that the loader and the control's Impl read; and the
    // members of its "layout" object.
    static const VTLQKeyTable& elementKeys();
    static const VTLQKeyTable& layoutKeys();

    // Members of an element, in the order of elementKeys().
    using ElementMembers = std::array<const Json::Value*, 13>;
    // Members of an element that the loader and the Impls read by name.
    enum ReadMember { TypeMember, AttrMember, StyleMember, ChildMember };
    // The member of `element`, or null: taken from a VTLQElementReading of the element where
    // one lives, else looked for now.
    static const Json::Value* elementMember(const Json::Value& element, ReadMember member);

    // "name", "tooltip", "visibility", "enable" and "layout" (or "x", "y", "w", "h").
    virtual void readCommonAttributes(const Json::Value& element);
    void readLayout(const Json::Value& element);
    // Places the control in its parent by its layout kind, then every descendant control.
    void applyLayout();

    // Sets the kind and its first `count` parameters.
    void setLayout(int kind, const int* params, int count);
    // Kind 3 geometry, applied at once without visiting children.
    void applyFixedGeometry();

    int layoutKind = NoLayout;
    // Kind 0: hor, ver, wType, hType, x, y, wOrR, hOrB; kinds 1 and 3: x, y, r or w, b or h.
    int params[8] = {};
    QWidget* widget;
    VTLQChildLayoutRecord childLayoutRecord;

private:
    // Members of an element's "layout", in the order of its key table.
    using LayoutMembers = std::array<const Json::Value*, 9>;
    void readLayout(const ElementMembers& element, const LayoutMembers& layout);
    void readAnchorLayout(const ElementMembers& element, const LayoutMembers& layout);
    void applyAnchorLayout(int parentWidth, int parentHeight);
};

// While one lives, the members of `element` are found in one walk over them, and every read of
// the element's keys by the loader, the control and its Impl takes them from it instead of
// looking each one up by name. Readings nest: a control may read elements while it is read.
class VTLQTLIB_EXPORT VTLQElementReading {
public:
    explicit VTLQElementReading(const Json::Value& element);
    // A reading of an element that its owner drops once it is read: a control keeps its "attr"
    // by taking it over when the reading ends, not by copying it (see handOverAttr).
    enum Dropped { DroppedAfterReading };
    VTLQElementReading(Json::Value& element, Dropped);
    ~VTLQElementReading();
    VTLQElementReading(const VTLQElementReading&) = delete;
    VTLQElementReading& operator=(const VTLQElementReading&) = delete;

    // The members named by the rows of VTLQControlBase::elementKeys().
    const VTLQControlBase::ElementMembers& members() const { return m_members; }
    // The innermost living reading of `element`, or null.
    static const VTLQElementReading* of(const Json::Value& element);
    // Where a reading of `element` lives whose owner drops it, and no other keeper took its
    // "attr" object over: it is moved into `*keeper` when that reading ends, and true. Else
    // false: the caller copies it.
    static bool handOverAttr(const Json::Value& element, std::unique_ptr<Json::Value>* keeper);

private:
    const Json::Value& m_element;
    VTLQControlBase::ElementMembers m_members;
    VTLQElementReading* m_outer;
    Json::Value* m_droppedAttr = nullptr; // the "attr" object of a dropped element
    std::unique_ptr<Json::Value>* m_attrKeeper = nullptr;
};

// Calls applyLayout on every direct child of `widget` that is a control.
VTLQTLIB_EXPORT void applyLayoutToChildren(QWidget* widget);

} // namespace VTLQtLib
