#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQScrollBarPair.h"

#include <QScrollArea>

namespace VTLQtLib {

class VTLQScrollView;

// A skin behind the scrolled content, and the skinned bars.
class VTLQTLIB_EXPORT VTLQScrollViewImpl : public VTLQControlImpl<VTLQScrollView> {
public:
    explicit VTLQScrollViewImpl(QWidget* owner);

    bool readElement(const Json::Value& element) override;
    VTLQStyleSlotTable styleSlots() override;
    // The first container among the children becomes the scrolled content.
    void onChildrenLoaded() override;
    void draw(QPainter* painter, const QRect& rect) override;

    QWidget* content = nullptr;
    VTLQImageStyle skin;
    VTLQScrollBarPair scrollBars;
};

// A scroll area whose content is a container of its description; every scroll step is
// reported with its pixel deltas.
class VTLQTLIB_EXPORT VTLQScrollView : public VTLQControl<QScrollArea, VTLQScrollViewImpl> {
    Q_OBJECT
public:
    explicit VTLQScrollView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtscrollview"); }

signals:
    // The distances the content moved, as QScrollArea moved it (not positions).
    void scrollPosChanged(int dx, int dy);

protected:
    void scrollContentsBy(int dx, int dy) override;
};

} // namespace VTLQtLib
