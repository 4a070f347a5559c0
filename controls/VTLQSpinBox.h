#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QSpinBox>

namespace VTLQtLib {

// The toolkit's spin box, no keys beyond the common ones. Two optional styles cover its step
// buttons for skins where the toolkit's do not fit: slot 1 paints both buttons, slot 2 gives
// the colour of their arrows; without them the toolkit's buttons show as they are.
class VTLQTLIB_EXPORT VTLQSpinBoxImpl : public VTLQControlImpl<QSpinBox> {
public:
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::ToolkitThenSkin;

    explicit VTLQSpinBoxImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    void draw(QPainter* painter, const QRect& rect) override;

    VTLQImageStyle buttonStyle;
    VTLQFontStyle arrowStyle;

private:
    // The step button `part` (up or down) and whether it can step now.
    void drawButton(QPainter* painter, int part, bool enabled, Qt::ArrowType arrow) const;
};

class VTLQTLIB_EXPORT VTLQSpinBox : public VTLQControl<QSpinBox, VTLQSpinBoxImpl> {
    Q_OBJECT
public:
    explicit VTLQSpinBox(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtspinbox"); }
};

} // namespace VTLQtLib
