/*
 * Declares the group box skin, whose accessible role is grouping and whose fields hold the title,
 * its font, the frame colour, showText and the bottom inset. It also declares the QWidget control
 * built on it, with type name "qtgroupbox".
 */
#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// A frame with a title interrupting its top line.
class VTLQTLIB_EXPORT VTLQGroupBoxImpl : public VTLQControlBaseImpl {
public:
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Grouping;

    explicit VTLQGroupBoxImpl(QWidget* owner);

    bool readElement(const Json::Value& element) override;
    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    QString caption() const override;

    bool showText = true;
    QString title;
    VTLQFontStyle titleFont;
    // Black until a "color" attribute is read.
    QColor frameColour{0, 0, 0};
    // 1 lifts the bottom line one pixel above the bottom edge; a false "size" sets 0.
    int bottomInset = 1;
};

class VTLQTLIB_EXPORT VTLQGroupBox : public VTLQControl<QWidget, VTLQGroupBoxImpl> {
    Q_OBJECT
public:
    explicit VTLQGroupBox(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtgroupbox"); }
};

} // namespace VTLQtLib
