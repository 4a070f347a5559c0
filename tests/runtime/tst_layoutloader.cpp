// The window description loader: where it finds a description, root keys, build order,
// what it skips, and descriptions that must not bring the program down.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlDefinitions.h"
#include "VTLQControlRegistry.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQLimits.h"
#include "VTLQWindow.h"
#include "VTLQWindowImpl_p.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace VTLQtLib;

// A control that writes "load NAME" when it reads its element and "done NAME" when its
// children are complete.
class RecorderImpl : public VTLQControlBaseImpl {
public:
    using VTLQControlBaseImpl::VTLQControlBaseImpl;

    // Records before reading, so the log shows when the loader reaches the element. The result of
    // loadProperties is passed on unchanged.
    bool readElement(const Json::Value& element) override
    {
        record(QStringLiteral("load"));
        return loadProperties(element);
    }
    // Logged only once the whole subtree below has been built, which lets buildOrder check that a
    // parent finishes after its children.
    void onChildrenLoaded() override { record(QStringLiteral("done")); }

    // Shared by every recorder and kept between tests, which is why init clears it before each
    // one.
    static QStringList log;
    // Called after each entry, with the entry.
    static std::function<void(const QString&)> observer;

private:
    // Entries read like "load a" or "done a". For the log to carry the name, the object name must
    // already be set when readElement runs. The observer sees each entry right after it is
    // appended.
    void record(const QString& event)
    {
        log << event + QLatin1Char(' ') + widget->objectName();
        if (observer)
            observer(log.last());
    }
};

// What a test does to a loaded window before showing it; `inner` is a nested element.
using WindowChange = std::function<void(VTLQWindow& window, QWidget& inner)>;
// Registers the function type with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(WindowChange)

QStringList RecorderImpl::log;
std::function<void(const QString&)> RecorderImpl::observer;

namespace VTLQtLib {
// Explicit instantiation of the control template for the recorder's implementation, inside the
// library namespace where the template lives.
template class VTLQControl<QWidget, RecorderImpl>;
}

class Recorder : public VTLQControl<QWidget, RecorderImpl> {
    Q_OBJECT
public:
    explicit Recorder(QWidget* parent = nullptr) : VTLQControl(parent) {}
    // Answers the same name that initTestCase registers the type under.
    QString typeName() override { return QStringLiteral("recorder"); }
};

namespace {

// Writes `text` into `dir` as `name` and answers its absolute path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // WriteOnly truncates, so an existing file of that name is overwritten.
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Object names of the named widgets below `root`, depth first in child order.
QStringList namesBelow(const QWidget* root)
{
    QStringList names;
    // Children are visited in their order. An unnamed widget adds no entry, but its descendants
    // are still visited, so names nested inside helper widgets appear too.
    for (const QObject* child : root->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child)) {
            if (!widget->objectName().isEmpty())
                names << widget->objectName();
            names += namesBelow(widget);
        }
    }
    return names;
}

int controlsBelow(const QWidget* root)
{
    int count = 0;
    // findChildren searches the whole subtree. Only widgets for which controlOf finds a control
    // are counted, so helper widgets inside a control are left out.
    for (QWidget* widget : root->findChildren<QWidget*>())
        count += controlOf(widget) ? 1 : 0;
    return count;
}

// `depth` canvases, each the only child of the one before.
QByteArray nestedCanvases(int depth)
{
    // Each canvas opens an object and its child array, and they are closed in reverse. Depth 2
    // gives {"elements": [{"type": "canvas", "child": [{"type": "canvas", "child": []}]}]}.
    QByteArray text = R"({"elements": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"type": "canvas", "child": [)";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// One canvas holding `count` canvases.
QByteArray wideCanvas(int count)
{
    QByteArray text = R"({"elements": [{"type": "canvas", "child": [)";
    for (int i = 0; i < count; ++i)
        text += i ? R"(, {"type": "canvas"})" : R"({"type": "canvas"})";
    return text + "]}]}";
}

// One line per control below `root`, depth first: type, object name ("-" when empty) and
// geometry, then "hidden" or "disabled" where that is not the default.
QStringList controlListing(const QWidget* root)
{
    QStringList lines;
    // Only direct children that are both widgets and controls get a line; anything else is skipped
    // along with its subtree. A line reads like "canvas - 0,0 200x99", and its descendants' lines
    // follow it.
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        IVTLQControlBase* control = controlOf(child);
        if (!widget || !control)
            continue;
        const QRect g = widget->geometry();
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6")
                           .arg(control->typeName(), widget->objectName().isEmpty() ? "-" : widget->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height());
        if (widget->isHidden())
            line += QStringLiteral(" hidden");
        if (!widget->isEnabled())
            line += QStringLiteral(" disabled");
        lines << line << controlListing(widget);
    }
    return lines;
}

