#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQPartsImpl.h"

#include <QMenuBar>

#include <array>

namespace VTLQtLib {

class VTLQMenuBar;

// The menu bar's actions painted as skinned entries with a hover and a pressed look.
class VTLQTLIB_EXPORT VTLQMenuBarImpl : public VTLQPartsImpl<VTLQMenuBar> {
public:
    static constexpr unsigned kForwardedEvents = ForwardPress | ForwardRelease | ForwardMove | ForwardLeave;

    explicit VTLQMenuBarImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    void elementRead() override;
    void draw(QPainter* painter, const QRect& rect) override;
    // With the button held the entry under the pointer looks pressed: its menu is the open one.
    void onMouseMove(QMouseEvent* event) override;
    // In designer mode a bar without entries shows "Menu1" to "Menu3".
    void onChildrenLoaded() override;

    // Makes the entries, and the looks of their drop-down menus, follow the menu bar's actions.
    void followActions();
    QRect entryRect(int index) const;

    // By look: 0 normal, 1 hover, 2 pressed (the entry's part state), 3 never painted.
    std::array<VTLQFontStyle, 4> entryTextStyles;
    std::array<VTLQImageStyle, 4> entryBackgrounds;
    // Slot 0: the drop-down menus' background colour; slot 1: their text colour. Without them
    // the menus keep the toolkit's colours.
    VTLQImageStyle menuBackground;
    VTLQFontStyle menuText;

private:
    void styleMenu(QMenu* menu) const;
};

// A toolkit menu bar with skinned entries; its menus open as the toolkit's do. A description
// names only the menus' colours: the entries' styles are set from code.
class VTLQTLIB_EXPORT VTLQMenuBar : public VTLQControl<QMenuBar, VTLQMenuBarImpl> {
    Q_OBJECT
public:
    explicit VTLQMenuBar(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtmenubar"); }

    // Look 0 normal, 1 hover, 2 pressed, 3 not painted; 4 sets all four.
    void setEntryBackground(int look, const VTLQImageStyle& style);
    void setEntryTextStyle(int look, const VTLQFontStyle& style);

protected:
    void actionEvent(QActionEvent* event) override;
};

} // namespace VTLQtLib
