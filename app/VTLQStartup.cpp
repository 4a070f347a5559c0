/*
 * Drives the program's start-up. It first sets the environment and the Qt attributes that count
 * only before an application object exists, registers the application's types, finds and loads the
 * resource package, then builds the dashboard and runs the event loop. When the dashboard reports
 * missing elements, the package path and the resource manager's last failure become a bilingual
 * VTLQStartupFailure. That failure is shown in a message box on a real display, always printed on
 * stderr, and start-up ends with 2. The optional hooks let a caller look at the state just before
 * the application object and just before the first show.
 */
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

// The package's file name; the failure texts name the package by this constant, not by the path
// where it was found.
const char* const kPackageName = "Panoptra.data";
const char* const kXcbGlIntegration = "QT_XCB_GL_INTEGRATION";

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
    // The first existing regular file wins, so a package in the working directory shadows the one
    // beside the executable, which shadows the installed one; a directory of that name is skipped.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // When nothing is found, the bare name is returned. QFileInfo resolves it against the working
    // directory, where it is not a file, so describeStartupFailure reports PackageNotFound there.
    return name;
}

// The platforms that draw nowhere a person could look.
bool displayAvailable()
{
    const QString platform = QGuiApplication::platformName();
    // Any other platform name counts as a display, so the message box is skipped only on these
    // two.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void printDecodeFailure(const QString& source, const QString& message)
{
    // Installed in runPanoptra as the resource manager's decode-failure handler; both strings are
    // converted with the local 8-bit encoding for the terminal.
    std::fprintf(stderr, "panoptra: unusable skin image, %s: %s\n", source.toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
}

// What went wrong and what to do, in Chinese and in English; %1 is the package's file name,
// %2 its folder.
struct FailureText {
    const char* problemZh;
    const char* problemEn;
    const char* remedyZh;
    const char* remedyEn;
};

// The values index kFailureTexts, so the order of this enum and the order of the table's rows must
// stay the same.
enum FailureKind { PackageNotFound, PackageNotRead, DescriptionIncomplete };

const FailureText kFailureTexts[] = {
    {"找不到资源包“%1”：文件夹“%2”中没有它。", "The resource package \"%1\" was not found in the folder \"%2\".",
     "请在存放 %1 的文件夹中启动 Panoptra。", "Start Panoptra from the folder that holds %1."},
    {"无法读取文件夹“%2”中的资源包“%1”。", "The resource package \"%1\" in the folder \"%2\" could not be read.",
     "请换上完好的 %1，或在存放完好 %1 的文件夹中启动 Panoptra。",
     "Replace it with an intact %1, or start Panoptra from a folder that holds one."},
    {"文件夹“%2”中的资源包“%1”缺少仪表盘所需的元素。",
     "The resource package \"%1\" in the folder \"%2\" lacks elements the dashboard needs.",
     "请换上完好的 %1，或在存放完好 %1 的文件夹中启动 Panoptra。",
     "Replace it with an intact %1, or start Panoptra from a folder that holds one."},
};

// The remedies use only %1 and are filled with the file name alone. The folder is shown with
// native separators, e.g. C:/Panoptra becomes C:\Panoptra on Windows.
QString filled(const char* text, const QString& file, const QString& folder)
{
    const QString pattern = QString::fromUtf8(text);
    if (!pattern.contains(QLatin1String("%2")))
        return pattern.arg(file);
    return pattern.arg(file, QDir::toNativeSeparators(folder));
}

// The dashboard cannot run without its named elements: say what went wrong and what to do.
void reportIncompleteDescription(const QString& path, const QStringList& missing)
{
    // lastReport().failure holds why reading the package failed and is empty when it was read; it
    // decides between PackageNotRead and DescriptionIncomplete.
    const VTLQStartupFailure failure =
        describeStartupFailure(path, VTLQtLib::VTLQResourceManager::instance().lastReport().failure, missing);
    // The box is modal and blocks until closed; stderr gets the English summary whether or not a
    // box was shown.
    if (displayAvailable())
        showStartupFailure(failure);
    std::fprintf(stderr, "panoptra: %s\n", failure.englishSummary.toLocal8Bit().constData());
}

} // namespace

VTLQStartupFailure describeStartupFailure(const QString& packagePath, const QString& packageFailure,
                                          const QStringList& missing)
{
    const QFileInfo package(packagePath);
    // The order of the checks matters: an absent file is reported as not found even if a failure
    // was recorded. An existing file with a non-empty failure gives PackageNotRead, and only a
    // file that was read gives DescriptionIncomplete.
    const FailureKind kind = !package.isFile()           ? PackageNotFound
                             : !packageFailure.isEmpty() ? PackageNotRead
                                                         : DescriptionIncomplete;
    const FailureText& text = kFailureTexts[kind];
    const QString file = QString::fromLatin1(kPackageName);
    // For a bare name the absolute path is the working directory, so the not-found message names
    // the folder the program was started in.
    const QString folder = package.absolutePath();
    VTLQStartupFailure failure;
    // The Chinese text comes first, with the English on the next line.
    failure.problem = filled(text.problemZh, file, folder) + QLatin1Char('\n') + filled(text.problemEn, file, folder);
    failure.remedy = filled(text.remedyZh, file, folder) + QLatin1Char('\n') + filled(text.remedyEn, file, folder);
    QStringList details;
    if (kind == PackageNotFound)
        details << QStringLiteral("Also looked for beside the program and in \"%1\".")
                       .arg(QStringLiteral(PANOPTRA_DATA_DIR));
    if (!packageFailure.isEmpty())
        details << QStringLiteral("Why the package was not read: %1.").arg(packageFailure);
    // The missing elements are listed for every kind, because the description check is what ended
    // start-up.
    details << QStringLiteral("The window description \"MainFrame.json\" lacks the elements: %1.")
                   .arg(missing.join(QStringLiteral(", ")));
    failure.details = details.join(QLatin1Char('\n'));
    // Only the English halves, on one line, followed by the details, for stderr.
    failure.englishSummary = filled(text.problemEn, file, folder) + QLatin1Char(' ') +
                             filled(text.remedyEn, file, folder) + QLatin1Char('\n') + failure.details;
    return failure;
}

void showStartupFailure(const VTLQStartupFailure& failure)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Panoptra"), failure.problem, QMessageBox::Ok);
    // The object name makes the box findable by name among the top-level widgets.
    box.setObjectName(QStringLiteral("startupFailure"));
    box.setInformativeText(failure.remedy);
    box.setDetailedText(failure.details);
    box.setDefaultButton(QMessageBox::Ok);
    // Ok is both the default and the escape button, so Enter and Esc both close the box.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void leaveOutUnusedOpenGl()
{
    // An integration the user already set is kept; the variable is set to none only when it is
    // unset.
    if (!qEnvironmentVariableIsSet(kXcbGlIntegration))
        qputenv(kXcbGlIntegration, "none");
}

int runPanoptra(int& argc, char** argv, const VTLQStartupHooks& hooks)
{
    // Runs first, because the variable must be in place before the application object exists.
    leaveOutUnusedOpenGl();
    // Qt reads these only while no application object exists. A screen of 150 % is scaled by
    // 1.5: rounded to 2, a 1080p screen would hold a window of 960 x 540 only.
    VTLQtLib::enableHighDpiScaling();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    VTLQtLib::initializeLibrary();
    // Registered before any description is loaded, because VTLQtPanoptra's constructor loads
    // MainFrame.json.
    registerApplicationTypes();
    VTLQtLib::VTLQResourceManager::instance().setDecodeFailureHandler(printDecodeFailure);
    // Without a package every lookup falls back to loose files in the working directory.
    const QString package = packagePath();
    VTLQtLib::VTLQResourceManager::instance().loadPackage(package);
    if (hooks.beforeApplication)
        hooks.beforeApplication();

    // argc goes by reference because QApplication keeps a reference to it; the int& parameter
    // carries the caller's variable through.
    QApplication application(argc, argv);
    VTLQtPanoptra window(nullptr);
    // The constructor stops configuring once an element is missing, so an incomplete window is
    // never shown and 2 is returned before the event loop starts.
    if (!window.missingElements().isEmpty()) {
        reportIncompleteDescription(package, window.missingElements());
        return 2;
    }
    if (hooks.beforeShow)
        hooks.beforeShow(window);
    window.fitIntoScreen();
    window.show();
    return QApplication::exec();
}
