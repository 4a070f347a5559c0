#pragma once

#include <map>
#include <string>

class QWidget;
namespace Json {
class Value;
}

namespace VTLQtLib {

// Allocates a new control with no parent.
using ControlCreator = QWidget* (*)();

// Maps the type names of window descriptions to control creators.
class VTLQControlRegistry {
public:
    static VTLQControlRegistry& instance();

    // Inserts or replaces `name`; a null name or creator changes nothing.
    void registerType(const char* name, ControlCreator creator);
    // A new control of `typeName`, parented to `parent`, that has read `element`; null for
    // an unregistered type.
    QWidget* createControl(const char* typeName, const Json::Value& element, QWidget* parent) const;
    bool isRegistered(const char* name) const;
    const std::map<std::string, ControlCreator>& types() const { return m_creators; }

private:
    std::map<std::string, ControlCreator> m_creators;
};

// The creator for control class T.
template <class T>
QWidget* createControlOf()
{
    return new T(nullptr);
}

} // namespace VTLQtLib