// The first control below `root` placed beyond the coordinate limits or sized beyond the
// extent limits, as "name x,y wxh"; empty when there is none.
QString placedBeyondLimits(const QWidget* root)
{
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        const QRect g = widget->geometry();
        // Positions are checked by magnitude, so far negative positions count too; sizes are
        // checked only against the upper extent.
        const bool placed = qAbs(g.x()) <= kMaxCoordinate && qAbs(g.y()) <= kMaxCoordinate;
        const bool sized = g.width() <= kMaxControlExtent && g.height() <= kMaxControlExtent;
        // controlOf needs a non-const pointer. Only controls are judged, and the first offender in
        // findChildren order is the one reported.
        if (controlOf(const_cast<QWidget*>(widget)) && !(placed && sized))
            return QStringLiteral("%1 %2,%3 %4x%5")
                .arg(widget->objectName())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height());
    }
    return QString();
}

QByteArray manyTopLevelCanvases(int count)
{
    // Like wideCanvas without the enclosing canvas: `count` canvases directly in the root's
    // elements.
    QByteArray text = R"({"elements": [)";
    for (int i = 0; i < count; ++i)
        text += i ? R"(, {"type": "canvas"})" : R"({"type": "canvas"})";
    return text + "]}";
}

} // namespace

class TestLayoutLoader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void packageWinsOverLooseFile();
    void unusableDescriptions_data();
    void unusableDescriptions();
    void rootKeys_data();
    void rootKeys();
    void rootKeysOnlyForFramelessWindows();
    void captionEncoding_data();
    void captionEncoding();

    void buildOrder();
    void layoutRunsAfterEachTopLevelSubtree();
    void firstShowPlacesOnlyWhatChanged_data();
    void firstShowPlacesOnlyWhatChanged();
    void skipping_data();
    void skipping();

    void eachControlKeepsItsOwnAttr_data();
    void eachControlKeepsItsOwnAttr();

    void hostileDescriptions_data();
    void hostileDescriptions();
    void sizesAreBounded();

private:
    // Loads `text` as a loose description file into `window`.
    QWidget* load(QWidget* window, const QByteArray& text);

    // Holds every description written during the run. m_files numbers them so that no load reuses
    // an earlier file.
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestLayoutLoader::initTestCase()
{
    initializeLibrary();
    // Registers the recorder control under "recorder" and loads a package holding a style and
    // LoaderPackaged.json. packageWinsOverLooseFile then asks for that file by name.
    VTLQControlRegistry::instance().registerType("recorder", createControlOf<Recorder>);
    QVERIFY(VTLQTest::loadPackageOf(
        {{"style.json", R"({"style": []})"},
         {"LoaderPackaged.json", R"({"elements": [{"type": "recorder", "name": "fromPackage"}]})"}}));
}

void TestLayoutLoader::init()
{
    // The log and observer are static, so each test starts with both empty.
    RecorderImpl::log.clear();
    RecorderImpl::observer = nullptr;
}

QWidget* TestLayoutLoader::load(QWidget* window, const QByteArray& text)
{
    // Each call writes a new file (description1.json, description2.json and so on) and hands the
    // loader its absolute path.
    const QString path = writeFile(m_dir, QStringLiteral("description%1.json").arg(++m_files), text);
    return loadWindowDescription(window, path);
}

void TestLayoutLoader::packageWinsOverLooseFile()
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    // The loose file sits in the current directory under the package name in lower case and names
    // its element "fromDisk"; the packaged copy names "fromPackage".
    writeFile(m_dir, QStringLiteral("loaderpackaged.json"),
              R"({"elements": [{"type": "recorder", "name": "fromDisk"}]})");
    VTLQWindow window;
    QWidget* last = loadWindowDescription(&window, QStringLiteral("LoaderPackaged.json"));
    // The directory is restored before any check, because a failing QVERIFY returns from the test
    // and would otherwise leave it changed for the tests that follow.
    QDir::setCurrent(previous);
    QVERIFY(last);
    QCOMPARE(last->objectName(), QStringLiteral("fromPackage"));
}

