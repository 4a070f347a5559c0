#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QSpinBox>

namespace VTLQtLib {

// The toolkit's spin box as it is: no skin, no keys beyond the common ones.
class VTLQTLIB_EXPORT VTLQSpinBoxImpl : public VTLQControlBaseImpl {
public:
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::Toolkit;

    using VTLQControlBaseImpl::VTLQControlBaseImpl;
};

class VTLQTLIB_EXPORT VTLQSpinBox : public VTLQControl<QSpinBox, VTLQSpinBoxImpl> {
    Q_OBJECT
public:
    explicit VTLQSpinBox(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtspinbox"); }
};

} // namespace VTLQtLib
