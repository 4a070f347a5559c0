#include "VTLQApplicationTypes.h"

#include "VTLQColumnChart.h"
#include "VTLQControlRegistry.h"
#include "VTLQPieChart.h"
#include "VTLQSvgView.h"

namespace {

struct Registration {
    const char* name;
    VTLQtLib::ControlCreator creator;
};

const Registration kApplicationTypes[] = {
    {"qtsvgview", VTLQtLib::createControlOf<VTLQtLib::VTLQSvgView>},
    {"qtcolumnchart", VTLQtLib::createControlOf<VTLQtLib::VTLQColumnChart>},
    {"qtpiechart", VTLQtLib::createControlOf<VTLQtLib::VTLQPieChart>},
};

} // namespace

void registerApplicationTypes()
{
    // The map document lives in this static library's resources.
    Q_INIT_RESOURCE(map);
    for (const Registration& entry : kApplicationTypes)
        VTLQtLib::VTLQControlRegistry::instance().registerType(entry.name, entry.creator);
}

QString mapDocumentPath()
{
    return QStringLiteral(":/map/map/map.svg");
}