// A description loaded from a file is dropped once built, and its controls take their "attr"
// over; one the caller builds from stays whole. Either way each control reads and records its
// own.
void TestLayoutLoader::eachControlKeepsItsOwnAttr_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("loaded from a file") << true;
    QTest::newRow("built from the caller's tree") << false;
}

void TestLayoutLoader::eachControlKeepsItsOwnAttr()
{
    QFETCH(bool, fromFile);
    const QByteArray text = R"({"elements": [{"type": "canvas", "name": "outer", "attr": {"n": 1}, "child": [
        {"type": "qtbutton", "name": "inner", "attr": {"n": 2, "text": "Go"}},
        {"type": "canvas", "name": "bare"}]}]})";
    // Parsed separately so that the test can check afterwards that building from the caller's tree
    // left the tree unchanged.
    const Json::Value tree = VTLQTest::jsonFromText(text);
    VTLQWindow window;
    QVERIFY(fromFile ? load(&window, text) : buildElements(tree, &window));
    // Reads property "n" from the control's own property map, or answers an invalid QVariant when
    // the control has none.
    const auto recorded = [&window](const char* name) {
        auto* widget = window.findChild<QWidget*>(QLatin1String(name));
        const auto& properties = controlOf(widget)->impl()->properties();
        const auto n = properties.find("n");
        return n == properties.end() ? QVariant() : n->second.value;
    };
    QCOMPARE(recorded("outer"), QVariant(1));
    QCOMPARE(recorded("inner"), QVariant(2));
    // "bare" sits beside "inner" under "outer" but has no attr, so its empty value shows that no
    // attr leaked in from a parent or sibling.
    QCOMPARE(recorded("bare"), QVariant());
    // The attr "text" reaches the button, so attr values are applied to the control, not only
    // stored.
    QCOMPARE(window.findChild<QAbstractButton*>(QStringLiteral("inner"))->text(), QStringLiteral("Go"));
    // The caller's tree still holds the inner attr after the build.
    QCOMPARE(tree["elements"][0]["child"][0]["attr"]["n"].asInt(), 2);
}

// Nothing is applied to the window, nothing is built.
void TestLayoutLoader::unusableDescriptions_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("invalid JSON") << QByteArray(R"({"w": 300, "elements": [)");
    QTest::newRow("array root") << QByteArray(R"([{"w": 300}])");
    QTest::newRow("number root") << QByteArray("300");
    QTest::newRow("string root") << QByteArray(R"("w")");
    // 600 nested elements are 1,200 JSON levels, deeper than jsoncpp parses.
    QTest::newRow("nested too deep for the parser")
        << nestedCanvases(600).replace("{\"elements\"", "{\"w\": 300, \"elements\"");
}

void TestLayoutLoader::unusableDescriptions()
{
    QFETCH(QByteArray, text);

    VTLQWindow window;
    QVERIFY(!load(&window, text));
    // A minimum width still at 0 shows that no root key was applied, including the "w": 300 that
    // the too-deep row splices into its root.
    QCOMPARE(window.minimumWidth(), 0);
    // Not a single widget was created under the window.
    QVERIFY(window.findChildren<QWidget*>().isEmpty());
}

