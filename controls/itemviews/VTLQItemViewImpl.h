#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControlBaseImpl.h"
#include "VTLQItemViewSkin.h"
#include "VTLQScrollBarPair.h"

#include <memory>

class QAbstractItemDelegate;
class QAbstractItemView;

namespace VTLQtLib {

// What the scrollable item views share: the skin, the skinned scroll bars and the item
// delegate, and the reading of "style", "attr" and the scroll bar sub-objects. The toolkit
// paints the view; the skin paints under it.
class VTLQTLIB_EXPORT VTLQItemViewImpl : public VTLQControlBaseImpl {
public:
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::Toolkit;

    // `subObjectsBeforeAttr`: the scroll bar sub-objects are read between "style" and "attr".
    VTLQItemViewImpl(QWidget* owner, VTLQItemViewKind kind, const VTLQScrollBarHostRule& scrollBarRule,
                     bool subObjectsBeforeAttr = false);
    ~VTLQItemViewImpl() override;

    // Installs the bars and `delegate` (owned from now on) on the view and sets it up.
    void setUpView(QAbstractItemView* view, QAbstractItemDelegate* delegate);
    bool readElement(const Json::Value& element) override;
    // The background, and the item groups of "style" kinds 2 to 5 and 6 to 9.
    VTLQStyleSlotTable styleSlots() override;

    QAbstractItemView* view() const;

    VTLQItemViewSkin skin;
    VTLQScrollBarPair scrollBars;

private:
    std::unique_ptr<QAbstractItemDelegate> m_delegate;
    const VTLQScrollBarHostRule m_scrollBarRule;
    const bool m_subObjectsBeforeAttr;
};

} // namespace VTLQtLib
