#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQItemViewImpl.h"

#include <QListWidget>

namespace VTLQtLib {

// A list of text items, painted from the item-view skin; the item under the pointer shows
// hover even when it is selected.
class VTLQTLIB_EXPORT VTLQListImpl : public VTLQControlImpl<QListWidget, VTLQItemViewImpl> {
public:
    explicit VTLQListImpl(QWidget* owner);

    VTLQKeyTable attributes() override;
    void onChildrenLoaded() override;
};

class VTLQTLIB_EXPORT VTLQList : public VTLQControl<QListWidget, VTLQListImpl> {
    Q_OBJECT
public:
    explicit VTLQList(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtlist"); }
};

} // namespace VTLQtLib
