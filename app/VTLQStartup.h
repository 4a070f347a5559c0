#pragma once

#include <functional>

class QString;

class VTLQtPanoptra;

// Points at which a caller of runPanoptra can look at the start-up as it happens.
struct VTLQStartupHooks {
    // The library, the application's types and the package are in place; no application
    // object exists yet.
    std::function<void()> beforeApplication;
    // The dashboard is built and about to be shown; the event loop has not started.
    std::function<void(VTLQtPanoptra&)> beforeShow;
};

// The program: the library's start-up, the application's control types, "Panoptra.data"
// from the working directory, then the application object and the dashboard until its
// window closes. Answers the event loop's result, or 2 (with a message on stderr) when the
// window description lacks an element the dashboard needs; on a display a message box says
// so first. Image entries that cannot be decoded are named on stderr, once each.
int runPanoptra(int& argc, char** argv, const VTLQStartupHooks& hooks = {});

// The message box that tells a person the dashboard could not be built: `summary` in one
// sentence, `details` behind the box's details button. Returns when the box is closed.
void showStartupFailure(const QString& summary, const QString& details);
