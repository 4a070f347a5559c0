#pragma once

#include <QWidget>

namespace VTLQtLib {

struct VTLQImageStyle;

// The square between a view's two scroll bars, painted with the view's background style.
class VTLQCornerWidget : public QWidget {
public:
    VTLQCornerWidget(const VTLQImageStyle* style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const VTLQImageStyle* m_style;
};

} // namespace VTLQtLib
