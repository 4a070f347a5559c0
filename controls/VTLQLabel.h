#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QLabel>

namespace VTLQtLib {

// A Qt label whose font, colour and alignment come from one font style, and whose text
// is elided to the control's width on every resize.
class VTLQTLIB_EXPORT VTLQLabelImpl : public VTLQControlImpl<QLabel> {
public:
    static constexpr unsigned kForwardedEvents = ForwardResize;
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::Toolkit;

    explicit VTLQLabelImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    // The text as the label shows it; the toolkit paints the label itself, this serves
    // where the label is drawn rather than shown (an item template).
    void draw(QPainter* painter, const QRect& rect) override;
    // The full text, also while the label shows it elided.
    QString caption() const override;
    // Font, palette and alignment of the label from fontStyle.
    void applyFontStyle();
    // Shows the full text elided to the label's width.
    void elide();
    void onResize(QResizeEvent* event) override;

    VTLQFontStyle fontStyle;
    QString fullText = QStringLiteral("label");

protected:
    void elementRead() override;
};

class VTLQTLIB_EXPORT VTLQLabel : public VTLQControl<QLabel, VTLQLabelImpl> {
    Q_OBJECT
public:
    explicit VTLQLabel(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtlabel"); }
};

} // namespace VTLQtLib
