#include "VTLQFuzzSupport.h"

#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace VTLQFuzz {

namespace {

QTemporaryDir& scratchDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

void startLibrary()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    VTLQtLib::VTLQResourceManager::instance().loadPackage(QStringLiteral(VTLQ_DASHBOARD_PACKAGE));
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: static destructors run in an order the application object does not survive.
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
    // Loose files are looked up in the working directory: keep it empty.
    QDir::setCurrent(scratchDir().path());
}

QString scratchFile(const std::uint8_t* bytes, std::size_t size)
{
    const QString path = scratchDir().filePath(QStringLiteral("input"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(bytes), qint64(size));
    return path;
}

} // namespace VTLQFuzz
