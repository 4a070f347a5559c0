#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QLabel>
#include <QTextDocument>

namespace VTLQtLib {

// Multi-line text wrapped to the control's width, with a mouse-selected highlight.
class VTLQLabelEx;

class VTLQTLIB_EXPORT VTLQLabelExImpl : public VTLQControlImpl<VTLQLabelEx> {
public:
    // A line of a block's layout and a cursor position in the document; -1: no position.
    struct TextPosition {
        int block = -1;
        int line = -1;
        int cursor = -1;
        bool isSet() const { return block != -1 && line != -1 && cursor != -1; }
        bool operator==(const TextPosition& other) const
        {
            return block == other.block && line == other.line && cursor == other.cursor;
        }
    };

    // Mouse buttons and moves go to the Impl alone, without the toolkit's handling.
    static constexpr unsigned kForwardedEvents = ForwardPress | ForwardRelease | ForwardMove | ForwardDoubleClick;
    static constexpr unsigned kSuppressedQtEvents = kForwardedEvents;

    explicit VTLQLabelExImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    QString caption() const override;
    void onMousePress(QMouseEvent* event) override;
    void onMouseRelease(QMouseEvent* event) override;
    void onMouseMove(QMouseEvent* event) override;
    void onMouseDoubleClick(QMouseEvent* event) override;

    // The position under `point`, in control coordinates.
    TextPosition hitTest(const QPointF& point) const;

    VTLQFontStyle fontStyle;
    QTextDocument document;
    TextPosition selectionStart;
    TextPosition selectionEnd;

protected:
    void elementRead() override;

private:
    void drawHighlight(QPainter* painter) const;
    // True while the label allows text interaction: only then does the mouse select.
    bool interactive() const;
};

class VTLQTLIB_EXPORT VTLQLabelEx : public VTLQControl<QLabel, VTLQLabelExImpl> {
    Q_OBJECT
public:
    explicit VTLQLabelEx(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtlabelex"); }
};

} // namespace VTLQtLib
