#pragma once

#include <QWidget>

#include <memory>

namespace VTLQtLib {

class VTLQWindowImpl;

// The library's top-level window: no system frame; moved by its caption strip, resized
// from its borders when allowed, maximised by a double click in the caption. Resizing it
// re-places its child controls.
class VTLQWindow : public QWidget {
    Q_OBJECT
public:
    explicit VTLQWindow(QWidget* parent = nullptr);
    ~VTLQWindow() override;

    void setDragEnabled(bool enabled);
    void setResizeEnabled(bool enabled);
    void setMinimumResizeHeight(int height);
    void setMinimumResizeWidth(int width);
    void setOnlyDragCaption(bool only);

    VTLQWindowImpl* impl() const { return m_impl.get(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<VTLQWindowImpl> m_impl;
};

} // namespace VTLQtLib
