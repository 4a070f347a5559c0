#pragma once

#include "VTLQSkinCheck.h"
#include "VTLQWindow.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

namespace VTLQtTools {

// A window description shown as the program shows it, built again whenever its skin folder
// changes. Each build loads the skin and checks it and the description, as vtlq-check does,
// then builds a new frameless window with the library's loader and puts it where the last one
// was. A skin or description that cannot be built keeps the last good window. The library
// must have been started and the application types registered; QApplication must exist.
class VTLQPreviewSession : public QObject {
    Q_OBJECT
public:
    // How long changes settle before a rebuild: editors write a file in several steps.
    static constexpr int kSettleMilliseconds = 200;

    VTLQPreviewSession(const SkinSource& source, const QString& description, QObject* parent = nullptr);
    ~VTLQPreviewSession() override;

    // Builds and shows the first window and, with a skin folder, starts watching it. False
    // when no window could be built (the report says why); watching starts all the same.
    bool start();
    // Loads, checks and builds again now.
    void rebuild();

    VTLQtLib::VTLQWindow* window() const { return m_window; }
    // The check's report of the last build, one problem a line, then what became of the window.
    QStringList lastReport() const { return m_lastReport; }
    // The files and folders being watched.
    QStringList watchedPaths() const;

signals:
    // A build has ended: `replaced` when a new window took the old one's place, false when
    // the last good window (or none) was kept.
    void rebuilt(bool replaced);
    // The lines of lastReport(), once per build.
    void reported(const QStringList& lines);

private:
    bool build();
    VTLQtLib::VTLQWindow* buildWindow(CheckReport& report);
    bool loadAndCheck(CheckReport& report);
    void replaceWindow(VTLQtLib::VTLQWindow* built);
    static void addClosers(VTLQtLib::VTLQWindow* window);
    void watchFolder();
    void changed();

    SkinSource m_source;
    const QString m_description;
    QPointer<VTLQtLib::VTLQWindow> m_window;
    QSize m_describedSize;         // the size the last window was built with
    bool m_builtWithSheet = false; // the folder's style.json had bytes when the last window was built
    QStringList m_lastReport;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace VTLQtTools
