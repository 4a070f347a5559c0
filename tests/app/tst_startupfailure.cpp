// The message box that tells a person the dashboard could not be built.
#include "VTLQStartup.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestStartupFailure : public QObject {
    Q_OBJECT
private slots:
    void boxSaysItAndCloses();
};

void TestStartupFailure::boxSaysItAndCloses()
{
    QString shownText, shownDetails, shownTitle;
    QTimer::singleShot(0, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownDetails = box->detailedText();
        box->button(QMessageBox::Close)->click();
    });
    showStartupFailure(QStringLiteral("The dashboard cannot be built: it lacks svgview."),
                       QStringLiteral("The resource package was not read: no such file."));
    QCOMPARE(shownTitle, QStringLiteral("Panoptra"));
    QCOMPARE(shownText, QStringLiteral("The dashboard cannot be built: it lacks svgview."));
    QCOMPARE(shownDetails, QStringLiteral("The resource package was not read: no such file."));
}

QTEST_MAIN(TestStartupFailure)
#include "tst_startupfailure.moc"
