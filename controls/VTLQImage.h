/*
 * Declares the picture skin, which is not drawn with a disabled look and is reported to
 * accessibility as a graphic. It also declares the QWidget control built on it, with type name
 * "qtpicture".
 */
#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// A picture from the resource manager, stretched over the control or centred.
class VTLQTLIB_EXPORT VTLQImageImpl : public VTLQControlBaseImpl {
public:
    static constexpr bool kShowsDisabledLook = false;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Graphic;

    explicit VTLQImageImpl(QWidget* owner);

    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;

    // True stretches the image over the control; false draws it at its logical size.
    bool fill = true;
    // Alignment codes for alignedPosition; the attribute table does not set them.
    int hor = 1;
    int ver = 1;
    QString path;
};

class VTLQTLIB_EXPORT VTLQImage : public VTLQControl<QWidget, VTLQImageImpl> {
    Q_OBJECT
public:
    explicit VTLQImage(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtpicture"); }
};

} // namespace VTLQtLib
