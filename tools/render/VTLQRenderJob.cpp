#include "VTLQRenderJob.h"

#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQDescriptionCheck.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQJson.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQSvgView.h"
#include "VTLQWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <json/value.h>

#include <string>

namespace VTLQtTools {

namespace {

using VTLQtLib::VTLQResourceManager;

const char kDefaultPackage[] = "Panoptra.data";

void writeLine(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// jsoncpp's multi-line message ("* Line 3, Column 5\n  Syntax error...") on one line.
QString oneLine(const std::string& message)
{
    return QString::fromStdString(message).simplified().remove(QStringLiteral("* "));
}

// Why `path` cannot be read as a package file, or an empty text when it can.
QString unreadablePackage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("is a folder, not a package file");
    if (!info.isReadable())
        return QStringLiteral("cannot be read");
    return QString();
}

// The controls below `widget` named `name`.
QVector<QWidget*> controlsNamed(QWidget* widget, const QString& name)
{
    QVector<QWidget*> found;
    for (QWidget* child : widget->findChildren<QWidget*>(name)) {
        if (VTLQtLib::controlOf(child))
            found << child;
    }
    return found;
}

// One line per control, depth first in child order (the order they were built in): depth
// among controls, type name, object name or "-", geometry in the parent.
void listControls(QWidget* widget, int depth, std::FILE* out)
{
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (!childWidget)
            continue;
        VTLQtLib::IVTLQControlBase* control = VTLQtLib::controlOf(childWidget);
        if (control) {
            const QRect g = childWidget->geometry();
            const QString name = childWidget->objectName().isEmpty() ? QStringLiteral("-") : childWidget->objectName();
            writeLine(out, QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                               .arg(depth)
                               .arg(control->typeName(), name)
                               .arg(g.x())
                               .arg(g.y())
                               .arg(g.width())
                               .arg(g.height()));
        }
        listControls(childWidget, control ? depth + 1 : depth, out);
    }
}

class RenderJob {
public:
    // The picture's path is taken before --dir changes the working directory.
    RenderJob(const RenderOptions& options, std::FILE* out, std::FILE* err)
        : m_options(options), m_out(out), m_err(err),
          m_outputPath(options.outputPath.isEmpty() ? QString() : QFileInfo(options.outputPath).absoluteFilePath())
    {
    }

    int run()
    {
        if (!enterFolder())
            return kRenderUsageError;
        VTLQtLib::initializeLibrary();
        registerApplicationTypes();
        const int packageResult = loadPackage();
        if (packageResult != kRendered)
            return packageResult;
        int argc = 1;
        char name[] = "vtlq-render";
        char* argv[] = {name, nullptr};
        // The check builds a control of each type to read its tables, so it needs the application.
        QApplication application(argc, argv);
        if (!checkDescription())
            return kRenderFailed;
        return renderWindow();
    }

private:
    void error(const QString& message) { writeLine(m_err, message); }

    bool enterFolder()
    {
        if (m_options.folder.isEmpty())
            return true;
        if (!QFileInfo(m_options.folder).isDir() || !QDir::setCurrent(m_options.folder)) {
            error(QStringLiteral("vtlq-render: --dir %1: no such folder").arg(m_options.folder));
            return false;
        }
        return true;
    }

    // The package given, or the program's own "Panoptra.data" when there is one in the
    // working directory.
    int loadPackage()
    {
        const bool explicitPackage = !m_options.packagePath.isEmpty();
        m_package = explicitPackage ? m_options.packagePath : QString::fromLatin1(kDefaultPackage);
        if (!explicitPackage && !QFileInfo::exists(m_package)) {
            m_package.clear();
            return kRendered;
        }
        const QString unreadable = unreadablePackage(m_package);
        if (!unreadable.isEmpty()) {
            error(QStringLiteral("%1: %2").arg(m_package, unreadable));
            return kRenderUsageError;
        }
        VTLQResourceManager& resources = VTLQResourceManager::instance();
        resources.loadPackage(m_package);
        const QString failure = resources.lastReport().failure;
        if (resources.files().empty() && !failure.isEmpty()) {
            error(QStringLiteral("%1: not a resource package: %2").arg(m_package, failure));
            return kRenderUsageError;
        }
        const bool validSheet = styleSheetIsValid();
        reportPackage(validSheet);
        return validSheet ? kRendered : kRenderFailed;
    }

