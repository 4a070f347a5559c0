/*
 * Turns the vtlq-render command line into RenderOptions. parseRenderArguments reads the arguments
 * once, in order. Flags set booleans. Options that take a value go to applyValue, which stores
 * them or checks them through parseSize, parseScale and parseState. Anything else is kept as a
 * positional argument. After the loop, checkPositionals assigns the description and output path
 * and rejects combinations that cannot run. The first error stops parsing and leaves its text in
 * error, and options may already be partly filled by then.
 */
#include "VTLQRenderOptions.h"

#include "VTLQLimits.h"

#include <QRegularExpression>

namespace VTLQtTools {

// The order of this table is the order of the states sheet's columns.
const StateName kStateNames[4] = {
    {"normal", StateRequest::Normal},
    {"hover", StateRequest::Hover},
    {"pressed", StateRequest::Pressed},
    {"disabled", StateRequest::Disabled},
};

namespace {

bool parseSize(const QString& text, QSize& size, QString& error)
{
    // At most nine digits each, so toInt cannot overflow an int. A non-match leaves both values at
    // 0, which the range check below rejects: "1280x760" gives 1280 and 760, while "12x" or "0x5"
    // fails.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int limit = VTLQtLib::kMaxWindowExtent;
    if (width < 1 || height < 1 || width > limit || height > limit) {
        error = QStringLiteral("--size \"%1\": expected WIDTHxHEIGHT, each from 1 to %2 (for example 1280x760)")
                    .arg(text)
                    .arg(limit);
        return false;
    }
    size = QSize(width, height);
    return true;
}

// NAME=STATE; the name ends at the last "=".
bool parseScale(const QString& text, int& scale, QString& error)
{
    bool number = false;
    // toInt fails on text such as "1.5" or " 2", leaving number false. "0" parses but is out of
    // range.
    scale = text.toInt(&number);
    if (number && scale >= 1 && scale <= kMaxRenderScale)
        return true;
    error = QStringLiteral("--scale \"%1\": expected a whole number from 1 to %2").arg(text).arg(kMaxRenderScale);
    return false;
}

bool parseState(const QString& text, StateRequest& request, QString& error)
{
    // Splitting at the last "=" lets a name contain "=": "a=b=hover" names control "a=b". split >
    // 0 rejects both a missing "=" and an empty name such as "=hover".
    const int split = text.lastIndexOf(QLatin1Char('='));
    const QString name = split > 0 ? text.left(split) : QString();
    const QString state = split > 0 ? text.mid(split + 1) : QString();
    // A control is in its normal state unless asked otherwise: "normal" is no request.
    for (const StateName& entry : kStateNames) {
        // The Normal entry is skipped, so "x=normal" gets the error below. State names match only
        // in lower case.
        if (entry.state != StateRequest::Normal && !name.isEmpty() && state == QLatin1String(entry.name)) {
            request = {name, entry.state};
            return true;
        }
    }
    error = QStringLiteral("--state \"%1\": expected NAME=hover, NAME=pressed or NAME=disabled").arg(text);
    return false;
}

// Applies one option that takes a value.
bool applyValue(const QString& option, const QString& value, RenderOptions& options, QString& error)
{
    // A repeated option overwrites the earlier value, except --state, which appends one request
    // per occurrence.
    if (option == QLatin1String("--package")) {
        options.packagePath = value;
    } else if (option == QLatin1String("--dir")) {
        options.folder = value;
    } else if (option == QLatin1String("--size")) {
        return parseSize(value, options.size, error);
    } else if (option == QLatin1String("--scale")) {
        return parseScale(value, options.scale, error);
    } else if (option == QLatin1String("--states-sheet")) {
        options.statesSheetPath = value;
    } else if (option == QLatin1String("--state")) {
        StateRequest request;
        if (!parseState(value, request, error))
            return false;
        options.states << request;
    }
    return true;
}

bool takesValue(const QString& option)
{
    // Must name the same options as applyValue. An option left out here is reported as unknown
    // before applyValue is reached.
    return option == QLatin1String("--package") || option == QLatin1String("--dir") ||
           option == QLatin1String("--size") || option == QLatin1String("--scale") ||
           option == QLatin1String("--state") || option == QLatin1String("--states-sheet");
}

bool checkPositionals(const QStringList& positionals, RenderOptions& options, QString& error)
{
    // Runs only after every argument has been read, so --list or --states-sheet counts wherever it
    // stands.
    if (positionals.isEmpty() || positionals.size() > 2) {
        error = positionals.isEmpty() ? QStringLiteral("no DESCRIPTION given")
                                      : QStringLiteral("DESCRIPTION and OUT.png expected, %1 arguments given: %2")
                                            .arg(positionals.size())
                                            .arg(positionals.join(QLatin1Char(' ')));
        return false;
    }
    options.description = positionals.at(0);
    options.outputPath = positionals.value(1);
    if (!options.packagePath.isEmpty() && !options.folder.isEmpty()) {
        error = QStringLiteral("--package and --dir exclude each other");
        return false;
    }
    // At least one output is required: the picture, the control listing or the states sheet.
    if (options.outputPath.isEmpty() && !options.list && options.statesSheetPath.isEmpty()) {
        error = QStringLiteral("nothing to do: give OUT.png, --list or --states-sheet");
        return false;
    }
    return true;
}

} // namespace

ParseResult parseRenderArguments(const QStringList& arguments, RenderOptions& options, QString& error)
{
    QStringList positionals;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" every argument is positional, and a lone "-" is positional too.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            positionals << argument;
            continue;
        }
        // "--size=800x600" splits at the first "=" into "--size" and "800x600". The flags below
        // compare the whole argument, so "--list=1" is reported as an unknown option.
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString option = equals > 0 ? argument.left(equals) : argument;
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--list")) {
            options.list = true;
        } else if (argument == QLatin1String("--designer")) {
            options.designer = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Help is answered at once, before any positional check.
            return ParseResult::Help;
        } else if (takesValue(option)) {
            if (equals < 0 && i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(option);
                return ParseResult::Error;
            }
            // Without "=", the next argument is taken as the value even if it starts with "-", and
            // i skips past it.
            const QString value = equals > 0 ? argument.mid(equals + 1) : arguments.at(++i);
            if (!applyValue(option, value, options, error))
                return ParseResult::Error;
        } else {
            error = QStringLiteral("unknown option %1").arg(argument);
            return ParseResult::Error;
        }
    }
    return checkPositionals(positionals, options, error) ? ParseResult::Run : ParseResult::Error;
}

} // namespace VTLQtTools
