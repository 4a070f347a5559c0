#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// One skin, painted only once a description names it.
class VTLQTLIB_EXPORT VTLQSplitterImpl : public VTLQControlBaseImpl {
public:
    // The mouse stops here: the events stay accepted and never reach the parent.
    static constexpr unsigned kSuppressedQtEvents = ForwardPress | ForwardRelease | ForwardMove;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Splitter;

    explicit VTLQSplitterImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    void draw(QPainter* painter, const QRect& rect) override;

    VTLQImageStyle skin;
};

// A passive skinned panel that swallows the mouse presses, releases and moves over it.
class VTLQTLIB_EXPORT VTLQSplitter : public VTLQControl<QWidget, VTLQSplitterImpl> {
    Q_OBJECT
public:
    explicit VTLQSplitter(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtsplitter"); }
};

} // namespace VTLQtLib
