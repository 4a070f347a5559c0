/*
 * Helpers shared by the tests: they write ZIP archives through minizip to a file, to bytes or
 * straight into the resource manager as a package, render or screen-grab widgets, feed style and
 * element JSON to the library, send synthetic mouse and hover events, and run external programs.
 * addStyles, loadPackageOf and makeControl act on process-wide singletons, so styles, packages and
 * registered types loaded by one test stay for the rest of the process. A startup function moves
 * the pointer off the screen when the application object is built, before any test window shows.
 */
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlBaseImpl.h"
#include "VTLQControlRegistry.h"
#include "VTLQJson.h"
#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <minizip/zip.h>

namespace {

// Qt 6 tells the widget under the pointer that the pointer entered as soon as its window shows,
// and the offscreen platform's pointer starts at (10, 10), over most test windows. Tests put a
// control under the pointer on purpose only, so it starts off the screen.
void movePointerOffTheScreen()
{
    // QCursor needs a GUI application, so a test built on a plain core application skips the move.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QCursor::setPos(-100, -100);
}
// Registers the function to run when the application object is constructed.
Q_COREAPP_STARTUP_FUNCTION(movePointerOffTheScreen)

} // namespace

namespace VTLQTest {

bool writeZip(const QString& path, const QVector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // After the first failure the later calls are skipped, but zipClose still runs so the handle
    // is released; success needs every step and the close to succeed.
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info = {};
        // Method 0 stores the entry without compression.
        const int method = entry.deflate ? Z_DEFLATED : 0;
        ok = ok && zipOpenNewFileInZip64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray zipBytes(const QVector<ZipEntry>& entries)
{
    // The temporary directory and the archive in it are removed when the function returns, after
    // the bytes are read; a failed write returns empty bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.zip"));
    if (!writeZip(path, entries))
        return QByteArray();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

bool loadPackageOf(const QVector<ZipEntry>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package.data"));
    return writeZip(path, entries) && VTLQtLib::VTLQResourceManager::instance().loadPackage(path);
}

QImage grab(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A transparent start leaves pixels the widget does not paint at alpha 0.
    image.fill(0);
    widget->render(&image);
    return image;
}

QImage grabOwnPainting(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(0);
    // Without DrawWindowBackground the widget's background is not filled, so the image holds only
    // its paint event's output and its children.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool showOnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    // False when the window is not exposed before the wait times out.
    return QTest::qWaitForWindowExposed(window);
}

PaintCounter::PaintCounter(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    // Returning false counts a paint without stopping the widget from handling it.
    paints += event->type() == QEvent::Paint;
    return false;
}

QImage screenGrab(QWidget* widget)
{
    if (!showOnScreen(widget))
        return QImage();
    // Delivers pending updates and processes them so the screen shows the widget's current state
    // before the grab.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget* window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint());
    // grabWindow takes its rectangle in window coordinates, hence the widget's origin mapped into
    // its window.
    const QPixmap shown = window->windowHandle()->screen()->grabWindow(window->winId(), origin.x(), origin.y(),
                                                                       widget->width(), widget->height());
    return shown.toImage().convertToFormat(QImage::Format_ARGB32);
}

void addStyles(const char* styleArrayJson)
{
    Json::Value styles;
    // Text that does not parse loads no styles and reports nothing.
    if (VTLQtLib::parseJson(styleArrayJson, styleArrayJson + qstrlen(styleArrayJson), styles))
        VTLQtLib::VTLQResourceManager::instance().loadStyles(styles);
}

QByteArray pngBytes(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Json::Value jsonFromText(const char* text)
{
    Json::Value value;
    VTLQtLib::parseJson(text, text + qstrlen(text), value);
    return value;
}

bool containsColour(const QImage& image, const QColor& colour, const QRect& area, int tolerance)
{
    // The area is clipped to the image, so an area wholly outside it finds nothing.
    const QRect bounded = area & image.rect();
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        for (int x = bounded.left(); x <= bounded.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Every channel, alpha included, must lie within the tolerance; with tolerance 0 the
            // match is exact.
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance &&
                qAbs(pixel.blue() - colour.blue()) <= tolerance && qAbs(pixel.alpha() - colour.alpha()) <= tolerance)
                return true;
        }
    }
    return false;
}

QRect colourBounds(const QImage& image, const QColor& colour, int tolerance)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Unites every matching pixel; with no match the result stays a null rectangle.
            if (containsColour(image, colour, QRect(x, y, 1, 1), tolerance))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons held)
{
    const bool move = type == QEvent::MouseMove;
    // A move carries the held buttons and no button; a press reports the left button held, a
    // release the left button with none held.
    const Qt::MouseButton button = move ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = move ? held : type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void sendHover(QWidget* widget, QEvent::Type type)
{
    // Qt sends the entering as a QEnterEvent, which is what Qt 6's enterEvent takes.
    QEnterEvent enter{QPointF(), QPointF(), QPointF()};
    QEvent other(type);
    QCoreApplication::sendEvent(widget, type == QEvent::Enter ? &enter : &other);
}

QWidget* makeControl(const char* type, const char* elementJson, QWidget* parent)
{
    QWidget* widget = VTLQtLib::VTLQControlRegistry::instance().createControl(type, jsonFromText(elementJson), parent);
    if (VTLQtLib::IVTLQControlBase* control = VTLQtLib::controlOf(widget)) {
        // Only when controlOf finds a control are its children declared loaded and its layout
        // applied, in that order; any other widget is returned as created.
        control->childrenLoaded();
        control->controlBase()->applyLayout();
    }
    return widget;
}

QImage paintInState(QWidget* control, int state)
{
    VTLQtLib::IVTLQControlBase* base = VTLQtLib::controlOf(control);
    if (!base)
        return QImage();
    // Only the Disabled state disables the widget; the state is then written straight into the
    // impl, so no event is needed to reach it.
    control->setEnabled(state != VTLQtLib::VTLQControlBaseImpl::Disabled);
    base->impl()->state = state;
    return grabOwnPainting(control);
}

void playEvents(QWidget* widget, std::initializer_list<InputStep> steps)
{
    for (const InputStep& step : steps) {
        // Enter and Leave go through sendHover; every other type goes to sendMouse with the step's
        // position and held buttons.
        if (step.type == QEvent::Enter || step.type == QEvent::Leave)
            sendHover(widget, step.type);
        else
            sendMouse(widget, step.type, step.pos, step.held);
    }
}

ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ToolRun run;
    // A run that does not finish within 60 seconds returns the default ToolRun with no output
    // read.
    if (!process.waitForFinished(60000))
        return run;
    // A crash leaves the default exit code, so only a normal exit reports the program's own code.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.outputText = QString::fromUtf8(process.readAllStandardOutput());
    // Standard output is kept whole in outputText and split into lines with empty lines dropped.
    run.output = run.outputText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace VTLQTest
