#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QWidget>

#include <memory>

namespace VTLQtLib {

class VTLQWindowImpl;

// The library's top-level window: no system frame; moved by its caption strip, resized
// from its borders when allowed, maximised by a double click in the caption. Resizing it
// re-places its child controls.
class VTLQTLIB_EXPORT VTLQWindow : public QWidget {
    Q_OBJECT
public:
    explicit VTLQWindow(QWidget* parent = nullptr);
    ~VTLQWindow() override;

    void setDragEnabled(bool enabled);
    void setResizeEnabled(bool enabled);
    void setMinimumResizeHeight(int height);
    void setMinimumResizeWidth(int width);
    // The least size a resize from the borders leaves.
    QSize minimumResizeSize() const;
    void setOnlyDragCaption(bool only);
    // Height of the caption strip that drags and double-click maximises (40 by default).
    void setCaptionHeight(int height);

    // A window larger than its screen's available area shrinks to it, its minimum and maximum
    // sizes with it, and a placed window is moved back onto that area. For programs to call
    // before the first show; rendering tools keep the described size.
    void fitIntoScreen();

    VTLQWindowImpl* impl() const { return m_impl.get(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's size is always fixed, so the platform cannot maximise it: the window
    // takes the screen's available area itself, and gives it back on restore.
    void followWindowState();

    std::unique_ptr<VTLQWindowImpl> m_impl;
    QRect m_restoreGeometry;
};

} // namespace VTLQtLib
