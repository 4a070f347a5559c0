#pragma once

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QHeaderView>

namespace VTLQtLib {

// Paints nothing and takes no mouse states: the header stays blank even when an application
// unhides it.
class VTLQBlankHeaderImpl : public VTLQControlBaseImpl {
public:
    static constexpr bool kShowsDisabledLook = false;
    using VTLQControlBaseImpl::VTLQControlBaseImpl;
};

class VTLQBlankHeader : public VTLQControl<QHeaderView, VTLQBlankHeaderImpl> {
    Q_OBJECT
public:
    VTLQBlankHeader(Qt::Orientation orientation, QWidget* parent);
    QString typeName() override { return QStringLiteral("blankheader"); }
};

} // namespace VTLQtLib
