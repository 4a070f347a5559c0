#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QObject>
#include <QString>

namespace Json {
class Value;
}

namespace VTLQtLib {

class VTLQControlBase;
class VTLQControlBaseImpl;

// What every skinned control offers the loader and the containers.
class VTLQTLIB_EXPORT IVTLQControlBase {
public:
    virtual ~IVTLQControlBase() = default;

    virtual VTLQControlBase* controlBase() = 0;
    // Common keys, then the type's own "attr", "style" and sub-objects.
    virtual bool loadElement(const Json::Value& element) = 0;
    virtual void setMarginLayout(const int params[4]) = 0; // x, y, r, b
    virtual void setManualLayout(const int params[6]) = 0;
    virtual void setFixedLayout(const int params[4]) = 0;  // x, y, w, h; applied at once
    virtual void setAnchorLayout(const int params[8]) = 0; // hor, ver, wType, hType, x, y, wOrR, hOrB
    virtual void layoutParams(int*& out) = 0;
    virtual int layoutKind() = 0;
    // The control's primary registry name.
    virtual QString typeName() = 0;
    virtual VTLQControlBaseImpl* impl() = 0;
    // Runs once the element's children were built.
    virtual void childrenLoaded() = 0;
};

// The control interface of `object`, or null when it is no control.
VTLQTLIB_EXPORT IVTLQControlBase* controlOf(QObject* object);

} // namespace VTLQtLib

// Lets qobject_cast find the interface through qt_metacast, which VTLQControl answers.
Q_DECLARE_INTERFACE(VTLQtLib::IVTLQControlBase, "Panoptra.VTLQtLib.IVTLQControlBase/1.0")
