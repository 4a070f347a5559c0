#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <map>
#include <string>
#include <string_view>

class QWidget;
namespace Json {
class Value;
}

namespace VTLQtLib {

class IVTLQControlBase;

// Allocates a new control with no parent.
using ControlCreator = QWidget* (*)();
// The control interface of a widget that a creator made; null when it is no control.
using ControlInterface = IVTLQControlBase* (*)(QWidget* widget);

// A control as the registry knows it: its creator and, when the class is known, how to
// reach its control interface without a cast at run time.
struct VTLQTLIB_EXPORT VTLQControlType {
    ControlCreator create = nullptr;
    ControlInterface controlInterface = nullptr;
};

// A widget made by the registry and its control interface (null when it is no control).
struct VTLQTLIB_EXPORT VTLQCreatedControl {
    QWidget* widget = nullptr;
    IVTLQControlBase* control = nullptr;
};

// Maps the type names of window descriptions to control creators.
class VTLQTLIB_EXPORT VTLQControlRegistry {
public:
    static VTLQControlRegistry& instance();

    // Inserts or replaces `name`; a null name or creator changes nothing.
    void registerType(const char* name, ControlCreator creator);
    void registerType(const char* name, const VTLQControlType& type);
    // A new control of `typeName`, parented to `parent`, that has read `element`; null for
    // an unregistered type.
    QWidget* createControl(const char* typeName, const Json::Value& element, QWidget* parent) const;
    // The same, with the control interface of the new widget.
    VTLQCreatedControl create(std::string_view typeName, const Json::Value& element, QWidget* parent) const;
    bool isRegistered(const char* name) const;
    const std::map<std::string, VTLQControlType, std::less<>>& types() const { return m_types; }

private:
    std::map<std::string, VTLQControlType, std::less<>> m_types;
};

// The creator for control class T.
template <class T>
QWidget* createControlOf()
{
    return new T(nullptr);
}

// The control interface of a widget that createControlOf<T> made.
template <class T>
IVTLQControlBase* controlInterfaceOf(QWidget* widget)
{
    return static_cast<T*>(widget);
}

// Creator and interface of control class T, for registerType.
template <class T>
constexpr VTLQControlType controlTypeOf()
{
    return {createControlOf<T>, controlInterfaceOf<T>};
}

} // namespace VTLQtLib
