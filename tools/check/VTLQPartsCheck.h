#pragma once

#include <QSize>
#include <QString>

#include <type_traits>

class QWidget;
namespace Json {
class Value;
}
namespace VTLQtLib {
class VTLQControlBaseImpl;
}

namespace VTLQtTools {

class CheckReport;

// A control built from its element and placed where its layout puts it at the window's
// described size.
struct PlacedControl {
    const Json::Value& element;
    QString path;
    QWidget* widget;
    VTLQtLib::VTLQControlBaseImpl* impl;
    QSize size; // invalid when it depends on a size the description does not give

    int width() const { return size.width(); }
    int height() const { return size.height(); }
};

// True when `impl` is an `Impl`.
template <class Impl>
bool isA(const VTLQtLib::VTLQControlBaseImpl* impl)
{
    return dynamic_cast<const Impl*>(impl) != nullptr;
}

// Reports the parts of a control that its geometry makes vanish or cuts: a slider's knob
// that cannot move or a groove along the short side, a switch's knob that cannot slide or
// is cut, items of negative height or higher than their view, tabs beyond the strip, and
// LCD texts the display cannot draw or fit.
void checkParts(const PlacedControl& control, CheckReport& report);

} // namespace VTLQtTools
