#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQPartsImpl.h"

#include <QScrollBar>
#include <QStyle>

namespace VTLQtLib {

class VTLQScrollBar;

// Scroll bar skin: a track, a thumb and two arrow buttons, each part with its own state.
class VTLQTLIB_EXPORT VTLQScrollBarImpl : public VTLQPartsImpl<VTLQScrollBar> {
public:
    // The hit-tested parts, in the order they are tested against the pointer.
    enum Part { Thumb, AddLine, SubLine };

    static constexpr unsigned kForwardedEvents = ForwardPress | ForwardRelease | ForwardMove | ForwardLeave;
    static constexpr bool kImplHandlesFirst = true;
    static constexpr bool kShowsDisabledLook = false;

    explicit VTLQScrollBarImpl(QWidget* owner);

    VTLQKeyTable attributes() override;
    // The "style" slots of a scroll bar sub-object of a scrollable control.
    VTLQStyleSlotTable subObjectSlots();
    void draw(QPainter* painter, const QRect& rect) override;

    VTLQImageStyle trackStyle;
    std::array<VTLQImageStyle, 4> subLineStyles;
    std::array<VTLQImageStyle, 4> addLineStyles;
    std::array<VTLQImageStyle, 4> thumbStyles;
    QString upIcon;
    QString downIcon;
    QString thumbIcon;
};

class VTLQTLIB_EXPORT VTLQScrollBar : public VTLQControl<QScrollBar, VTLQScrollBarImpl> {
    Q_OBJECT
public:
    explicit VTLQScrollBar(QWidget* parent = nullptr);
    VTLQScrollBar(Qt::Orientation orientation, QWidget* parent);

    QString typeName() override { return QStringLiteral("qtscrollbar"); }

    void setTrackStyle(const VTLQImageStyle& style);
    // State 0 to 3 replaces that state's skin; state 4 replaces all four.
    void setAddLineStyle(int state, const VTLQImageStyle& style);
    void setSubLineStyle(int state, const VTLQImageStyle& style);
    void setThumbStyle(int state, const VTLQImageStyle& style);
    // true: the up/left arrow's icon; false: the down/right arrow's icon.
    void setArrowIcon(bool up, const QString& name);
    void setThumbIcon(const QString& name);

    // The rectangle of a part as the bar's current style lays it out.
    QRect partRect(QStyle::SubControl part) const;
};

} // namespace VTLQtLib