void TestLayoutLoader::rootKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QSize>("fixedSize"); // invalid: not fixed
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("draggable");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("minimumResize");
    QTest::addColumn<bool>("onlyDragCaption");
    QTest::addColumn<int>("captionHeight");

    // Defaults when no key is given: size not fixed, no translucency, drag on, resize off, minimum
    // resize size 400 x 400, onlyDragCaption off, caption height 40.
    QTest::newRow("none") << QByteArray("{}") << QSize() << false << true << false << QSize(400, 400) << false << 40;
    // minW and minH become the width and height of the minimum resize size, hence QSize(321, 123).
    QTest::newRow("all") << QByteArray(R"({"w": 300, "h": 200, "trans": true, "drag": false, "resize": true,
                                           "minH": 123, "minW": 321, "onlyDragCaption": true, "captionH": 56,
                                           "elements": []})")
                         << QSize(300, 200) << true << false << true << QSize(321, 123) << true << 56;
    QTest::newRow("trans false") << QByteArray(R"({"trans": false})") << QSize() << false << true << false
                                 << QSize(400, 400) << false << 40;
    // A caption height of 0 is accepted, unlike the -1 in the next row.
    QTest::newRow("caption height 0") << QByteArray(R"({"captionH": 0})") << QSize() << false << true << false
                                      << QSize(400, 400) << false << 0;
    // Out-of-range root values leave each default in place rather than being clamped.
    QTest::newRow("window sizes beyond the limit are ignored")
        << QByteArray(R"({"w": 40000, "h": -5, "captionH": -1})") << QSize() << false << true << false
        << QSize(400, 400) << false << 40;
    // Strings, arrays, objects, null and a number too large for an int are all ignored, even where
    // they spell out a usable value.
    QTest::newRow("wrong types are ignored")
        << QByteArray(R"({"w": "300", "h": [200], "trans": "yes", "drag": {}, "resize": null, "minH": "1",
                          "minW": 3e9, "onlyDragCaption": [], "captionH": "56"})")
        << QSize() << false << true << false << QSize(400, 400) << false << 40;
}

void TestLayoutLoader::rootKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QSize, fixedSize);
    QFETCH(bool, translucent);
    QFETCH(bool, draggable);
    QFETCH(bool, resizable);
    QFETCH(QSize, minimumResize);
    QFETCH(bool, onlyDragCaption);
    QFETCH(int, captionHeight);

    VTLQWindow window;
    // Plain window flags are set first, so the frameless hint checked below must come from loading
    // the description.
    window.setWindowFlags(Qt::Window);
    // No row builds an element, so the loader answers null even though the root keys are applied.
    QVERIFY(!load(&window, text));

    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    if (fixedSize.isValid()) {
        QCOMPARE(window.minimumSize(), fixedSize);
        QCOMPARE(window.maximumSize(), fixedSize);
    } else {
        // Without a fixed size only the minimum is compared, and it stays 0 x 0.
        QCOMPARE(window.minimumSize(), QSize(0, 0));
    }
    QCOMPARE(window.testAttribute(Qt::WA_TranslucentBackground), translucent);
    const VTLQWindowImpl* impl = window.impl();
    QCOMPARE(impl->draggable, draggable);
    QCOMPARE(impl->resizable, resizable);
    // Mouse tracking is on exactly when resizing is.
    QCOMPARE(window.hasMouseTracking(), resizable);
    QCOMPARE(QSize(impl->minWidth, impl->minHeight), minimumResize);
    QCOMPARE(impl->onlyDragCaption, onlyDragCaption);
    QCOMPARE(impl->captionHeight, captionHeight);
}

// Captions are GBK, as stored descriptions are written, unless the root says "utf8": true; the
// rows run in turn, so a declaration that outlived its description would garble the next row.
void TestLayoutLoader::captionEncoding_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("expected");
    const QByteArray gbkZhong("\xd6\xd0");
    const QByteArray utf8Zhong("\xe4\xb8\xad");
    const QString zhong = QString::fromUtf8(utf8Zhong);
    QTest::newRow("UTF-8 declared") << QByteArray(R"("utf8": true,)") << utf8Zhong << zhong;
    QTest::newRow("GBK without the key") << QByteArray() << gbkZhong << zhong;
    QTest::newRow("GBK when false") << QByteArray(R"("utf8": false,)") << gbkZhong << zhong;
    // Without the key, UTF-8 bytes are decoded as GBK and come out as a different string; the
    // encoding is not detected from the bytes.
    QTest::newRow("UTF-8 bytes without the key show as GBK")
        << QByteArray() << utf8Zhong << QString::fromUtf8("\xe6\xb6\x93");
    // The expected caption keeps (kMaxCaptionBytes - 2) / 3 whole three-byte characters after the
    // two ASCII bytes. With a limit of 10, for example, count is 3, the caption is 11 bytes, and 2
    // characters survive, since a third would end at byte 11.
    const int count = kMaxCaptionBytes / 3;
    QTest::newRow("UTF-8 cut before a character that would cross the limit")
        << QByteArray(R"("utf8": true,)") << "ab" + utf8Zhong.repeated(count)
        << "ab" + zhong.repeated((kMaxCaptionBytes - 2) / 3);
}

