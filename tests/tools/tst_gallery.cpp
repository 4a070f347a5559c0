// The gallery in tools/gallery: a description with every registered type under a neutral
// skin. It stays complete and clean, and renders with every named control visible; the
// pictures are left in the build tree (gallery/) for people to look at.
#include "VTLQTestSupport.h"

#include "IVTLQControlBase.h"
#include "VTLQApplicationTypes.h"
#include "VTLQControlRegistry.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQLibrary.h"
#include "VTLQWindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QString kGallery = QStringLiteral(VTLQ_GALLERY_DIR);
const QColor kWindowBackground(0xe8, 0xe8, 0xe8); // the gallery's "window" style
const QColor kSheetBackground(0xdc, 0xdc, 0xdc);
const QStringList kToggles = {"checkBox", "radioButton", "switch"};

// A named control of the listing, with its rectangle in the window.
struct ListedControl {
    QString name;
    QRect rect;
};

// Reads "DEPTH TYPE NAME X Y W H" lines, whose geometry is in the parent, into rectangles
// in the window.
QVector<ListedControl> namedControls(const QStringList& listing)
{
    QVector<ListedControl> named;
    QVector<QPoint> origins{QPoint()}; // by depth
    for (const QString& line : listing) {
        const QStringList f = line.split(QLatin1Char(' '));
        const int depth = f.at(0).toInt();
        const QRect rect(origins.at(depth) + QPoint(f.at(3).toInt(), f.at(4).toInt()),
                         QSize(f.at(5).toInt(), f.at(6).toInt()));
        origins.resize(depth + 1);
        origins << rect.topLeft();
        if (f.at(2) != QLatin1String("-"))
            named.append({f.at(2), rect});
    }
    return named;
}

// Whether `area` of `image` holds a pixel of another colour than `background`.
bool showsSomething(const QImage& image, const QRect& area, const QColor& background)
{
    const QImage part = image.copy(area).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.pixel(x, y) != background.rgba())
                return true;
        }
    }
    return false;
}

// The gallery's controls built in `window`, as a program builds them; false when the file
// cannot be read.
bool buildGallery(QWidget* window)
{
    QFile file(QDir(kGallery).filePath(QStringLiteral("Gallery.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    VTLQtLib::buildElements(VTLQTest::jsonFromText(file.readAll().constData()), window);
    return true;
}

QSet<QString> typeNamesBelow(QWidget* window)
{
    QSet<QString> names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (VTLQtLib::IVTLQControlBase* control = VTLQtLib::controlOf(widget))
            names << control->typeName();
    }
    return names;
}

} // namespace

class TestGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRegisteredType();
    void checksClean();
    void renderShowsEveryNamedControl();
    void statesSheetHasARowPerNamedControl();
    void panelsAndChartsAreNamed_data();
    void panelsAndChartsAreNamed();

private:
    QVector<ListedControl> m_controls;
    QImage m_picture;
    QImage m_sheet;
};

void TestGallery::initTestCase()
{
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    const QString out = QStringLiteral(VTLQ_GALLERY_OUTPUT);
    QVERIFY(QDir().mkpath(out));
    const VTLQTest::ToolRun run = VTLQTest::runTool(
        QStringLiteral(VTLQ_RENDER_TOOL), {"--designer", "--dir", kGallery, "--list", "--states-sheet",
                                           out + "/gallery-states.png", "Gallery.json", out + "/gallery.png"});
    QCOMPARE(run.exitCode, 0);
    m_controls = namedControls(run.output);
    QVERIFY(m_picture.load(out + "/gallery.png"));
    QVERIFY(m_sheet.load(out + "/gallery-states.png"));
}

// Each registered name makes a control whose type name (the primary name) the gallery shows.
void TestGallery::everyRegisteredType()
{
    QSet<QString> registered;
    for (const auto& type : VTLQtLib::VTLQControlRegistry::instance().types()) {
        const VTLQtLib::VTLQCreatedControl created =
            VTLQtLib::VTLQControlRegistry::instance().create(type.first, Json::Value(Json::objectValue), nullptr);
        std::unique_ptr<QWidget> widget(created.widget);
        QVERIFY(created.control);
        registered << created.control->typeName();
    }
    VTLQtLib::VTLQWindow window;
    QVERIFY(buildGallery(&window));
    QStringList missing = (registered - typeNamesBelow(&window)).values();
    missing.sort();
    QCOMPARE(missing, QStringList());
}

void TestGallery::checksClean()
{
    const VTLQTest::ToolRun run =
        VTLQTest::runTool(QStringLiteral(VTLQ_CHECK_TOOL), {"--strict", "--dir", kGallery, "Gallery.json"});
    QCOMPARE(run.output, QStringList());
    QCOMPARE(run.exitCode, 0);
}

void TestGallery::renderShowsEveryNamedControl()
{
    QVERIFY(m_controls.size() >= 30);
    for (const ListedControl& control : m_controls)
        QVERIFY2(showsSomething(m_picture, control.rect, kWindowBackground), qPrintable(control.name));
}

void TestGallery::statesSheetHasARowPerNamedControl()
{
    QCOMPARE(m_sheet.text(QStringLiteral("Columns")), QStringLiteral("normal hover pressed disabled toggled"));
    const QStringList rows = m_sheet.text(QStringLiteral("Rows")).split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), m_controls.size());
    const int columnWidth = m_sheet.text(QStringLiteral("ColumnWidth")).toInt();
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList fields = rows.at(row).split(QLatin1Char('\t'));
        QCOMPARE(fields.at(0), m_controls.at(row).name);
        const int top = fields.at(1).toInt();
        const int height = fields.at(2).toInt();
        const QRect normal(0, top, columnWidth, height);
        const QRect toggled(4 * columnWidth, top, columnWidth, height);
        QVERIFY2(showsSomething(m_sheet, normal, kSheetBackground), qPrintable(fields.at(0)));
        QCOMPARE(showsSomething(m_sheet, toggled, kSheetBackground), kToggles.contains(fields.at(0)));
    }
}

// What assistive technology hears of the controls that show no text of their own: the
// tooltips the gallery gives them.
void TestGallery::panelsAndChartsAreNamed_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const struct {
        const char* objectName;
        const char* name;
        QAccessible::Role role;
    } controls[] = {
        {"progressBar", "progress", QAccessible::ProgressBar}, {"scrollView", "scroll view", QAccessible::Client},
        {"splitter", "splitter", QAccessible::Splitter},       {"pieChart", "pie chart", QAccessible::Chart},
        {"columnChart", "column chart", QAccessible::Chart},   {"map", "map", QAccessible::Graphic},
    };
    for (const auto& control : controls)
        QTest::newRow(control.objectName)
            << QString::fromLatin1(control.objectName) << QString::fromLatin1(control.name) << int(control.role);
}

void TestGallery::panelsAndChartsAreNamed()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, role);
    VTLQtLib::VTLQWindow window;
    QVERIFY(buildGallery(&window));
    auto* control = window.findChild<QWidget*>(objectName);
    QVERIFY(control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
