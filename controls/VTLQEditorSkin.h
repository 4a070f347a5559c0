#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControlBaseImpl.h"

#include <QMargins>

#include <optional>

namespace VTLQtLib {

// The skin that line edits and text edits share: a background and a text style per state,
// where the pressed state means that the editor has the keyboard focus, and a tip drawn
// while the editor is empty. The toolkit draws the edited text over the skin in the text
// style of the current state.
class VTLQTLIB_EXPORT VTLQEditorSkinImpl : public VTLQControlBaseImpl {
public:
    static constexpr int Focused = Pressed;

    static constexpr unsigned kForwardedEvents = ForwardEnter | ForwardLeave | ForwardFocusIn | ForwardFocusOut;
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::SkinThenToolkit;

    explicit VTLQEditorSkinImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    // The skin, then the text style of the state the skin was painted in.
    void onPaint(QWidget* target, QPaintEvent* event) override;
    void draw(QPainter* painter, const QRect& rect) override;
    // The tip: the typed text is the editor's value, not its name.
    QString caption() const override;
    void onChildrenLoaded() override;
    void onEnter(VTLQEnterEvent* event) override;
    void onLeave(QEvent* event) override;
    void onFocusIn(QFocusEvent* event) override;
    void onFocusOut(QFocusEvent* event) override;

    // Repaints the whole editor when the tip may have appeared or gone with the text.
    void textChanged();
    // `keys` followed by the "attr" keys of the margins around the text.
    VTLQKeyTable withMarginAttributes(VTLQKeyTable keys);
    // The margins read; 0 where "attr" did not give one.
    QMargins margins() const;

    QString tip;
    VTLQFontStyle tipStyle;
    std::array<VTLQImageStyle, 4> backgrounds;
    std::array<VTLQFontStyle, 4> textStyles;
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;

protected:
    // True while the editor holds no text.
    virtual bool isEmpty() const = 0;

private:
    // Gives the widget the style's colour, pixel size and family, unless it has them
    // already: a new palette or font schedules a paint.
    void applyTextStyle(const VTLQFontStyle& style);

    struct AppliedText {
        QColor colour;
        int size;
        QString family;
        bool operator==(const AppliedText& other) const;
    };
    std::optional<AppliedText> m_appliedText;
};

} // namespace VTLQtLib
