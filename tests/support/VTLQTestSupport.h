#pragma once

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <json/value.h>

#include <initializer_list>

class QColor;
class QRect;
class QWidget;

namespace VTLQTest {

struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool deflate = true;
};

// Writes a ZIP archive of `entries` (in this order) to `path`; false on failure.
bool writeZip(const QString& path, const QVector<ZipEntry>& entries);
// The bytes of such an archive.
QByteArray zipBytes(const QVector<ZipEntry>& entries);
// Loads an archive of `entries` into the process-wide resource manager as its package (the
// entries stay there, so tests use distinct names); the result of loadPackage, false when
// the archive holds no "style.json".
bool loadPackageOf(const QVector<ZipEntry>& entries);

// The widget as it paints itself, in an ARGB32 image of its size.
QImage grab(QWidget* widget);
// Only what the widget's own paint events draw, over transparency: unlike grab, without the
// window background that the toolkit puts under a widget rendered on its own.
QImage grabOwnPainting(QWidget* widget);

// What the screen shows: the offscreen platform's picture of a shown window (its backing
// store), taken after the events waiting in the queue, repaints among them, are processed.
// Unlike grab, which paints the widget afresh, it keeps the last painted state of whatever
// was not repainted. Shows `widget`'s window first when it is hidden.
// Null when the window cannot be shown.
QImage screenGrab(QWidget* widget);
// Shows `widget`'s window on the offscreen screen and waits until it is exposed.
bool showOnScreen(QWidget* widget);

// Counts the paint events a widget receives from its construction on.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Loads style definitions (the JSON text of a "style" array) into the process-wide
// resource manager. The first definition of a name wins, so tests use distinct names.
void addStyles(const char* styleArrayJson);

// A solid image of `size` filled with `colour`, as PNG bytes.
QByteArray pngBytes(const QSize& size, const QColor& colour);
// `image` as PNG bytes.
QByteArray pngBytes(const QImage& image);

// `text` parsed as JSON (comments allowed); a null value when it is not valid JSON.
Json::Value jsonFromText(const char* text);
// True when a pixel of `area` in `image` lies within `tolerance` of `colour` in every channel.
bool containsColour(const QImage& image, const QColor& colour, const QRect& area, int tolerance = 0);
// The bounding rectangle of the pixels of `image` within `tolerance` of `colour` in every
// channel; empty when there is none.
QRect colourBounds(const QImage& image, const QColor& colour, int tolerance = 0);

// Sends a mouse event straight to `widget`, without grab or window system: a press, release
// or double click of the left button, or a move with `held` buttons down.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons held = Qt::LeftButton);
// Sends QEvent::Enter or QEvent::Leave straight to `widget`.
void sendHover(QWidget* widget, QEvent::Type type);

// The control pattern: a control of a registered type built from an element, painted in a
// state, and driven by event sequences.

// A control of `type` built from the element text `elementJson` inside `parent` and laid
// out there, as the loader builds one; null for an unregistered type.
QWidget* makeControl(const char* type, const char* elementJson, QWidget* parent);
// What `control` paints in `state` (VTLQControlBaseImpl::State; Disabled also disables it).
QImage paintInState(QWidget* control, int state);

// One input event of a sequence: a mouse event at `pos` (buttons as sendMouse has them), or
// QEvent::Enter or QEvent::Leave.
struct InputStep {
    QEvent::Type type;
    QPoint pos;
    Qt::MouseButtons held = Qt::LeftButton;
};
// Sends the steps to `widget` in order.
void playEvents(QWidget* widget, std::initializer_list<InputStep> steps);

// What a command-line tool did: its exit code (-1 when it crashed or did not finish within a
// minute), its standard output as lines and as one text, and its standard error.
struct ToolRun {
    int exitCode = -1;
    QStringList output;
    QString outputText;
    QString errors;
};
// Runs one of the tools the tests are given (VTLQ_RENDER_TOOL, VTLQ_CHECK_TOOL, ...) as a
// user would, in `workingDirectory` (the test's own when empty).
ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory = QString());

} // namespace VTLQTest
