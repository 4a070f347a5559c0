#pragma once

#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"

#include <QPoint>
#include <QSize>

namespace VTLQtLib {

// The frameless window's behaviour: caption drag, border resizing, double-click maximise.
class VTLQWindowImpl : public VTLQControlBaseImpl {
    Q_OBJECT
public:
    enum Region {
        NoRegion = -1,
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        BottomRight = 4,
        TopRight = 5,
        TopLeft = 6,
        BottomLeft = 7,
    };

    explicit VTLQWindowImpl(QWidget* owner);

    // The border region at `pos` in a window of `size`, or NoRegion inside it.
    static int regionAt(const QPoint& pos, const QSize& size, int borderWidth);
    // The resize cursor for `pos`, or -1 inside the window.
    static int cursorShapeAt(const QPoint& pos, const QSize& size, int borderWidth);

    void onMousePress(QMouseEvent* event) override;
    void onMouseRelease(QMouseEvent* event) override;
    void onMouseDoubleClick(QMouseEvent* event) override;
    // True when a single-edge resize step ended the move handling.
    bool handleMouseMove(QMouseEvent* event);

    int resizeRegion = NoRegion;
    // When the window last placed its child controls.
    VTLQChildLayoutRecord childLayoutRecord;
    bool resizable = false;
    bool draggable = true;
    int borderWidth = 4;
    bool captionDrag = false;
    bool cursorChanged = false;
    QPoint lastGlobalPos;
    int minWidth = 400;
    int minHeight = 400;
    bool onlyDragCaption = false;
    int captionHeight = 40;
    bool doubleClickMaximise = true;

private:
    void updateHoverCursor(const QPoint& pos);
    bool resizeStep(const QPoint& globalPos);
    bool widenFromRight(int dx);
    bool widenFromLeft(int dx, int& x);
    bool heightenFromBottom(int dy);
    bool heightenFromTop(int dy, int& y);
};

} // namespace VTLQtLib
