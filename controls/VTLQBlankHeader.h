#pragma once

#include <QHeaderView>

namespace VTLQtLib {

// A header that shows nothing, even when an application unhides it.
class VTLQBlankHeader : public QHeaderView {
public:
    VTLQBlankHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace VTLQtLib
