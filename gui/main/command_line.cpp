/*
 * Parses the desktop program's arguments with QCommandLineParser and returns one of four outcomes,
 * together with the text to print. Qt's own options are registered but hidden from help, so the
 * parser accepts them. The help text is rewritten to name the program and ends with an environment
 * section.
 */
#include "gui/main/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace vh::ui {

namespace {

// The toolkit's own options (QApplication takes them out before the program sees its
// arguments); accepted here so that they are not refused as unknown.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
// takesValue decides whether the option consumes the next argument, as "-style fusion" does while
// "-reverse" stands alone.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"display", true},
    {"geometry", true}, {"style", true}, {"stylesheet", true}, {"session", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

const char* const kEnvironmentHelp =
    "\nEnvironment:\n"
    "  VARDENHOLT_HOME  The program's folder, where it keeps its working files and its\n"
    "                   configuration (the window's place, the last and recent loan files).\n"
    "                   Default: ~/.local/share/Vardenholt/Vardenholt\n";

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vardenholt, a home-loan manager: payment schedules of fixed-rate, adjustable-rate,\n"
        "biweekly and reverse-mortgage loans, edited year by year, exact to the cent.");
    // Single-dash words are read as long options, so "-platform xcb" matches the name above
    // instead of being split into single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Shows this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Shows the program's version and ends.");
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption& o : kToolkitOptions) {
        QCommandLineOption option(o.name, "A Qt option.");
        if (o.takesValue) option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument("file", "A loan file (.vdh, or an old .dat text file) to open.", "[file]");

    // The program by its name, wherever it was started from.
    QString usage = parser.helpText();
    // Without a multiline flag, ^ anchors at the very start, so only the program path after the
    // first "Usage: " is replaced.
    usage.replace(QRegularExpression("^Usage: \\S+"), "Usage: vardenholt");
    usage += kEnvironmentHelp;
    CommandLine result;
    // On an unknown option or a missing value, the parser's error text is followed by the full
    // usage.
    if (!parser.parse(arguments)) {
        result.kind = CommandLine::Kind::Error;
        result.text = parser.errorText() + "\n\n" + usage;
        return result;
    }
    // When both are given, help wins over version.
    if (parser.isSet(help)) {
        result.kind = CommandLine::Kind::Help;
        result.text = usage;
    } else if (parser.isSet(version)) {
        result.kind = CommandLine::Kind::Version;
        result.text = QString(kVersionText) + "\n";
    }
    // The positional words are collected in every outcome; a Run result may carry several words or
    // none.
    result.files = parser.positionalArguments();
    return result;
}

}  // namespace vh::ui
