#pragma once

#include <VTLQtLib/VTLQControlBaseImpl.h>

namespace VTLQtLib {

// The background skin behind a chart or map control: one image style from "style" slot 0.
class VTLQBackgroundSkinImpl : public VTLQControlBaseImpl {
public:
    explicit VTLQBackgroundSkinImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    void draw(QPainter* painter, const QRect& rect) override;

    VTLQImageStyle imageStyle;
};

} // namespace VTLQtLib