    // What loading left out; why loadPackage failed only when that is not said already.
    void reportPackage(bool sayFailure)
    {
        const VTLQtLib::VTLQPackageReport& report = VTLQResourceManager::instance().lastReport();
        for (const auto& entry : report.skippedEntries)
            error(QStringLiteral("%1: warning: entry \"%2\" not loaded: %3")
                      .arg(m_package, entry.storedName, entry.reason));
        for (const auto& entry : report.damagedEntries)
            error(QStringLiteral("%1: warning: entry \"%2\" %3").arg(m_package, entry.storedName, entry.reason));
        for (const auto& definition : report.ignoredStyles)
            error(QStringLiteral("%1: warning: style.json: %2 \"%3\": ignored: %4")
                      .arg(m_package, definition.path, definition.name, definition.reason));
        if (sayFailure && !report.failure.isEmpty())
            error(QStringLiteral("%1: warning: %2; controls keep their built-in looks").arg(m_package, report.failure));
    }

    // A style sheet that is not JSON is a broken skin, although the program runs without it.
    bool styleSheetIsValid()
    {
        const char* bytes = nullptr;
        int length = 0;
        if (!VTLQResourceManager::instance().fileData(QStringLiteral("style.json"), bytes, length) || length == 0)
            return true;
        Json::Value root;
        std::string message;
        if (VTLQtLib::parseJson(bytes, bytes + length, root, &message))
            return true;
        error(QStringLiteral("%1: style.json: not valid JSON: %2").arg(m_package, oneLine(message)));
        return false;
    }

    // Where the loader finds the description, for messages.
    QString descriptionSource() const
    {
        const char* bytes = nullptr;
        int length = 0;
        if (VTLQResourceManager::instance().fileData(m_options.description, bytes, length))
            return m_package + QLatin1Char(':') + m_options.description;
        return QDir::current().filePath(m_options.description);
    }

    QString whereLooked() const
    {
        const QString folder = QDir::currentPath();
        return m_package.isEmpty() ? QStringLiteral("no package; no non-empty file of that name in %1").arg(folder)
                                   : QStringLiteral("not in the package %1, and no non-empty file of that name in %2")
                                         .arg(m_package, folder);
    }

    // The library is silent about a description it cannot use: say what is wrong with it.
    bool checkDescription()
    {
        QByteArray text;
        if (!VTLQtLib::readWindowDescription(m_options.description, text)) {
            error(QStringLiteral("vtlq-render: window description \"%1\" not found: %2")
                      .arg(m_options.description, whereLooked()));
            return false;
        }
        const QString source = descriptionSource();
        Json::Value root;
        std::string message;
        if (!VTLQtLib::parseJson(text.constData(), text.constData() + text.size(), root, &message)) {
            error(QStringLiteral("%1: not valid JSON: %2").arg(source, oneLine(message)));
            return false;
        }
        if (!root.isObject()) {
            error(QStringLiteral("%1: the root is not a JSON object; nothing would be built").arg(source));
            return false;
        }
        for (const QString& problem : descriptionProblems(root))
            error(QStringLiteral("%1: warning: %2").arg(source, problem));
        return true;
    }

    int renderWindow()
    {
        VTLQtLib::VTLQWindow window;
        VTLQtLib::loadWindowDescription(&window, m_options.description);
        // Map views show the application's map, as in the program; charts stay empty.
        for (auto* map : window.findChildren<VTLQtLib::VTLQSvgView*>())
            map->loadSvg(mapDocumentPath());
        window.show();
        QCoreApplication::processEvents();
        if (m_options.size.isValid()) {
            window.setFixedSize(m_options.size);
            QCoreApplication::processEvents();
        }
        if (!applyStates(window))
            return kRenderFailed;
        if (m_options.list)
            listControls(&window, 0, m_out);
        std::fflush(m_out);
        return m_outputPath.isEmpty() || writePicture(window) ? kRendered : kRenderFailed;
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
            for (QWidget* control : controls) {
                if (request.state == StateRequest::Disabled)
                    control->setEnabled(false);
                else
                    VTLQtLib::controlOf(control)->impl()->state = request.state;
            }
        }
        return true;
    }

    bool writePicture(QWidget& window)
    {
        QImage image(window.size() * m_options.scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(m_options.scale);
        image.fill(Qt::transparent);
        window.render(&image);
        QImageWriter writer(m_outputPath, "png");
        if (writer.write(image))
            return true;
        error(QStringLiteral("vtlq-render: cannot write %1: %2").arg(m_outputPath, writer.errorString()));
        return false;
    }

    const RenderOptions& m_options;
    std::FILE* m_out;
    std::FILE* m_err;
    const QString m_outputPath;
    QString m_package; // empty: no package
};

} // namespace

int renderDescription(const RenderOptions& options, std::FILE* out, std::FILE* err)
{
    return RenderJob(options, out, err).run();
}

} // namespace VTLQtTools
