// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar: the price-check window beside the game.
#include "desktop/singleinstance.h"
#include "platform/buildsettings.h"
#include "platform/sessionplatform.h"
#include "tessivar/quitonsignal.h"
#include "tessivar/screenshotmode.h"
#include "tessivar/tessivarapp.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// Imports the views' statically linked QML module so the engine can load it.
Q_IMPORT_QML_PLUGIN(Tessivar_ViewsPlugin)

using namespace Qt::StringLiterals;

namespace {

// The three values are the exit codes the usage text promises.
enum ExitCode
{
    Ok = 0,
    Failed = 1,
    Usage = 2,
};

const char usage[] =
    "Usage: tessivar [OPTIONS]\n\n"
    "Tessivar prices Path of Exile items: copy an item in the game (Ctrl+C while hovering it)\n"
    "and the cheapest listings of similar items show in a small window beside the game.\n\n"
    "Options:\n"
    "  --data-dir DIR        read the game data from DIR\n"
    "  --screenshot DIR      write pictures of the window's views over sample data into DIR\n"
    "                        (no display needed), then quit\n"
    "  --self-test           load the window offscreen, then quit (0 when it loaded cleanly)\n"
    "  --trace               print timing and search events on standard output\n"
    "  --version             print the version\n"
    "  --help                print this help\n\n"
    "Only one copy runs at a time: starting Tessivar again brings its window to the front.\n"
    "In a Wayland session with XWayland the window opens on X11, as the game does under Proton;\n"
    "QT_QPA_PLATFORM=wayland chooses otherwise.\n"
    "The trade service's address comes from TESSIVAR_TRADE_API_URL when it is set.\n"
    "The command-line front end is tessivar-cli (tessivar-cli --help).\n"
    "Exit codes: 0 ok, 1 the window or the pictures failed, 2 usage or no display.\n";

// Scans raw argv because help, version and the platform choice must be settled before
// QGuiApplication exists; only exact matches count, so "--help=1" is not help.
bool hasArgument(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

// Any one of the three variables counts; a set QT_QPA_PLATFORM (such as offscreen) lets Qt start
// without a display server.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// True only while QGuiApplication is being constructed; fatal messages at other times are printed
// like any other, after which Qt ends the process as it does for any fatal message.
bool s_guiStarting = false;

// Qt gives up with a fatal message when it cannot reach the display; say it plainly instead.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && s_guiStarting) {
        std::fprintf(stderr, "tessivar: cannot open the display: %s\n", qPrintable(message));
        // _Exit leaves at once without destructors or atexit handlers, with code 2, the same as
        // when no display variable is set.
        std::_Exit(Usage);
    }
    // Every other message goes to standard error in Qt's configured format.
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

int runSelfTest(TessivarApp &app)
{
    // Only warnings emitted after this connection are counted, that is, those raised while the
    // short event loop below runs.
    int warnings = 0;
    QObject::connect(&app.engine(), &QQmlApplicationEngine::warnings, &app,
                     [&warnings](const QList<QQmlError> &list) { warnings += int(list.size()); });
    if (!app.window())
        return Failed;
    // The loop runs for 200 ms so deferred loading and first layouts can report warnings, then
    // quits by itself.
    QTimer::singleShot(200, qApp, &QCoreApplication::quit);
    QGuiApplication::exec();
    std::fprintf(stdout, "tessivar --self-test: the window loaded%s\n", warnings ? " with QML warnings" : "");
    std::fprintf(stdout, "tessivar --self-test: clipboard sources: %s\n",
                 qUtf8Printable(app.clipboard().sourceNames().join(u", "_s)));
    // Any QML warning makes the test fail with 1, even though the window loaded.
    return warnings ? Failed : Ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Help and version are answered before any Qt setup, so they work without a display.
    if (hasArgument(argc, argv, "--help") || hasArgument(argc, argv, "-h")) {
        std::fputs(usage, stdout);
        return Ok;
    }
    if (hasArgument(argc, argv, "--version")) {
        std::printf("tessivar %s\n", qPrintable(BuildSettings::appVersion()));
        return Ok;
    }
    // Both offscreen modes select Qt's offscreen platform unless the user already chose one;
    // setting it also makes hasDisplay succeed below.
    const bool offscreen = hasArgument(argc, argv, "--screenshot") || hasArgument(argc, argv, "--self-test");
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication so that a display failure during its construction reaches
    // the handler.
    qInstallMessageHandler(messageHandler);
    if (!hasDisplay()) {
        std::fputs("tessivar: there is no display to open the window on (DISPLAY is not set).\n"
                   "Run it in your desktop session; tessivar-cli prices items without a window.\n",
                   stderr);
        return Usage;
    }

    // The software scene graph keeps an always-running window small; QT_QUICK_BACKEND chooses another.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setSceneGraphBackend(u"software"_s);
    // Applies only to windows created afterwards, so it must precede every window.
    QQuickWindow::setDefaultAlphaBuffer(true);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(u"Fusion"_s);

    // The session platform scope lives only across QGuiApplication's construction and is released
    // right after; the flag brackets the same span.
    s_guiStarting = true;
    std::optional<SessionPlatform::Scope> platform(std::in_place);
    QGuiApplication app(argc, argv);
    platform.reset();
    s_guiStarting = false;
    QGuiApplication::setApplicationName(u"Tessivar"_s);
    QGuiApplication::setOrganizationName(u"Tessivar"_s);
    QGuiApplication::setApplicationVersion(BuildSettings::appVersion());
    // The menu entry (packaging/org.tessivar.Tessivar.desktop) gives the window its icon and name.
    QGuiApplication::setDesktopFileName(u"org.tessivar.Tessivar"_s);

    // --help and --version are not declared here because they were already handled from raw argv.
    QCommandLineParser parser;
    parser.addOption({u"data-dir"_s, u"Game data folder."_s, u"DIR"_s});
    parser.addOption({u"screenshot"_s, u"Pictures folder."_s, u"DIR"_s});
    parser.addOption({u"self-test"_s, u"Load offscreen, then quit."_s});
    parser.addOption({u"trace"_s, u"Print events."_s});
    // A parser error or any positional argument is a usage error; without error text the message
    // lists the extra words, e.g. "unexpected argument: foo bar".
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? u"unexpected argument: "_s + parser.positionalArguments().join(u' ')
                                  : parser.errorText();
        std::fprintf(stderr, "tessivar: %s\n\n%s", qUtf8Printable(error), usage);
        return Usage;
    }

