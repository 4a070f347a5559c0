#pragma once

#include <QString>

#include <functional>

class VTLQtPanoptra;

// Points at which a caller of runPanoptra can look at the start-up as it happens.
struct VTLQStartupHooks {
    // The library, the application's types and the package are in place; no application
    // object exists yet.
    std::function<void()> beforeApplication;
    // The dashboard is built and about to be shown; the event loop has not started.
    std::function<void(VTLQtPanoptra&)> beforeShow;
};

// Every window of the dashboard is painted by the raster engine: on X11, keeps Qt from opening
// the OpenGL stack for the first window (see the README for what that saves) unless the
// environment already names an integration. Only the xcb platform reads the variable it sets.
// Must run before the application object exists.
void leaveOutUnusedOpenGl();

// The program: leaveOutUnusedOpenGl, the library's start-up, the application's control types, "Panoptra.data"
// from the working directory, then the application object and the dashboard until its
// window closes. Answers the event loop's result, or 2 (with a message on stderr) when the
// window description lacks an element the dashboard needs; on a display a message box says
// so first. Skin images that are missing or cannot be decoded are named on stderr, once each.
int runPanoptra(int& argc, char** argv, const VTLQStartupHooks& hooks = {});

// Why the dashboard could not be built, for a person: what went wrong, then what to do, each
// in Chinese with the English beside it, and the particulars (the missing elements, why the
// package was not read) for the details.
struct VTLQStartupFailure {
    QString problem;
    QString remedy;
    QString details;
    // The English halves and the details, for a terminal.
    QString englishSummary;
};

// The failure of a description that lacks the elements `missing`, when the package was looked
// for at `packagePath` (a bare name when it was found nowhere) and reading it failed with
// `packageFailure` (empty when it was read).
VTLQStartupFailure describeStartupFailure(const QString& packagePath, const QString& packageFailure,
                                          const QStringList& missing);

// The message box that tells a person the dashboard could not be built; OK, its default
// button, closes it. Returns when the box is closed.
void showStartupFailure(const VTLQStartupFailure& failure);
