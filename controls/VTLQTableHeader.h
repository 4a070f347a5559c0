#pragma once

#include <QHeaderView>

namespace VTLQtLib {

class VTLQTableViewImpl;

// A table header painted from the table's header skin: the background, every section, its
// title and, in the first horizontal section when the table shows marks, a check mark that
// a press flips.
class VTLQTableHeader : public QHeaderView {
public:
    VTLQTableHeader(VTLQTableViewImpl* impl, Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect sectionRect(int section) const;
    bool showsCheck() const;

    VTLQTableViewImpl* m_impl;
};

} // namespace VTLQtLib