void TestLayoutLoader::captionEncoding()
{
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, caption);
    QFETCH(QString, expected);
    VTLQWindow window;
    // The same bytes go into the tooltip and into the button's attr text, so both paths must
    // decode with the encoding the root declares.
    QWidget* button = load(&window, "{" + root + R"("elements": [{"type": "button", "tooltip": ")" + caption +
                                        R"(", "attr": {"text": ")" + caption + R"("}}]})");
    // The button is the only element, so the loader's result is the button itself.
    QVERIFY(qobject_cast<QAbstractButton*>(button));
    QCOMPARE(qobject_cast<QAbstractButton*>(button)->text(), expected);
    QCOMPARE(button->toolTip(), expected);
}

void TestLayoutLoader::rootKeysOnlyForFramelessWindows()
{
    QWidget plain;
    // A plain QWidget still gets its elements built, but the root keys "w" and "h" are ignored and
    // no frameless hint is set.
    QWidget* last = load(&plain, R"({"w": 300, "h": 200, "elements": [{"type": "recorder", "name": "a"}]})");
    QVERIFY(last);
    QCOMPARE(plain.minimumSize(), QSize(0, 0));
    QVERIFY(!plain.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Depth first in array order; an element's childrenLoaded after all of its children's.
void TestLayoutLoader::buildOrder()
{
    VTLQWindow window;
    QWidget* last = load(&window, R"({"elements": [
        {"type": "recorder", "name": "a", "child": [
            {"type": "recorder", "name": "a1", "child": [{"type": "recorder", "name": "a11"}]},
            {"type": "recorder", "name": "a2"}]},
        {"type": "recorder", "name": "b"}]})");
    QVERIFY(last);
    // The result is the last top-level element, not the deepest or the most recently loaded child.
    QCOMPARE(last->objectName(), QStringLiteral("b"));
    QCOMPARE(RecorderImpl::log, QStringList({"load a", "load a1", "load a11", "done a11", "done a1", "load a2",
                                             "done a2", "done a", "load b", "done b"}));
}

void TestLayoutLoader::layoutRunsAfterEachTopLevelSubtree()
{
    VTLQWindow window;
    QMap<QString, QRect> placeOfA1;
    // After each log entry the observer records where a1 sits at that moment, keyed by the entry.
    RecorderImpl::observer = [&](const QString& entry) {
        if (QWidget* a1 = window.findChild<QWidget*>(QStringLiteral("a1")))
            placeOfA1[entry] = a1->geometry();
    };
    load(&window, R"({"w": 200, "h": 100, "elements": [
        {"type": "recorder", "name": "a", "layout": {"type": 1, "x": 1, "y": 2, "r": 3, "b": 4}, "child": [
            {"type": "recorder", "name": "a1", "layout": {"type": 1, "x": 10, "y": 10, "r": 10, "b": 10}}]},
        {"type": "recorder", "name": "b"}]})");

    // The window is 200 x 100. With offsets 1, 2, 3, 4, "a" becomes 196 x 94 at (1, 2), and a1, 10
    // in on each side of it, becomes 176 x 74 at (10, 10).
    const QRect placed(10, 10, 176, 74);
    // When "a" finishes, a1 is not yet placed; by the time "b" is read it is. So the layout runs
    // after each top-level subtree, before the next one is read.
    QVERIFY(placeOfA1.value(QStringLiteral("done a")) != placed);
    QCOMPARE(placeOfA1.value(QStringLiteral("load b")), placed);
}

// The loader places every element; the window's first show places them again only when
// something changed since. A control moved by hand shows which happened.
void TestLayoutLoader::firstShowPlacesOnlyWhatChanged_data()
{
    QTest::addColumn<WindowChange>("change");
    QTest::addColumn<QRect>("shown");
    using Change = WindowChange;
    // The geometry given to inner by hand before the change; it survives only if the first show
    // does not rerun the layout.
    const QRect moved(7, 7, 5, 5);
    QTest::newRow("nothing") << Change([](VTLQWindow&, QWidget&) {}) << moved;
    // A new window size reruns the layout: outer fills 120 x 100, and inner, 10 in on each side,
    // becomes 100 x 80.
    QTest::newRow("window size") << Change([](VTLQWindow& window, QWidget&) { window.setFixedSize(120, 100); })
                                 << QRect(10, 10, 100, 80);
    // Margins of 5 on outer shrink it to 90 x 90, which leaves inner at 70 x 70.
    QTest::newRow("element layout") << Change([](VTLQWindow&, QWidget& inner) {
        const int margins[4] = {5, 5, 5, 5};
        controlOf(inner.parentWidget())->setMarginLayout(margins);
    }) << QRect(10, 10, 70, 70);
    // Adding a child to the window also counts as a change, and the layout puts inner back in its
    // loaded 80 x 80 place.
    QTest::newRow("children") << Change([](VTLQWindow& window, QWidget&) { new Recorder(&window); })
                              << QRect(10, 10, 80, 80);
}

