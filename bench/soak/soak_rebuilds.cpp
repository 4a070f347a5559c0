// Builds and destroys the dashboard window 500 times in one process, then rebuilds the preview
// of the dashboard's skin folder 500 times, and prints the resident memory before and after
// each run and its growth per build. Both start after a few builds that fill the caches
// (fonts, images, styles). Exit status 1 when the heap in use (what malloc handed out and was
// not freed, which unlike the resident set does not move in steps of pages and arenas) grew by
// more than kMaxGrowthPerBuild a build.
//
//   soak_rebuilds [BUILDS]      (default 500)
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQPreviewSession.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <malloc.h>

namespace {

constexpr int kWarmUpBuilds = 20;
// Less than any window's own memory: a window or a control left behind on every build exceeds it.
constexpr double kMaxGrowthPerBuild = 4096;

// The resident set of this process in bytes, from /proc/self/statm.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096.0 : 0;
}

// The bytes malloc handed out and that were not freed.
double heapInUse()
{
    return double(mallinfo2().uordblks);
}

// Lets what a build left for later (deferred deletes, posted events) happen.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs `build` kWarmUpBuilds times, then `builds` times between two measurements; false when
// the heap in use grew by more than kMaxGrowthPerBuild a build.
bool soak(const char* name, int builds, const std::function<void()>& build)
{
    for (int i = 0; i < kWarmUpBuilds; ++i)
        build();
    settle();
    const double before = residentBytes();
    const double heapBefore = heapInUse();
    for (int i = 0; i < builds; ++i) {
        build();
        settle();
    }
    const double after = residentBytes();
    const double heapPerBuild = (heapInUse() - heapBefore) / builds;
    std::printf("%s: %d builds, resident memory %.1f MiB before, %.1f MiB after, growth per build %.0f bytes "
                "(heap in use %.0f bytes)\n",
                name, builds, before / 1048576.0, after / 1048576.0, (after - before) / builds, heapPerBuild);
    std::fflush(stdout);
    return heapPerBuild <= kMaxGrowthPerBuild;
}

void buildDashboard()
{
    VTLQtPanoptra window;
    window.show();
    QCoreApplication::processEvents();
    window.grab();
}

} // namespace

int main(int argc, char* argv[])
{
    const int builds = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    if (builds < 1) {
        std::fputs("usage: soak_rebuilds [BUILDS]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    VTLQtLib::VTLQResourceManager::instance().loadPackage(QStringLiteral(VTLQ_DASHBOARD_PACKAGE));
    QApplication application(argc, argv);

    const bool dashboardFlat = soak("dashboard window", builds, buildDashboard);
    // The preview loads the skin folder itself on every build.
    VTLQtTools::VTLQPreviewSession preview({QString(), QStringLiteral(VTLQ_DASHBOARD_SKIN)},
                                           QStringLiteral("MainFrame.json"));
    if (!preview.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(preview.lastReport().join(QLatin1Char('\n'))));
        return 1;
    }
    const bool previewFlat = soak("preview", builds, [&preview] {
        preview.rebuild();
        preview.window()->grab();
    });
    return dashboardFlat && previewFlat ? 0 : 1;
}
