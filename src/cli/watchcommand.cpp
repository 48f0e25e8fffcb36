// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/appviewmodel.h"
#include "app/clipboardpoller.h"
#include "cli/clicommon.h"
#include "cli/commands.h"
#include "cli/pricetable.h"
#include "cli/searchflags.h"
#include "platform/sessionplatform.h"
#include "platform/systemclipboard.h"
#include "platform/urlopener.h"
#include "trade/poetradeapi.h"
#include "trade/poetraderepository.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The one league the player named: searches go there, whatever the trade service lists.
class NamedLeague : public LeagueRepositoryType
{
public:
    explicit NamedLeague(QString id) : m_id(std::move(id)) {}
    // The token is ignored and nothing is awaited: the list always holds just the league given on
    // the command line, with true as its second field.
    QCoro::Task<QList<LeagueOption>> loadLeagues(CancellationToken) override
    {
        co_return QList<LeagueOption>{{m_id, true}};
    }

private:
    QString m_id;
};

// Set only while QGuiApplication is being constructed in runWatch, so only a fatal message raised
// there is reported as a display failure.
bool s_guiStarting = false;

// Qt gives up with a fatal message when it cannot reach the display; say it plainly instead.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && s_guiStarting) {
        std::fprintf(stderr, "tessivar-cli watch: cannot open the display to watch its clipboard: %s\n",
                     qPrintable(message));
        // _Exit ends the process at once, without destructors or atexit handlers, before Qt's own
        // fatal handling can run; the exit code matches the one for a missing display variable.
        std::_Exit(Cli::Usage);
    }
    // Every other message is formatted with Qt's message pattern and written, one per line,
    // straight to stderr rather than through Cli::err().
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

bool hasDisplay()
{
    // Only checks that one of these variables is non-empty and does not open the display, so a
    // display that is named but unreachable still fails inside QGuiApplication and reaches
    // messageHandler.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Words for an optional range: min 3 and max 7 give "3 to 7", min 3 alone "at least 3", max 7
// alone "at most 7", neither "any".
QString bound(const std::optional<qint64> &min, const std::optional<qint64> &max)
{
    if (min && max)
        return u"%1 to %2"_s.arg(*min).arg(*max);
    if (min)
        return u"at least %1"_s.arg(*min);
    if (max)
        return u"at most %1"_s.arg(*max);
    return u"any"_s;
}

// What the search for this item will look for, as a player would read it.
void printItem(const AppViewModel &vm)
{
    // Dereferenced without a check: printItem is only called from the itemDetected handler, after
    // the view model has adopted the item.
    const ParsedItem &item = *vm.currentItem();
    QTextStream &out = Cli::out();
    out << u"\n"_s << item.name;
    // The base type is added in parentheses only when it differs from the name, so an item named
    // after its base prints that name once.
    if (item.baseType && *item.baseType != item.name)
        out << u" ("_s << *item.baseType << u')';
    out << u'\n';

    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats) {
            // Only stats the search will send are listed: those enabled in the view model and
            // having a trade id.
            if (!vm.isStatEnabled(stat) || stat.tradeId.isEmpty())
                continue;
            out << u"  + "_s << stat.text;
            // Roll bounds are cut to whole numbers by truncation toward zero: a min of 12.7 shows
            // as 12, and -3.5 as -3.
            if (stat.roll && (stat.roll->min || stat.roll->max)) {
                const auto whole = [](const std::optional<double> &v) {
                    return v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
                };
                out << u"  ["_s << bound(whole(stat.roll->min), whole(stat.roll->max)) << u']';
            }
            out << u'\n';
        }
    }
    const SearchFilterState &f = *vm.filters();
    const auto filter = [&](bool on, const QString &name, const QString &value) {
        if (on)
            out << u"  + "_s << name << u": "_s << value << u'\n';
    };
    filter(f.useItemLevel(), u"item level"_s, bound(f.itemLevelMin(), f.itemLevelMax()));
    filter(f.useQuality(), u"quality"_s, bound(f.qualityMin(), f.qualityMax()));
    filter(f.useGemLevel(), u"gem level"_s, bound(f.gemLevelMin(), f.gemLevelMax()));
    filter(f.useCorrupted(), u"corrupted"_s, item.isCorrupted ? u"yes"_s : u"no"_s);
    // The value expression repeats the socket check because it is evaluated even when the filter
    // is off and the item has no linked sockets.
    filter(f.useSockets() && item.sockets && item.sockets->linked, u"links"_s,
           item.sockets && item.sockets->linked ? QString::number(*item.sockets->linked) : QString());
    // The value comes from the item, not the filter; an item without sockets gets an empty value.
    filter(f.useWhiteSockets(), u"white sockets"_s,
           item.sockets ? QString::number(item.sockets->white) : QString());
    filter(f.useMapTier(), u"map tier"_s, bound(f.mapTierMin(), f.mapTierMax()));
    // These three filters have only a minimum, so they read "at least N" or "any".
    filter(f.useMapQuantity(), u"item quantity"_s, bound(f.mapQuantityMin(), std::nullopt));
    filter(f.useMapRarity(), u"item rarity"_s, bound(f.mapRarityMin(), std::nullopt));
    filter(f.useMapPackSize(), u"pack size"_s, bound(f.mapPackSizeMin(), std::nullopt));
    out << u"Searching...\n"_s;
    out.flush();
}

} // namespace

