#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQItemViewSkin.h"

#include <QComboBox>

namespace VTLQtLib {

class VTLQComboList;

// The closed box painted from skin by control state (body, the arrow square at the right
// end with its icon, the current text) and the popup list's skin.
class VTLQTLIB_EXPORT VTLQComboBoxImpl : public VTLQControlImpl<QComboBox> {
public:
    static constexpr unsigned kForwardedEvents = ForwardMouse;

    explicit VTLQComboBoxImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onChildrenLoaded() override;
    // The popup took the release of the press that opened it: the box looks hovered or normal again.
    void popupClosed();

    // The toolkit's frame around the popup; without it the popup skin's background, with a
    // border of its own, is the popup's edge.
    bool popupFrame = true;
    std::array<QString, 4> arrowIcons;
    std::array<VTLQImageStyle, 4> bodyStyles;
    std::array<VTLQImageStyle, 4> arrowStyles;
    std::array<VTLQFontStyle, 4> textFontStyles;
    // The popup's background, item styles and item height (25).
    VTLQItemViewSkin popupSkin{VTLQItemViewKind::ComboList};
};

// A non-editable combo box; the popup and its mechanics are the toolkit's.
class VTLQTLIB_EXPORT VTLQComboBox : public VTLQControl<QComboBox, VTLQComboBoxImpl> {
    Q_OBJECT
public:
    explicit VTLQComboBox(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtcombobox"); }

    VTLQComboList* popupList() const { return m_popupList; }
    void showPopup() override;
    void hidePopup() override;

private:
    VTLQComboList* m_popupList;
};

} // namespace VTLQtLib
