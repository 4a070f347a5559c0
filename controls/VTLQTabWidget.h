#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQPartsImpl.h"

#include <QStringList>
#include <QWidget>

#include <array>

namespace VTLQtLib {

class VTLQTabWidget;

// A strip of equally sized items, side by side or stacked, with a hover and a current look.
class VTLQTLIB_EXPORT VTLQTabWidgetImpl : public VTLQPartsImpl<VTLQTabWidget> {
public:
    // The looks of an item; the fourth is read but never painted.
    enum Look { NormalLook = 0, HoverLook = 1, CurrentLook = 2, FourthLook = 3 };

    static constexpr unsigned kForwardedEvents = ForwardPress | ForwardMove | ForwardLeave | ForwardKeyPress;
    static constexpr unsigned kSuppressedQtEvents = ForwardPress | ForwardKeyPress;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::PageTabList;

    explicit VTLQTabWidgetImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void onChildrenLoaded() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onMousePress(QMouseEvent* event) override;
    // The arrows make the previous or next item current; other keys go to the parent.
    void onKeyPress(QKeyEvent* event) override;
    // The current item's caption.
    QString caption() const override;
    // The items as page tabs, named by their captions.
    std::vector<VTLQAccessibleItem> accessibleItems() const override;

    QRect itemRect(int index) const;
    int lookOf(int index) const;
    void setItems(const QStringList& captions);
    // Makes `index` current and tells of it, assistive technology too.
    void makeCurrent(int index);

    bool hasIcon = true; // read from the description; no icon is drawn
    bool showText = true;
    int currentIndex = 0;
    int itemSpace = 0;
    bool vertical = false;
    int itemSize = 50;
    QStringList items;
    VTLQImageStyle background;
    std::array<VTLQImageStyle, 4> itemBackgrounds;
    std::array<VTLQFontStyle, 4> itemTextStyles;
};

// A tab strip: a press on an item makes it current. It owns no pages; the application shows
// the page of the current item.
class VTLQTLIB_EXPORT VTLQTabWidget : public VTLQControl<QWidget, VTLQTabWidgetImpl> {
    Q_OBJECT
public:
    explicit VTLQTabWidget(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qttab"); }

    void addItem(const QString& caption);
    // Replaces all items.
    void setItems(const QStringList& captions);
    QStringList items() const;
    int count() const;
    int currentIndex() const;
    // Makes `index` current, emitting currentChanged when it changes; it is not checked
    // against the item count.
    void setCurrentIndex(int index);

signals:
    // A press on an item, also on the current one; a new index set from code.
    void currentChanged(int index);
};

} // namespace VTLQtLib
