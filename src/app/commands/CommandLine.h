#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's command line, read before the display is opened and before
// another running game is looked for, so that asking for the usage or the
// version needs no display and never brings a running game forward. The
// program's own options are --help (-h) and --version; the options that every
// Qt program takes pass through to Qt. Anything else is refused as programs
// do: one line naming it, then the usage, on standard error, and status 2.
class CommandLine
{
public:
    static constexpr int kMisuseStatus = 2;

    // What the arguments ask for: to play (no exit status), or to end at
    // once with `exitStatus`, after writing `standardOutput`, or, when the
    // arguments are refused, the line `refusal` and the usage on standard
    // error.
    struct Reading {
        std::optional<int> exitStatus;
        QString standardOutput;
        QString refusal;
    };

    // Reads `arguments`, the program's name left out.
    static Reading read(const QStringList &arguments);

    // Reads the program's own arguments and writes what the reading says;
    // the exit status when the program ends here, nothing when it plays.
    static std::optional<int> handle(int argc, char *argv[]);

    // The text of --help.
    static QString usage();
};