int runWatch(int argc, char **argv)
{
    // Installed before anything else so that a fatal message from QGuiApplication on an
    // unreachable display reaches messageHandler.
    qInstallMessageHandler(messageHandler);
    if (!hasDisplay()) {
        Cli::err() << u"tessivar-cli watch: there is no display, so there is no clipboard to watch "
                      u"(DISPLAY is not set). Run it in your desktop session.\n"_s;
        Cli::err().flush();
        return Cli::Usage;
    }
    s_guiStarting = true;
    // The session scope exists only around the application's construction: the optional is filled
    // in place here and reset right after.
    std::optional<SessionPlatform::Scope> platform(std::in_place);
    QGuiApplication app(argc, argv);
    platform.reset();
    s_guiStarting = false;
    QCoreApplication::setApplicationName(u"tessivar-cli"_s);
    // Info lines from every org.tessivar category are switched off, so standard error keeps to the
    // command's own lines and higher-level messages.
    QLoggingCategory::setFilterRules(u"org.tessivar.*.info=false"_s);

    // mid(2) drops the first two arguments, the program and the command name, leaving only this
    // command's own options for the parser.
    QStringList arguments = QCoreApplication::arguments().mid(2);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Watches the clipboard: every item you copy in the game (Ctrl+C) is priced at once, with "
        u"the same default search the window makes. Stop it with Ctrl+C."_s);
    Cli::addCommonOptions(parser);
    parser.addOption({u"league"_s, u"Search in LEAGUE."_s, u"LEAGUE"_s});
    parser.addOptions(Cli::searchFlagOptions());
    // A returned exit code means parsing ended the command; nullopt means go on.
    if (const auto exit = Cli::parseArguments(parser, u"watch"_s, arguments))
        return *exit;
    // readSearchFlags has already printed the problem, so only the exit code is left to return.
    const std::optional<Cli::SearchFlags> flags = Cli::readSearchFlags(parser, u"watch"_s);
    if (!flags)
        return Cli::Usage;
    // Trimmed so a league given as only spaces counts as missing.
    const QString league = parser.value(u"league"_s).trimmed();
    if (league.isEmpty()) {
        Cli::err() << u"tessivar-cli watch: --league LEAGUE is required (see tessivar-cli leagues)\n"_s;
        Cli::err().flush();
        return Cli::Usage;
    }
    const PoEDatabase *database = Cli::loadDatabase(parser);
    if (!database)
        return Cli::DataUnavailable;

    // These locals live until app.exec() returns; the view model is given the poller and opener by
    // pointer, and the connections below capture vm by reference.
    DesktopUrlOpener opener;
    SystemClipboard clipboard;
    ClipboardPoller poller(clipboard.pasteboard(), *database);
    AppViewModel vm(*database, std::make_shared<PoETradeRepository>(PoETradeAPI::shared(), *database),
                    std::make_shared<NamedLeague>(league), &poller, &opener);
    SearchFilterState &filters = *vm.filters();
    // The command line's choices go into the view model's filters before any item arrives, so
    // every search of the session uses them.
    filters.setSearchOffline(flags->offline);
    filters.setSearchMerchantOnly(flags->merchantOnly);
    // Matched by API value: without --listed the flag is nullopt, no option compares equal, and
    // the filter keeps its default; the same holds for --currency below.
    for (ListedTimeOption option : allListedTimeOptions()) {
        if (apiValue(option) == flags->listedTime)
            filters.setSelectedListedTime(option);
    }
    for (CurrencyOption option : allCurrencyOptions()) {
        if (apiValue(option) == flags->currency)
            filters.setSelectedCurrency(option);
    }

    // Queued after the view model's own connection, so the item has been adopted by now.
    QObject::connect(
        &poller, &ClipboardPollerType::itemDetected, &vm,
        [&vm] {
            // The item is printed before its search starts, so the price table that searchFinished
            // prints follows it.
            printItem(vm);
            // The window waits for the search button on magic and rare items; here nobody can press it.
            if (!vm.isSearching())
                vm.performSearch();
        },
        Qt::QueuedConnection);
    QObject::connect(&vm, &AppViewModel::searchFinished, &vm, [&vm](bool succeeded) {
        // A failed search prints the view model's error where the table would go, and watching
        // goes on with the next copied item.
        if (!succeeded) {
            Cli::out() << vm.errorMessage().value_or(QString()) << u'\n';
            Cli::out().flush();
            return;
        }
        // The table is built from the view model's last results; a missing query id becomes an
        // empty string.
        const TradeResult result{vm.lastQueryId().value_or(QString()), vm.totalResultsCount(),
                                 vm.priceListings()->listings()};
        Cli::printPriceTable(*vm.currentItem(), vm.selectedLeagueId(), result, vm.lastSearchWasBulk(),
                             vm.summary()->summary());
    });

    // Each wait once, as it starts; the window shows the countdown instead.
    QObject::connect(&vm, &AppViewModel::rateLimitStatusChanged, &vm, [&vm, shown = false]() mutable {
        // An empty status means no wait; shown remembers whether the previous change came during a
        // wait, so status changes within one wait print only the first, and the next wait prints
        // again.
        const bool waiting = !vm.rateLimitStatus().isEmpty();
        if (waiting && !shown) {
            Cli::err() << vm.rateLimitStatus() << u'\n';
            Cli::err().flush();
        }
        shown = waiting;
    });

    Cli::err()
        << u"Watching the clipboard; copy an item in the game (Ctrl+C). League: %1. Stop with Ctrl+C.\n"_s
               .arg(league);
    // The clipboard's notice is printed once at start, and only when it is non-empty.
    if (const QString notice = clipboard.blindSpotNotice(); !notice.isEmpty())
        Cli::err() << notice << u'\n';
    Cli::err().flush();
    // Runs until the event loop quits; its return value becomes the command's exit code.
    return app.exec();
}
