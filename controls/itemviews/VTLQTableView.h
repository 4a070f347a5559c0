#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQItemViewImpl.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace VTLQtLib {

class VTLQCheckBox;

// The table's skin: cells by item state (the row under the pointer shows hover), skinned
// header sections, and an optional check-mark column and header mark.
class VTLQTLIB_EXPORT VTLQTableViewImpl : public VTLQControlImpl<QTableView, VTLQItemViewImpl> {
public:
    static constexpr unsigned kForwardedEvents = ForwardLeave;

    explicit VTLQTableViewImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onChildrenLoaded() override;
    void onLeave(QEvent* event) override;

    // Where the check mark of a cell or header section `section` goes.
    QRect checkRect(const QRect& section) const;
    // The left edge of the text of a column-0 cell or section 0 when marks are shown.
    int textLeft(const QRect& section) const;
    void drawCheck(QPainter* painter, const QRect& section, bool checked) const;
    // Hands the row hover to `index`'s row, repainting the row that had it and the new one.
    void hoverRowOf(const QModelIndex& index);

    std::array<VTLQImageStyle, 4> headerStyles;
    std::array<VTLQFontStyle, 4> headerFontStyles;
    // Slot 18: the colour the check marks are drawn in, for marks that do not show on the rows;
    // without it they keep their images' colours.
    VTLQFontStyle markStyle;
    int hoverRow = -1;
    QPersistentModelIndex hoverIndex;
    VTLQCheckBox* checkBox;
    bool checkStyle = false;
    QSize checkSize{24, 24};
    QString checkedImageName = QStringLiteral("IDB_CHECKED");
    QString uncheckedImageName = QStringLiteral("IDB_UNCHECK");
    bool headerChecked = false;

private:
    void repaintRow(int row);
    VTLQKey checkImageKey(const char* key, QString& name);
};

// A table of rows: whole rows are selected, the grid and the vertical header are hidden.
class VTLQTLIB_EXPORT VTLQTableView : public VTLQControl<QTableView, VTLQTableViewImpl> {
    Q_OBJECT
public:
    explicit VTLQTableView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtdatagrid"); }

protected:
    // The pointer leaving the cells for the header or a bar ends the row hover too.
    bool viewportEvent(QEvent* event) override;
};

} // namespace VTLQtLib
