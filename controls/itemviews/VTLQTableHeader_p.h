#pragma once

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QHeaderView>

namespace VTLQtLib {

class VTLQTableHeader;
class VTLQTableViewImpl;

// A table header painted from the table's header skin: the background, every section, its
// title and, in the first horizontal section when the table shows marks, a check mark that
// a press flips before the toolkit handles the press.
class VTLQTableHeaderImpl : public VTLQControlImpl<VTLQTableHeader> {
public:
    static constexpr unsigned kForwardedEvents = ForwardPress;
    static constexpr bool kImplHandlesFirst = true;
    static constexpr bool kShowsDisabledLook = false;

    using VTLQControlImpl::VTLQControlImpl;
    void draw(QPainter* painter, const QRect& rect) override;
    void onMousePress(QMouseEvent* event) override;

    VTLQTableViewImpl* table = nullptr; // the table's skin, which outlives its headers

private:
    QRect sectionRect(int section) const;
    bool showsCheck() const;
    void drawSection(QPainter* painter, int section) const;
};

class VTLQTableHeader : public VTLQControl<QHeaderView, VTLQTableHeaderImpl> {
    Q_OBJECT
public:
    VTLQTableHeader(VTLQTableViewImpl* table, Qt::Orientation orientation, QWidget* parent);
    QString typeName() override { return QStringLiteral("tableheader"); }
};

} // namespace VTLQtLib
