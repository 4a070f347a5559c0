#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace VTLQtTools {

// Exit codes of vtlq-render.
enum RenderExitCode {
    kRendered = 0,
    kRenderFailed = 1,     // the description is missing or not valid JSON, a --state names no control, the PNG
                           // cannot be written, or the package's style.json is not valid JSON
    kRenderUsageError = 2, // bad command line, or a package or folder that cannot be read
};

constexpr int kMaxRenderScale = 4;

// A control to paint in a state other than its own: "--state NAME=STATE".
struct StateRequest {
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
    QString controlName;
    State state = Hover;
};

// The states by the names the tools give them, in the order of their values.
struct StateName {
    const char* name;
    StateRequest::State state;
};
extern const StateName kStateNames[4];

struct RenderOptions {
    QString packagePath; // --package
    QString folder;      // --dir
    QSize size;          // --size; invalid: the description's own size
    int scale = 1;       // --scale: device pixels per logical pixel, 1 to kMaxRenderScale
    QVector<StateRequest> states;
    bool list = false;
    bool designer = false; // --designer: designer mode, as in the design tool
    QString description;
    QString outputPath;      // empty: no picture
    QString statesSheetPath; // --states-sheet; empty: no states sheet
};

enum class ParseResult { Run, Help, Error };

// Reads the arguments (without the program name) into `options`; `error` says what is
// wrong when the result is Error.
ParseResult parseRenderArguments(const QStringList& arguments, RenderOptions& options, QString& error);

} // namespace VTLQtTools
