#include "VTLQPreviewSession.h"

#include "VTLQApplicationTypes.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQGuardedCheck.h"
#include "VTLQResourceManager.h"
#include "VTLQToolErrors.h"
#include "VTLQWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPixmapCache>
#include <QShortcut>

#include <memory>

namespace VTLQtTools {

VTLQPreviewSession::VTLQPreviewSession(const SkinSource& source, const QString& description, QObject* parent)
    : QObject(parent), m_source(source), m_description(description)
{
    // The check enters the folder on every load, so it must not depend on where it is.
    if (!m_source.folder.isEmpty())
        m_source.folder = QFileInfo(m_source.folder).absoluteFilePath();
    if (!m_source.packagePath.isEmpty())
        m_source.packagePath = QFileInfo(m_source.packagePath).absoluteFilePath();
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &VTLQPreviewSession::rebuild);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &VTLQPreviewSession::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &VTLQPreviewSession::changed);
}

VTLQPreviewSession::~VTLQPreviewSession()
{
    delete m_window;
}

bool VTLQPreviewSession::start()
{
    const bool built = build();
    watchFolder();
    return built;
}

void VTLQPreviewSession::rebuild()
{
    const bool replaced = build();
    // An editor that saves by renaming a new file over the old one ends the old file's watch.
    watchFolder();
    emit rebuilt(replaced);
}

void VTLQPreviewSession::changed()
{
    m_settle.start();
}

// Every file and folder of the skin folder, so that a change to the description, the style
// sheet or an image in a subfolder, and a file added or renamed, are all seen.
void VTLQPreviewSession::watchFolder()
{
    if (m_source.folder.isEmpty())
        return;
    QStringList paths{m_source.folder};
    QDirIterator entries(m_source.folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    const QStringList watched = watchedPaths();
    QStringList missing;
    for (const QString& path : paths) {
        if (!watched.contains(path))
            missing << path;
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

QStringList VTLQPreviewSession::watchedPaths() const
{
    return m_watcher.files() + m_watcher.directories();
}

// The check's report, then a line of what became of the window.
bool VTLQPreviewSession::build()
{
    CheckReport report;
    VTLQtLib::VTLQWindow* built = loadAndCheck(report) ? buildWindow(report) : nullptr;
    if (built) {
        replaceWindow(built);
        m_builtWithSheet = QFileInfo(QDir(m_source.folder).filePath(QStringLiteral("style.json"))).size() > 0;
    }
    m_lastReport = report.lines();
    m_lastReport << (built ? QStringLiteral("vtlq-preview: %1 built").arg(m_description)
                     : m_window
                         ? QStringLiteral("vtlq-preview: %1 not built; the last good window stays").arg(m_description)
                         : QStringLiteral("vtlq-preview: %1 not built").arg(m_description));
    emit reported(m_lastReport);
    return built != nullptr;
}

// A new window of the description; null when building it threw, which the report then says.
VTLQtLib::VTLQWindow* VTLQPreviewSession::buildWindow(CheckReport& report)
{
    auto window = std::make_unique<VTLQtLib::VTLQWindow>();
    try {
        VTLQtLib::loadWindowDescription(window.get(), m_description);
        showApplicationMaps(window.get());
    } catch (...) {
        report.addForFile(CheckReport::Error, m_description,
                          exceptionProblem(std::current_exception()) + QStringLiteral("; not built"));
        return nullptr;
    }
    return window.release();
}

// False when the skin or the description cannot be built: unreadable, or not JSON.
bool VTLQPreviewSession::loadAndCheck(CheckReport& report)
{
    // An editor that truncates or renames style.json as it saves leaves it empty or missing for
    // a moment; the window built from it stays until the next save.
    const QString sheet = QDir(m_source.folder).filePath(QStringLiteral("style.json"));
    const bool sheetGone = m_source.packagePath.isEmpty() && !m_source.folder.isEmpty() &&
                           !QFileInfo::exists(QDir(m_source.folder).filePath(QStringLiteral("Panoptra.data"))) &&
                           QFileInfo(sheet).size() == 0;
    if (m_builtWithSheet && sheetGone) {
        report.addForFile(CheckReport::Error, sheet,
                          QFileInfo::exists(sheet) ? QStringLiteral("empty, as while an editor saves it; not read")
                                                   : QStringLiteral("missing, as while an editor saves it; not read"));
        return false;
    }
    // What the last build loaded would hide the changed files' new bytes.
    VTLQtLib::VTLQResourceManager::instance().unloadPackages();
    // Every image is decoded anew, so the tiles cached from the old ones would never be
    // painted again: left there, they fill the cache build after build.
    QPixmapCache::clear();
    GuardedSkinCheck check(report);
    return check.load(m_source) == SkinCheck::Loaded && check.checkDescription(m_description) == SkinCheck::Checked;
}

// The new window takes the old one's place. It keeps the old one's size when that was
// changed by hand; otherwise it has its description's size, so that a changed size shows.
// The first window is fitted into its screen, as the program fits its own.
void VTLQPreviewSession::replaceWindow(VTLQtLib::VTLQWindow* built)
{
    const QSize describedSize = built->size();
    if (!m_window)
        built->fitIntoScreen();
    if (m_window) {
        built->move(m_window->pos());
        if (m_window->size() != m_describedSize)
            built->setFixedSize(m_window->size()); // as the window resizes itself
    }
    // The new window is shown before the old one goes, so that the application never
    // finds itself without a window.
    addClosers(built);
    built->show();
    // Builds run from the settle timer, never from the old window's own events, so it can go at once.
    delete m_window.data();
    m_describedSize = describedSize;
    m_window = built;
}

// The standard close keys and the skin's own close button ("btnClose", as the program names
// it) close the preview as they close the program.
void VTLQPreviewSession::addClosers(VTLQtLib::VTLQWindow* window)
{
    // The platform's close and quit keys and the common ones, each once: a key given to two
    // shortcuts would activate neither.
    QList<QKeySequence> closeKeys;
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit), QKeySequence(QStringLiteral("Ctrl+W")),
          QKeySequence(QStringLiteral("Ctrl+Q")), QKeySequence(Qt::Key_Escape)}) {
        if (!keys.isEmpty() && !closeKeys.contains(keys))
            closeKeys << keys;
    }
    for (const QKeySequence& keys : closeKeys)
        connect(new QShortcut(keys, window), &QShortcut::activated, window, &QWidget::close);
    if (auto* button = window->findChild<QAbstractButton*>(QStringLiteral("btnClose")))
        connect(button, &QAbstractButton::clicked, window, &QWidget::close);
}

} // namespace VTLQtTools
