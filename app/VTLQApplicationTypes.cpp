/*
 * Binds the three application control classes to the type names a window description uses, by
 * walking one table into the library's registry. It also points map views at the SVG compiled into
 * this library's resources. runPanoptra calls registerApplicationTypes before the dashboard's
 * description is loaded.
 */
#include "VTLQApplicationTypes.h"

#include "VTLQColumnChart.h"
#include "VTLQPieChart.h"
#include "VTLQSvgView.h"

#include <VTLQtLib/VTLQControlRegistry.h>

namespace {

struct Registration {
    const char* name;
    VTLQtLib::VTLQControlType type;
};

const Registration kApplicationTypes[] = {
    {"qtsvgview", VTLQtLib::controlTypeOf<VTLQtLib::VTLQSvgView>()},
    {"qtcolumnchart", VTLQtLib::controlTypeOf<VTLQtLib::VTLQColumnChart>()},
    {"qtpiechart", VTLQtLib::controlTypeOf<VTLQtLib::VTLQPieChart>()},
};

} // namespace

void registerApplicationTypes()
{
    // The map document lives in this static library's resources.
    Q_INIT_RESOURCE(map);
    for (const Registration& entry : kApplicationTypes)
        VTLQtLib::VTLQControlRegistry::instance().registerType(entry.name, entry.type);
}

QString mapDocumentPath()
{
    return QStringLiteral(":/map/map/map.svg");
}

void showApplicationMaps(QWidget* window)
{
    // findChildren searches recursively, so map views nested at any depth are loaded; a window
    // with none is left unchanged.
    for (auto* map : window->findChildren<VTLQtLib::VTLQSvgView*>())
        map->loadSvg(mapDocumentPath());
}
