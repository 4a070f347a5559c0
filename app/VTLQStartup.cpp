#include "VTLQStartup.h"

#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

const char* const kPackageName = "Panoptra.data";

// The dashboard cannot run without its named elements: say what is missing and where it looked.
void reportIncompleteDescription(const QStringList& missing)
{
    const auto& resources = VTLQtLib::VTLQResourceManager::instance();
    QString message =
        QStringLiteral("panoptra: cannot build the dashboard: the window description "
                       "\"MainFrame.json\" (looked for in the resource package \"%1\", then as a "
                       "loose file) in the working directory \"%2\" lacks the elements: %3.")
            .arg(QString::fromLatin1(kPackageName), QDir::currentPath(), missing.join(QStringLiteral(", ")));
    if (!resources.lastReport().failure.isEmpty())
        message += QStringLiteral(" The resource package was not read: %1.").arg(resources.lastReport().failure);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int runPanoptra(int& argc, char** argv, const VTLQStartupHooks& hooks)
{
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    // Without a package every lookup falls back to loose files in the working directory.
    VTLQtLib::VTLQResourceManager::instance().loadPackage(QString::fromLatin1(kPackageName));
    if (hooks.beforeApplication)
        hooks.beforeApplication();

    QApplication application(argc, argv);
    VTLQtPanoptra window(nullptr);
    if (!window.missingElements().isEmpty()) {
        reportIncompleteDescription(window.missingElements());
        return 2;
    }
    if (hooks.beforeShow)
        hooks.beforeShow(window);
    window.show();
    return QApplication::exec();
}