void TestLayoutLoader::firstShowPlacesOnlyWhatChanged()
{
    QFETCH(WindowChange, change);
    QFETCH(QRect, shown);
    VTLQWindow window;
    load(&window, R"({"w": 100, "h": 100, "elements": [
        {"type": "recorder", "name": "outer", "layout": {"type": 1}, "child": [
            {"type": "recorder", "name": "inner", "layout": {"type": 1, "x": 10, "y": 10, "r": 10, "b": 10}}]}]})");
    auto* inner = window.findChild<QWidget*>(QStringLiteral("inner"));
    QVERIFY(inner);
    QCOMPARE(inner->geometry(), QRect(10, 10, 80, 80));
    // The hand move shows whether the first show placed inner again.
    inner->setGeometry(7, 7, 5, 5);
    change(window, *inner);
    window.show();
    QCOMPARE(inner->geometry(), shown);
}

// Built widgets (named ones, depth first) and the loader's result.
void TestLayoutLoader::skipping_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("built");
    QTest::addColumn<QString>("result"); // object name, empty for null

    // An unregistered type is dropped along with its whole subtree, so xc is never built, while
    // later siblings still load.
    QTest::newRow("unregistered type with its children")
        << QByteArray(R"({"elements": [{"type": "recorder", "name": "a"},
                          {"type": "nosuch", "name": "x", "child": [{"type": "recorder", "name": "xc"}]},
                          {"type": "recorder", "name": "b"}]})")
        << QStringList{"a", "b"} << "b";
    // The result is null when the last element fails, even though "a" was built.
    QTest::newRow("last element unregistered")
        << QByteArray(R"({"elements": [{"type": "recorder", "name": "a"}, {"type": "nosuch"}]})") << QStringList{"a"}
        << "";
    // Type names match only in the case they were registered in.
    QTest::newRow("type differs in letter case")
        << QByteArray(R"({"elements": [{"type": "Recorder", "name": "a"}, {"type": "BUTTON", "name": "b"}]})")
        << QStringList{} << "";
    QTest::newRow("missing or non-string type")
        << QByteArray(R"({"elements": [{"name": "a"}, {"type": 5, "name": "b"}, {"type": ["recorder"], "name": "c"},
                          {"type": "recorder", "name": "d"}]})")
        << QStringList{"d"} << "d";
    // Numbers, strings, null and arrays inside the elements array are skipped one by one.
    QTest::newRow("elements that are not objects")
        << QByteArray(
               R"({"elements": [5, "recorder", null, [{"type": "recorder"}], {"type": "recorder", "name": "a"}]})")
        << QStringList{"a"} << "a";
    // qtscrollbar is not built from a description and, like an unknown type, takes its children
    // with it. The result is still the top-level "a".
    QTest::newRow("qtscrollbar skipped, siblings built")
        << QByteArray(R"({"elements": [{"type": "recorder", "name": "a", "child": [
                          {"type": "qtscrollbar", "name": "s", "child": [{"type": "recorder", "name": "sc"}]},
                          {"type": "recorder", "name": "a2"}]}]})")
        << QStringList{"a", "a2"} << "a";
    QTest::newRow("qtscrollbar at the top level")
        << QByteArray(R"({"elements": [{"type": "qtscrollbar", "name": "s"}]})") << QStringList{} << "";
    // A "child" given as an object rather than an array is ignored, so only the parent is built.
    QTest::newRow("child given as an object")
        << QByteArray(
               R"({"elements": [{"type": "recorder", "name": "a", "child": {"type": "recorder", "name": "c"}}]})")
        << QStringList{"a"} << "a";
    QTest::newRow("no elements") << QByteArray(R"({"w": 10})") << QStringList{} << "";
    QTest::newRow("empty elements") << QByteArray(R"({"elements": []})") << QStringList{} << "";
    QTest::newRow("elements as an object")
        << QByteArray(R"({"elements": {"a": {"type": "recorder", "name": "a"}}})") << QStringList{} << "";
}

