#include "VTLQStartup.h"

#include "VTLQApplicationTypes.h"
#include "VTLQtPanoptra.h"

#include <VTLQtLib/VTLQLibrary.h>
#include <VTLQtLib/VTLQPlatform.h>
#include <VTLQtLib/VTLQQtCompat.h>
#include <VTLQtLib/VTLQResourceManager.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

const char* const kPackageName = "Panoptra.data";

// The resource package: in the working directory, else beside the executable, else in the
// installed data folder; the working directory's name when there is none, which the failure
// message then names.
QString packagePath()
{
    const QString name = QString::fromLatin1(kPackageName);
    const QStringList candidates = {
        name,
        QFileInfo(VTLQtLib::executablePath()).absoluteDir().filePath(name),
        QDir(QStringLiteral(PANOPTRA_DATA_DIR)).filePath(name),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return name;
}

// The platforms that draw nowhere a person could look.
bool displayAvailable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void printDecodeFailure(const QString& source, const QString& message)
{
    std::fprintf(stderr, "panoptra: cannot decode the image in %s: %s\n", source.toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
}

// The dashboard cannot run without its named elements: say what is missing and where it looked.
void reportIncompleteDescription(const QStringList& missing)
{
    const auto& resources = VTLQtLib::VTLQResourceManager::instance();
    const QString lack =
        QStringLiteral("the window description \"MainFrame.json\" (looked for in the resource package \"%1\" in the "
                       "working directory \"%2\", beside the program and in \"%3\", then as a loose file in the "
                       "working directory) lacks the elements: %4.")
            .arg(QString::fromLatin1(kPackageName), QDir::currentPath(), QStringLiteral(PANOPTRA_DATA_DIR),
                 missing.join(QStringLiteral(", ")));
    QString details;
    if (!resources.lastReport().failure.isEmpty())
        details = QStringLiteral("The resource package was not read: %1.").arg(resources.lastReport().failure);
    const QString summary = QStringLiteral("The dashboard cannot be built: ") + lack;
    QString message = QStringLiteral("panoptra: cannot build the dashboard: ") + lack;
    if (!details.isEmpty())
        message += QLatin1Char(' ') + details;
    if (displayAvailable())
        showStartupFailure(summary, details);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void showStartupFailure(const QString& summary, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Panoptra"), summary, QMessageBox::Close);
    box.setObjectName(QStringLiteral("startupFailure"));
    box.setDetailedText(details);
    box.exec();
}

int runPanoptra(int& argc, char** argv, const VTLQStartupHooks& hooks)
{
    // Qt reads this only while no application object exists.
    VTLQtLib::enableHighDpiScaling();
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    VTLQtLib::VTLQResourceManager::instance().setDecodeFailureHandler(printDecodeFailure);
    // Without a package every lookup falls back to loose files in the working directory.
    VTLQtLib::VTLQResourceManager::instance().loadPackage(packagePath());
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
    window.fitIntoScreen();
    window.show();
    return QApplication::exec();
}
