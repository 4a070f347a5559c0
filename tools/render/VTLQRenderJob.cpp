#include "VTLQRenderJob.h"

#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQControlTree.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQGuardedCheck.h"
#include "VTLQJson.h"
#include "VTLQLibrary.h"
#include "VTLQOutputFiles.h"
#include "VTLQResourceManager.h"
#include "VTLQSkinCheck.h"
#include "VTLQStatesSheet.h"
#include "VTLQToolErrors.h"
#include "VTLQWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <json/value.h>

#include <string>

namespace VTLQtTools {

namespace {

void writeLine(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// One line per control, depth first in child order (the order they were built in): depth
// among controls, type name, object name or "-", geometry in the parent.
void listControls(QWidget* window, std::FILE* out)
{
    forEachControl(window, [out](QWidget* control, int depth) {
        const QRect g = control->geometry();
        const QString name = control->objectName().isEmpty() ? QStringLiteral("-") : control->objectName();
        writeLine(out, QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(depth)
                           .arg(VTLQtLib::controlOf(control)->typeName(), name)
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height()));
    });
}

// The picture shows the controls as described, none under the pointer. Qt 6 tells the control
// under the pointer that it entered as soon as the window shows, and the offscreen platform's
// pointer starts at (10, 10); there it goes off the screen. A real pointer stays where it is.
void movePointerOffTheScreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCursor::setPos(-100, -100);
}

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

class RenderJob {
public:
    // The pictures' paths are taken before --dir changes the working directory.
    RenderJob(const RenderOptions& options, std::FILE* out, std::FILE* err)
        : m_options(options), m_out(out), m_err(err), m_outputPath(absolutePath(options.outputPath)),
          m_statesSheetPath(absolutePath(options.statesSheetPath))
    {
    }

    int run()
    {
        const QString overwrite = overwriteProblem({m_outputPath, m_statesSheetPath}, inputs());
        if (!overwrite.isEmpty()) {
            error(QStringLiteral("vtlq-render: ") + overwrite);
            return kRenderUsageError;
        }
        VTLQtLib::initializeLibrary();
        if (m_options.designer)
            VTLQtLib::switchOnDesignerMode();
        registerApplicationTypes();
        int argc = 1;
        char name[] = "vtlq-render";
        char* argv[] = {name, nullptr};
        // The check builds a control of each type to read its tables, so it needs the application.
        QApplication application(argc, argv);
        const int checked = loadAndCheck();
        return checked == kRendered ? guardedRenderWindow() : checked;
    }

private:
    void error(const QString& message) { writeLine(m_err, message); }

    // The files read, as far as they can be named before the skin is loaded: the package, the
    // description as a loose file, and every file of the skin folder.
    QStringList inputs() const
    {
        const QDir folder(m_options.folder.isEmpty() ? QDir::currentPath() : m_options.folder);
        QStringList files{m_options.packagePath, folder.filePath(QStringLiteral("Panoptra.data")),
                          m_options.description, folder.filePath(m_options.description)};
        if (!m_options.folder.isEmpty())
            files << filesBelow(m_options.folder);
        return files;
    }

    // The skin check reports on the package, its style sheet and the description; a style
    // sheet or description that is not JSON is a broken skin, although the program runs.
    int loadAndCheck()
    {
        CheckReport report;
        GuardedSkinCheck check(report);
        const SkinCheck::LoadResult loaded = check.load({m_options.packagePath, m_options.folder});
        int result = loaded == SkinCheck::Unreadable     ? kRenderUsageError
                     : loaded == SkinCheck::SheetInvalid ? kRenderFailed
                                                         : kRendered;
        if (result == kRendered)
            result = describe(check.checkDescription(m_options.description));
        for (const QString& line : report.lines())
            writeLine(m_err, line);
        return result;
    }

    static int describe(SkinCheck::DescriptionResult result)
    {
        return result == SkinCheck::Checked ? kRendered : kRenderFailed;
    }

    int guardedRenderWindow()
    {
        try {
            return renderWindow();
        } catch (...) {
            error(QStringLiteral("vtlq-render: %1: error: %2")
                      .arg(m_options.description, exceptionProblem(std::current_exception())));
            return kRenderFailed;
        }
    }

    int renderWindow()
    {
        // As the program tells them; those the check reported are not told again.
        VTLQtLib::VTLQResourceManager::instance().setDecodeFailureHandler(
            [err = m_err](const QString& source, const QString& message) {
                writeLine(err, QStringLiteral("vtlq-render: unusable skin image, %1: %2").arg(source, message));
            });
        VTLQtLib::VTLQWindow window;
        VTLQtLib::loadWindowDescription(&window, m_options.description);
        // Charts stay empty outside designer mode.
        showApplicationMaps(&window);
        movePointerOffTheScreen();
        window.show();
        QCoreApplication::processEvents();
        if (m_options.size.isValid()) {
            window.setFixedSize(m_options.size);
            QCoreApplication::processEvents();
        }
        if (!applyStates(window))
            return kRenderFailed;
        if (m_options.list)
            listControls(&window, m_out);
        std::fflush(m_out);
        // The picture and the states sheet are put in place together, once both are written.
        VTLQOutputFiles files;
        const bool written = (m_outputPath.isEmpty() || files.addImage(m_outputPath, windowPicture(window))) &&
                             (m_statesSheetPath.isEmpty() || addStatesSheet(window, files)) && files.commit();
        if (!written && !files.error().isEmpty())
            error(QStringLiteral("vtlq-render: ") + files.error());
        return written ? kRendered : kRenderFailed;
    }

    bool applyStates(QWidget& window)
    {
        for (const StateRequest& request : m_options.states) {
            const QVector<QWidget*> controls = controlsNamed(&window, request.controlName);
            if (controls.isEmpty()) {
                error(QStringLiteral("vtlq-render: --state: no control named \"%1\" in %2 (--list shows the names)")
                          .arg(request.controlName, m_options.description));
                return false;
            }
            for (QWidget* control : controls)
                putInState(control, request.state);
        }
        return true;
    }

    QImage windowPicture(QWidget& window) const
    {
        QImage image(window.size() * m_options.scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(m_options.scale);
        image.fill(Qt::transparent);
        window.render(&image);
        return image;
    }

    bool addStatesSheet(QWidget& window, VTLQOutputFiles& files)
    {
        const QImage sheet = renderStatesSheet(&window, m_options.scale);
        if (!sheet.isNull())
            return files.addImage(m_statesSheetPath, sheet);
        error(QStringLiteral("vtlq-render: --states-sheet: no named control in %1; unnamed controls have no row")
                  .arg(m_options.description));
        return false;
    }

    const RenderOptions& m_options;
    std::FILE* m_out;
    std::FILE* m_err;
    const QString m_outputPath;
    const QString m_statesSheetPath;
};

} // namespace

int renderDescription(const RenderOptions& options, std::FILE* out, std::FILE* err)
{
    return RenderJob(options, out, err).run();
}

} // namespace VTLQtTools