void TestLayoutLoader::skipping()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, built);
    QFETCH(QString, result);

    VTLQWindow window;
    QWidget* last = load(&window, text);
    QCOMPARE(namesBelow(&window), built);
    QCOMPARE(last ? last->objectName() : QString(), result);
}

// Wrong JSON types and extreme values anywhere: the loader builds what it can, wrong values
// leave the defaults, extreme ones are clamped, and no control lands beyond the limits.
void TestLayoutLoader::hostileDescriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("controls");
    QTest::addColumn<QStringList>("listing"); // controlListing after show; empty: not compared

    // With every common key of the wrong type the control is still built, unnamed, at 0,0 and with
    // no size.
    QTest::newRow("wrong types in common keys")
        << QByteArray(R"({"elements": [{"type": "qtbutton", "name": 5, "tooltip": [], "visibility": "x",
                          "enable": {}, "layout": [1, 2], "attr": [1], "style": {"a": 1}, "child": 5, "x": "1"}]})")
        << 1 << QStringList{"qtbutton - 0,0 0x0"};
    // Layout keys of the wrong types fall back one by one; the listing pins the geometry the
    // canvas ends with in the 200 x 100 window.
    QTest::newRow("wrong types in the layout")
        << QByteArray(
               R"({"w": 200, "h": 100, "elements": [{"type": "canvas", "w": {}, "layout": {"type": "0", "x": "1", "r": [],
                          "hor": {}, "wType": null, "b": true}}]})")
        << 1 << QStringList{"canvas - 0,0 200x99"};
    // Numbers beyond the int range in root, geometry and layout keys. All four canvases are built,
    // and the listing records where clamping leaves them.
    QTest::newRow("out-of-range numbers") << QByteArray(R"({"w": 3e9, "h": -3e9, "minW": 1e300, "elements": [
                          {"type": "canvas", "x": 3e9, "y": -3e9, "w": 3e9, "h": 1e300},
                          {"type": "canvas", "layout": {"type": 3e9}},
                          {"type": "canvas", "layout": {"type": 0, "x": 2147483647, "r": -2147483648, "hor": 1}},
                          {"type": "canvas", "layout": {"type": 1, "x": -2147483648, "r": 2147483647}}]})")
                                          << 4
                                          << QStringList{"canvas - 0,0 0x0", "canvas - 0,0 0x0",
                                                         "canvas - 998112,0 8192x0", "canvas - -1000000,0 4416x480"};
    // Style entries of every malformed shape are tolerated: each control is still built and none
    // gains a size.
    QTest::newRow("malformed style entries")
        << QByteArray(R"({"elements": [{"type": "qtbutton", "style": [5, [], ["a"], [1, 2, 3], ["a", 0, "slot"],
                          ["a", 0, 3e9], [null, null, null], [["x"], 0, 0], ["a", 0, -1]]},
                          {"type": "qtcontainer", "style": [["a"], {"0": 1}, ["empty", 0]]},
                          {"type": "qtgroupbox", "style": [["a", 0]]}]})")
        << 3 << QStringList{"qtbutton - 0,0 0x0", "qtcontainer - 0,0 0x0", "qtgroupbox - 0,0 0x0"};
    // Attribute values of the wrong types and extreme spacings. The two containers with
    // childLayout 2 still place their two canvases at the positions the listing shows. 13 controls
    // in all: one button, three containers, four canvases, three group boxes and two pictures.
    QTest::newRow("wrong types in control attributes")
        << QByteArray(R"({"elements": [
                          {"type": "qtbutton", "attr": {"text": 5, "hasIcon": "x", "iconPath": [], "iconHor": "1",
                           "txtX": 3e9, "showText": null, "hotIconPath": {}}},
                          {"type": "qtcontainer", "attr": {"childLayout": "2", "space": 1e10}},
                          {"type": "qtcontainer", "attr": {"childLayout": 2, "space": -2147483648}, "w": 50, "h": 50,
                           "child": [{"type": "canvas", "w": 10, "h": 10}, {"type": "canvas", "w": 10, "h": 10}]},
                          {"type": "qtcontainer", "attr": {"childLayout": 2, "space": 2147483647}, "w": 50, "h": 50,
                           "child": [{"type": "canvas", "w": 10, "h": 10}, {"type": "canvas", "w": 10, "h": 10}]},
                          {"type": "qtgroupbox", "attr": {"text": "t", "size": "x", "color": [1], "showText": {}}},
                          {"type": "qtgroupbox", "attr": {"text": [], "color": -5}},
                          {"type": "qtgroupbox", "attr": {"text": "t", "color": 3e9}},
                          {"type": "qtpicture", "attr": {"path": 5, "fill": "no"}},
                          {"type": "qtpicture", "attr": 7}]})")
        << 13 << QStringList{"qtbutton - 0,0 0x0",         "qtcontainer - 0,0 0x0",       "qtcontainer - 0,0 50x50",
                             "canvas - -8192,-8192 10x10", "canvas - -16374,-8192 10x10", "qtcontainer - 0,0 50x50",
                             "canvas - 8192,16394 10x10",  "canvas - 8192,24596 10x10",   "qtgroupbox - 0,0 0x0",
                             "qtgroupbox - 0,0 0x0",       "qtgroupbox - 0,0 0x0",        "qtpicture - 0,0 0x0",
                             "qtpicture - 0,0 0x0"};
    // 250 nested canvases, but only kMaxElementDepth of them are built; the listing is not
    // compared.
    QTest::newRow("nesting beyond the depth limit") << nestedCanvases(250) << kMaxElementDepth << QStringList();
    // The outer canvas counts as one, plus kMaxChildrenPerParent of its children; the other 900
    // are dropped.
    QTest::newRow("more children than the limit")
        << wideCanvas(kMaxChildrenPerParent + 900) << kMaxChildrenPerParent + 1 << QStringList();
    // The top level is capped by the same per-parent limit.
    QTest::newRow("more top-level elements than the limit")
        << manyTopLevelCanvases(kMaxChildrenPerParent + 10) << kMaxChildrenPerParent << QStringList();
}

