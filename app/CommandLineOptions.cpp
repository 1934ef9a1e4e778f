#include "app/CommandLineOptions.h"

#include "braxoltInstallLayout.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

enum class Ask { Nothing, Help, Version };

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    // Not the parser's own help option: its --help-all would promise Qt's
    // options, which only the application object (not made yet) can list.
    Parser()
        : help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
               QStringLiteral("Displays this help."))
        , version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                  QStringLiteral("Displays version information."))
    {
        parser.addOption(help);
        parser.addOption(version);
        // Qt's own options are single-dash words (-platform, -reverse); read
        // as bundles of letters they could pass for -v or -h.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "Sets up the lighting, keys, macros, profiles and firmware of the supported USB keyboards and mice."));
        parser.addOption(QCommandLineOption(QStringLiteral("AutoUp"),
                                            QStringLiteral("Start in the tray, without a window, when auto-start "
                                                           "is on in the settings (the log-in start uses it).")));
        parser.addPositionalArgument(QStringLiteral("reopen"),
                                     QStringLiteral("Given by the program when it starts itself again; "
                                                    "the new instance behaves like any other."),
                                     QStringLiteral("[reopen]"));
    }

    Ask parse(const QStringList &arguments)
    {
        // Options the parser does not know are the application's (Qt's own)
        // and are left to it, so a failed parse is no error here.
        parser.parse(arguments);
        if (parser.isSet(help))
            return Ask::Help;
        return parser.isSet(version) ? Ask::Version : Ask::Nothing;
    }
};

} // namespace

bool CommandLineOptions::answer(const QStringList &arguments, QTextStream &out, int *exitCode)
{
    Parser p;
    switch (p.parse(arguments)) {
    case Ask::Help:
        out << p.parser.helpText();
        break;
    case Ask::Version:
        out << QCoreApplication::applicationName() << ' ' << QStringLiteral(BRAXOLT_VERSION) << '\n';
        break;
    case Ask::Nothing:
        return false;
    }
    out.flush();
    *exitCode = 0;
    return true;
}

bool CommandLineOptions::answer(int argc, char **argv, int *exitCode)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (Parser().parse(arguments) == Ask::Nothing)
        return false;
    // The help text names the program as it was started, which it takes
    // from the application object; one without a display will do.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    return answer(arguments, out, exitCode);
}
