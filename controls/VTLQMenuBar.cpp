/*
 * Paints a QMenuBar's actions as skinned entries whose look follows the hover and press state kept
 * by the parts helper, and colours the actions' drop-down menus. followActions() resizes the part
 * list to the action count and restyles the menus. It runs after the description is read and after
 * every action change.
 */
#include "VTLQMenuBar.h"

#include "VTLQControlDefinitions.h"
#include "VTLQDesignerMode.h"
#include "VTLQPainting.h"

#include <QAction>
#include <QMenu>

namespace VTLQtLib {

template class VTLQControl<QMenuBar, VTLQMenuBarImpl>;

VTLQMenuBarImpl::VTLQMenuBarImpl(QWidget* owner) : VTLQPartsImpl(owner, VTLQPartStates::HoverKeptOffParts)
{
    menuBackground.draw = false;
}

VTLQStyleSlotTable VTLQMenuBarImpl::styleSlots()
{
    return {VTLQStyleSlot::single(0, menuBackground).described("drop-down menus' background (its colour; optional)"),
            VTLQStyleSlot::single(1, menuText).described("drop-down menus' text (its colour; optional)")};
}

void VTLQMenuBarImpl::elementRead()
{
    followActions();
}

// Disabled entries keep the toolkit's dimmed text.
void VTLQMenuBarImpl::styleMenu(QMenu* menu) const
{
    // With neither colour described, the menu's palette is left untouched.
    if (!menuBackground.draw && !menuText.colour.isValid())
        return;
    QPalette palette = menu->palette();
    // Only the Active and Inactive groups are set, which leaves the Disabled group's colours as
    // they are.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            if (menuBackground.draw)
                palette.setColor(group, role, menuBackground.fillColour);
        }
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (menuText.colour.isValid())
                palette.setColor(group, role, menuText.colour);
        }
    }
    menu->setPalette(palette);
}

QRect VTLQMenuBarImpl::entryRect(int index) const
{
    const QList<QAction*> actions = owner()->actions();
    // An index past the last action gives an empty rectangle.
    return index < actions.size() ? owner()->actionGeometry(actions[index]) : QRect();
}

void VTLQMenuBarImpl::followActions()
{
    // Each part's geometry is read through entryRect, so the parts track where the bar placed its
    // actions.
    parts.setPartCount(owner()->actions().size(), [this](int index) { return entryRect(index); });
    for (QAction* action : owner()->actions()) {
        if (QMenu* menu = action->menu())
            styleMenu(menu);
    }
}

// Nothing is painted between the entries.
void VTLQMenuBarImpl::draw(QPainter* painter, const QRect&)
{
    const QList<QAction*> actions = owner()->actions();
    for (int index = 0; index < actions.size(); ++index) {
        const QRect entry = owner()->actionGeometry(actions[index]);
        const int look = parts.state(index);
        drawImageStyle(painter, entryBackgrounds[look], entry);
        drawText(painter, actions[index]->text(), entryTextStyles[look], entry);
    }
}

void VTLQMenuBarImpl::onMouseMove(QMouseEvent* event)
{
    parts.mouseMove(event->pos());
    // Moves made with the left button held count as presses, so the entry under the pointer takes
    // the pressed look as the pointer slides across the bar.
    if (event->buttons() & Qt::LeftButton)
        parts.mousePress(event->pos());
}

void VTLQMenuBarImpl::onChildrenLoaded()
{
    // Only an empty bar in designer mode gets the placeholder entries. Each addAction sends an
    // action event, which runs followActions() again.
    if (!isDesignerMode() || !owner()->actions().isEmpty())
        return;
    for (const char* text : {"Menu1", "Menu2", "Menu3"})
        owner()->addAction(QString::fromLatin1(text));
}

VTLQMenuBar::VTLQMenuBar(QWidget* parent) : VTLQControl(parent)
{
    // Mouse tracking delivers moves with no button held, which the hover look needs.
    setAttribute(Qt::WA_MouseTracking);
}

void VTLQMenuBar::setEntryBackground(int look, const VTLQImageStyle& style)
{
    setLookStyle(d()->entryBackgrounds, look, style);
    update();
}

void VTLQMenuBar::setEntryTextStyle(int look, const VTLQFontStyle& style)
{
    setLookStyle(d()->entryTextStyles, look, style);
    update();
}

void VTLQMenuBar::actionEvent(QActionEvent* event)
{
    // The base handler runs first, so the bar's action list already holds the change when the
    // parts follow it.
    QMenuBar::actionEvent(event);
    d()->followActions();
}

} // namespace VTLQtLib
