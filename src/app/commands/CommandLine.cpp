/*
 * Turns the program's arguments into a Reading, stopping at the first argument that ends the
 * program. Help or version gives status 0 and text for standard output. A refused argument gives
 * status 2 and one line for standard error. Qt's own options, with their values, are skipped.
 * handle decodes argv, calls read, and writes what the Reading holds.
 */
#include "app/commands/CommandLine.h"

#include "app/Version.h"
#include "desktop/process/Diagnostics.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{

// The options that QGuiApplication, QApplication and the X11 and Wayland
// platforms take from every Qt program's command line, each with one dash or
// two, and whether a value follows ("-platform xcb", "-style=fusion").
struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The names carry no dashes. They are matched after the leading dashes and any "=value" are
// stripped.
constexpr std::array kQtOptions = {
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"geometry", true},
    QtOption{"title", true},           QtOption{"icon", true},
    QtOption{"display", true},         QtOption{"name", true},
    QtOption{"visual", true},          QtOption{"session", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},   QtOption{"reverse", false},
    QtOption{"widgetcount", false},    QtOption{"nograb", false},
    QtOption{"dograb", false},         QtOption{"sync", false},
};

const QtOption *qtOption(const QString &name)
{
    for (const QtOption &option : kQtOptions)
        if (name == QLatin1String(option.name.data(), qsizetype(option.name.size())))
            return &option;
    return nullptr;
}

CommandLine::Reading misuse(const QString &line)
{
    // A refusal carries no standard output, only the line that names the problem.
    return {CommandLine::kMisuseStatus, QString(), line};
}

} // namespace

QString CommandLine::usage()
{
    return QStringLiteral("Usage: hueriddle [OPTION]... [QT-OPTION]...\n"
                          "A code-breaking game: find the secret row of four colors out of six.\n"
                          "\n"
                          "  -h, --help     show this help and exit\n"
                          "      --version  show the version and exit\n"
                          "\n"
                          "The options of every Qt program work as well, such as -platform NAME\n"
                          "and -display DISPLAY. The game's rules and keys are in its help window\n"
                          "and in hueriddle(6).\n");
}

CommandLine::Reading CommandLine::read(const QStringList &arguments)
{
    // Arguments are read in order, so "--bogus --help" is refused and "--help --bogus" prints the
    // help.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))
            return {0, usage(), QString()};
        if (argument == QStringLiteral("--version"))
            return {0, QStringLiteral("Hueriddle %1\n").arg(QLatin1String(kHueriddleVersion)),
                    QString()};
        // A word without a dash, or a lone "-", is refused, for example "foo".
        if (!argument.startsWith(u'-') || argument == QStringLiteral("-"))
            return misuse(QStringLiteral("unexpected argument '%1'").arg(argument));
        // Qt reads its options with one dash or two.
        const QString bare = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        // "-style=fusion" yields the name "style" with its value attached, while "--reverse=1" is
        // refused because reverse takes no value.
        const qsizetype equals = bare.indexOf(u'=');
        const QtOption *option = qtOption(equals < 0 ? bare : bare.left(equals));
        if (!option || (equals >= 0 && !option->takesValue))
            return misuse(QStringLiteral("unknown option '%1'").arg(argument));
        // A value option without "=" consumes the next argument, whatever it is. A trailing
        // "-platform" alone advances i to the list's size and is refused.
        if (option->takesValue && equals < 0 && ++i == arguments.size())
            return misuse(QStringLiteral("option '%1' needs a value").arg(argument));
    }
    // An empty Reading has no exit status, which means play.
    return {};
}

std::optional<int> CommandLine::handle(int argc, char *argv[])
{
    QStringList arguments;
    // argv[0], the program's name, is left out, and each argument is decoded from the local 8-bit
    // encoding.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Reading reading = read(arguments);
    if (!reading.standardOutput.isEmpty()) {
        std::fputs(reading.standardOutput.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    // The usage follows the refusal line on standard error and is flushed before returning.
    if (!reading.refusal.isEmpty()) {
        Diagnostics::printLine(reading.refusal);
        std::fputs(usage().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    return reading.exitStatus;
}