    TessivarApp::Options options;
    if (parser.isSet(u"data-dir"_s))
        options.dataDirectory = parser.value(u"data-dir"_s);
    options.trace = parser.isSet(u"trace"_s);

    // The pictures return before the signal handler and the single-instance claim, so they can be
    // made while a window is running.
    if (parser.isSet(u"screenshot"_s)) {
        // The pictures use the game data for items and currencies, like the window.
        (void)TessivarApp::loadResources(options);
        return ScreenshotMode::run(parser.value(u"screenshot"_s));
    }

    // Installed only after QGuiApplication exists, because its notifier is parented to the
    // application object.
    QuitOnSignal::install();
    if (parser.isSet(u"self-test"_s)) {
        // Beside a running copy, as the tests are.
        TessivarApp tessivar(options);
        return runSelfTest(tessivar);
    }

    // Two copies would search every copied item twice against the trade site's limit.
    SingleInstance instance;
    // A failed claim is reported and start-up continues, so in that case two copies can run at
    // once.
    switch (instance.claim()) {
    case SingleInstance::Outcome::primary:
        break;
    case SingleInstance::Outcome::raisedOther:
        std::fputs("tessivar: Tessivar is already running; its window was brought to the front.\n", stderr);
        return Ok;
    case SingleInstance::Outcome::failed:
        std::fprintf(stderr, "tessivar: %s Starting anyway.\n", qUtf8Printable(instance.errorString()));
        break;
    }

    TessivarApp tessivar(options);
    if (!tessivar.window())
        return Failed;
    // Raise requests from later launches bring this window to the front.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &tessivar, &TessivarApp::raise);
    return QGuiApplication::exec();
}
