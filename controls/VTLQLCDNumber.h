#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QColor>
#include <QLCDNumber>

namespace VTLQtLib {

class VTLQLCDNumber;

// A skinned background under the toolkit's seven-segment digits.
class VTLQTLIB_EXPORT VTLQLCDNumberImpl : public VTLQControlImpl<VTLQLCDNumber> {
public:
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::SkinThenToolkit;

    explicit VTLQLCDNumberImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    // Paints the background and gives the digits their colour in the active colour group.
    void draw(QPainter* painter, const QRect& rect) override;

    QColor digitColour; // invalid until the description gives one
    VTLQImageStyle background;
};

class VTLQTLIB_EXPORT VTLQLCDNumber : public VTLQControl<QLCDNumber, VTLQLCDNumberImpl> {
    Q_OBJECT
public:
    explicit VTLQLCDNumber(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtlcdnumber"); }
};

} // namespace VTLQtLib
