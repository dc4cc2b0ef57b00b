#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace wdx {
namespace {

// The options that Qt's application objects and its X11 platform take for
// themselves, those followed by a value and those without. Qt reads each with
// one dash or two, as the parser here does.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowtitle",
                                                    "qwindowicon",
                                                    "geometry",
                                                    "title",
                                                    "icon",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "visual",
                                                    "style",
                                                    "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

QString fromView(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The game's own options are the usual two. Single-dash words are read as
// long options, as Qt reads its own: "-platform" is one option, not eight.
void addOwnOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A betting game for two players who share one window and one mouse."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Displays version information.")));
}

// The version as GNU programs give it, with the copyright, the licence and
// the warranty there is none of.
[[noreturn]] void showVersion() {
    std::printf("%s %s\n"
                "Copyright (C) %s\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                qPrintable(QCoreApplication::applicationName()), kVersion, kCopyright);
    std::exit(EXIT_SUCCESS);
}

// Qt's options are not the game's to explain, so they stay out of --help.
void addQtOption(QCommandLineParser& parser, std::string_view name, const QString& valueName) {
    QCommandLineOption option(fromView(name));
    option.setValueName(valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void refuseArguments(const QStringList& arguments) {
    if (arguments.isEmpty())
        return;
    std::fprintf(stderr, "%s: the game takes no arguments, yet was given '%s'.\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(arguments.join(QStringLiteral("' '"))));
    std::exit(EXIT_FAILURE);
}

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("whiskerdash"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[]) {
    // A bare command line, as every start from the desktop's menu gives, has
    // nothing to read: the application object built to read one would cost
    // the window most of a millisecond on its way to the screen.
    if (argc <= 1)
        return {};
    // A core application opens no display; it only gives the parser the
    // program's name for its messages. Its copy of the arguments keeps the
    // real ones whole for the application object that follows.
    int count = argc;
    std::vector<char*> arguments(argv, argv + argc + 1);
    const QCoreApplication reader(count, arguments.data());
    nameTheProgram();

    QCommandLineParser parser;
    addOwnOptions(parser);
    for (std::string_view name : kQtOptionsWithValue)
        addQtOption(parser, name, QStringLiteral("value"));
    for (std::string_view name : kQtFlags)
        addQtOption(parser, name, QString());
    // The version comes before the help, as with Qt's own option; a command
    // line that does not parse is left to process() to refuse.
    if (parser.parse(QCoreApplication::arguments()) && parser.isSet(QStringLiteral("version")))
        showVersion();
    parser.process(reader);
    refuseArguments(parser.positionalArguments());
    return {parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"))};
}

void refuseLeftOverArguments(const QCoreApplication& app) {
    nameTheProgram();
    QCommandLineParser parser;
    addOwnOptions(parser);
    parser.process(app);
    refuseArguments(parser.positionalArguments());
}

} // namespace wdx