void TestLayoutLoader::hostileDescriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(int, controls);
    QFETCH(QStringList, listing);

    VTLQWindow window;
    load(&window, text);
    // Counted before the window is shown.
    QCOMPARE(controlsBelow(&window), controls);
    // Showing and grabbing run layout and painting over whatever values were loaded, and only
    // after that are positions and sizes checked.
    window.show();
    VTLQTest::grab(&window);
    if (!listing.isEmpty())
        QCOMPARE(controlListing(&window), listing);
    // Whatever the row, no control may end up beyond the coordinate or extent limits.
    QCOMPARE(placedBeyondLimits(&window), QString());
}

void TestLayoutLoader::sizesAreBounded()
{
    VTLQWindow window;
    // Three canvases ask for an oversized width in three ways: fixed "w" and "h", an anchored
    // layout, and negative offsets that would stretch past the window on both sides.
    load(&window, R"({"w": 8192, "h": 100, "elements": [
        {"type": "canvas", "name": "fixed", "w": 40000, "h": 40000},
        {"type": "canvas", "name": "anchored", "w": 40000, "h": 3, "layout": {"type": 0}},
        {"type": "canvas", "name": "margins", "layout": {"type": 1, "x": -40000, "r": -40000}}]})");
    // A root width of 8192 leaves the window's maximum width at kMaxWindowExtent.
    QCOMPARE(window.maximumWidth(), kMaxWindowExtent);
    const auto extentOf = [&](const char* name) { return window.findChild<QWidget*>(name)->size(); };
    // The fixed sizes are clamped on both axes.
    QCOMPARE(extentOf("fixed"), QSize(kMaxControlExtent, kMaxControlExtent));
    // Only the oversized axis is clamped; the height of 3 stays as given.
    QCOMPARE(extentOf("anchored"), QSize(kMaxControlExtent, 3));
    // Offsets of -40000 on both sides would make the width the window width plus 80000; it is
    // clamped to kMaxControlExtent.
    QCOMPARE(extentOf("margins").width(), kMaxControlExtent);
}

QTEST_MAIN(TestLayoutLoader)
#include "tst_layoutloader.moc"
