#pragma once

#include <QWidget>

#include <memory>
#include <string>

namespace VTLQtLib {
class VTLQControlBaseImpl;
}

namespace VTLQtTools {

// A control of a registered type built, with no element read, for what its tables say.
class ControlSample {
public:
    explicit ControlSample(const std::string& type);

    // Null for a type that is not registered or builds no skinned control.
    QWidget* widget() const { return m_impl ? m_widget.get() : nullptr; }
    VTLQtLib::VTLQControlBaseImpl* impl() const { return m_impl; }

private:
    std::unique_ptr<QWidget> m_widget;
    VTLQtLib::VTLQControlBaseImpl* m_impl = nullptr;
};

} // namespace VTLQtTools
