#include "VTLQtPanoptra.h"

#include "VTLQLayoutLoader.h"

VTLQtPanoptra::VTLQtPanoptra(QWidget* parent) : VTLQWindow(parent)
{
    VTLQtLib::loadWindowDescription(this, QStringLiteral("MainFrame.json"));
}
