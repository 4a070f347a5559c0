// The same four charts and map with plain Qt widgets and no skin library, ending at the
// first paint of the window.
#include "FirstPaint.h"
#include "PlainDashboard.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    buildPlainDashboard(&window);
    // As large as the dashboard, which shrinks to fit a smaller screen.
    window.resize(QSize(1440, 860).boundedTo(window.screen()->availableGeometry().size()));
    exitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
