// The message box that tells a person the dashboard could not be built, and what it says.
#include "VTLQStartup.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Passed as the missing elements. The details must list them in this order, "svgview, btnClose".
const QStringList kMissing = {QStringLiteral("svgview"), QStringLiteral("btnClose")};

// Answers whether any character lies in the CJK Unified Ideographs block, U+4E00 to U+9FFF. This
// tells the Chinese half of a message from the English one.
bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

} // namespace

class TestStartupFailure : public QObject {
    Q_OBJECT
private slots:
    void sayWhatWentWrongThenWhatToDo_data();
    void sayWhatWentWrongThenWhatToDo();
    void keysCloseTheBoxWithOk_data();
    void keysCloseTheBoxWithOk();
};

void TestStartupFailure::sayWhatWentWrongThenWhatToDo_data()
{
    QTest::addColumn<bool>("packageExists");
    QTest::addColumn<QString>("packageFailure");
    QTest::addColumn<QString>("english");     // what the English half of the problem says
    QTest::addColumn<QString>("englishTodo"); // what the English half of the remedy starts with
    // Three cases: no file at all; a file with the package's own complaint; a file that was read
    // but lacks elements.
    QTest::newRow("not found") << false << QString() << "was not found in the folder"
                               << "Start Panoptra from the folder that holds Panoptra.data.";
    QTest::newRow("not read") << true << "not a ZIP archive"
                              << "could not be read"
                              << "Replace it with an intact Panoptra.data";
    QTest::newRow("read, elements missing") << true << QString() << "lacks elements the dashboard needs"
                                            << "Replace it with an intact Panoptra.data";
}

void TestStartupFailure::sayWhatWentWrongThenWhatToDo()
{
    QFETCH(bool, packageExists);
    QFETCH(QString, packageFailure);
    QFETCH(QString, english);
    QFETCH(QString, englishTodo);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Panoptra.data"));
    if (packageExists) {
        // Opening for writing creates an empty file, which is closed when `file` leaves the scope.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const VTLQStartupFailure failure = describeStartupFailure(path, packageFailure, kMissing);

    // Chinese first, English beside it; both name the file and its folder.
    const QStringList problem = failure.problem.split(QLatin1Char('\n'));
    QCOMPARE(problem.size(), 2);
    // The first line must hold Chinese and the second none.
    QVERIFY2(hasChinese(problem.at(0)) && !hasChinese(problem.at(1)), qPrintable(failure.problem));
    QVERIFY2(problem.at(1).contains(english), qPrintable(problem.at(1)));
    // The folder is compared with native separators, as the message shows it.
    const QString folderName = QDir::toNativeSeparators(folder.path());
    for (const QString& line : problem) {
        QVERIFY2(line.contains(QLatin1String("Panoptra.data")) && line.contains(folderName), qPrintable(line));
        // The element list stays out of the problem, on both lines.
        QVERIFY2(!line.contains(QLatin1String("svgview")), qPrintable(line));
    }
    const QStringList remedy = failure.remedy.split(QLatin1Char('\n'));
    QCOMPARE(remedy.size(), 2);
    QVERIFY2(hasChinese(remedy.at(0)) && remedy.at(0).contains(QLatin1String("Panoptra.data")),
             qPrintable(remedy.at(0)));
    QVERIFY2(remedy.at(1).startsWith(englishTodo), qPrintable(remedy.at(1)));
    // Every placeholder filled.
    QVERIFY2(!failure.problem.contains(QLatin1Char('%')) && !failure.remedy.contains(QLatin1Char('%')),
             qPrintable(failure.remedy));

    // The element list and the package's own complaint only in the details.
    QVERIFY2(failure.details.contains(QLatin1String("lacks the elements: svgview, btnClose.")),
             qPrintable(failure.details));
    // The package's complaint appears in the details exactly when one was given, and never in the
    // problem.
    QCOMPARE(failure.details.contains(QLatin1String("not a ZIP archive")), !packageFailure.isEmpty());
    QVERIFY(!failure.problem.contains(QLatin1String("not a ZIP")));
    // A terminal gets the English halves and the details.
    QVERIFY(failure.englishSummary.startsWith(problem.at(1) + QLatin1Char(' ') + remedy.at(1)));
    QVERIFY(failure.englishSummary.endsWith(failure.details));
}

void TestStartupFailure::keysCloseTheBoxWithOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// OK is the default button: Return closes the box rather than opening the details.
void TestStartupFailure::keysCloseTheBoxWithOk()
{
    QFETCH(int, key);
    const VTLQStartupFailure failure =
        describeStartupFailure(QStringLiteral("/nonexistent/Panoptra.data"), QString(), kMissing);
    QString shownTitle, shownText, shownInformative, shownDetails;
    // These start at the failing values, so if the box is never found, the checks after
    // showStartupFailure fail.
    bool detailsShownAfterReturn = true;
    bool stillOpen = true;
    bool closedByOk = false;
    // showStartupFailure blocks in the box's own event loop. A zero timer fires inside that loop,
    // while the box is the active modal widget.
    QTimer::singleShot(0, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownInformative = box->informativeText();
        shownDetails = box->detailedText();
        QCOMPARE(box->defaultButton(), qobject_cast<QPushButton*>(box->button(QMessageBox::Ok)));
        QTest::keyClick(box, Qt::Key(key));
        // The details view either does not exist or must stay hidden after the key.
        auto* detailsView = box->findChild<QTextEdit*>();
        detailsShownAfterReturn = detailsView && detailsView->isVisible();
        stillOpen = box->isVisible();
        closedByOk = box->clickedButton() == box->button(QMessageBox::Ok);
        // Clicked only if the key left the box open, so that showStartupFailure returns and the
        // test does not hang.
        if (stillOpen)
            box->button(QMessageBox::Ok)->click();
    });
    showStartupFailure(failure);
    QCOMPARE(shownTitle, QStringLiteral("Panoptra"));
    QCOMPARE(shownText, failure.problem);
    QCOMPARE(shownInformative, failure.remedy);
    QCOMPARE(shownDetails, failure.details);
    QVERIFY(!detailsShownAfterReturn);
    QVERIFY(!stillOpen);
    QVERIFY(closedByOk);
}

QTEST_MAIN(TestStartupFailure)
#include "tst_startupfailure.moc"
