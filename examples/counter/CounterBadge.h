#pragma once

#include <VTLQtLib/VTLQControl.h>
#include <VTLQtLib/VTLQControlBaseImpl.h>

#include <QWidget>

#include <array>

// A round badge showing a count: the application's own skinned control, registered beside
// the library's as "counterbadge". "style" slot 0 is its image style, slot 1 its font style;
// "attr" "count" is the count it starts with.
class CounterBadgeImpl : public VTLQtLib::VTLQControlBaseImpl {
public:
    using VTLQControlBaseImpl::VTLQControlBaseImpl;

    VTLQtLib::VTLQStyleSlotTable styleSlots() override;
    VTLQtLib::VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    QString caption() const override { return QString::number(count); }

    int count = 0;
    VTLQtLib::VTLQImageStyle badge;
    VTLQtLib::VTLQFontStyle text;
};

class CounterBadge : public VTLQtLib::VTLQControl<QWidget, CounterBadgeImpl> {
    Q_OBJECT
public:
    explicit CounterBadge(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("counterbadge"); }

    int count() const { return d()->count; }
    void setCount(int count);
};
