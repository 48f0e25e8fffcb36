// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/clicommon.h"
#include "cli/commands.h"
#include "compare/comparejson.h"
#include "compare/itemcomparison.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "platform/error.h"
#include "platform/jsonread.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Prints the message after the command's name, flushes, and returns Usage (2), so every caller can
// write "return usageError(...)"; in readListing that int becomes the variant's exit-code
// alternative.
int usageError(const QString &message)
{
    Cli::err() << u"tessivar-cli compare: "_s << message << u'\n';
    Cli::err().flush();
    return Cli::Usage;
}

/**
 * Listing `index` of a fetch answer saved from the trade service ({"result": [...]}) or of
 * what "tessivar-cli price --json" printed ({"listings": [...]}), or the exit code after the error.
 */
std::variant<TradeFetchResult::ItemListing, int> readListing(const QString &path, qint64 index)
{
    QFile file(path);
    // An unreadable listing file counts as a usage error (exit 2), not as missing game data.
    if (!file.open(QIODevice::ReadOnly))
        return usageError(u"could not read %1: %2"_s.arg(path, file.errorString()));
    // "result" stays the key unless it is absent and "listings" is present, so an object holding
    // both is read as a fetch answer. An object holding neither keeps "result", and requireArray
    // then throws, which gives the "not a fetch answer" message.
    QString key = u"result"_s;
    QJsonArray listings;
    try {
        const QJsonObject answer = JsonRead::parseObject(file.readAll());
        if (!answer.contains(key) && answer.contains(u"listings"))
            key = u"listings"_s;
        listings = JsonRead::requireArray(answer, key);
    } catch (const DecodingError &e) {
        return usageError(
            u"%1 is not a fetch answer of the trade service nor the JSON of \"tessivar-cli price\" "
            u"(an object with a \"result\" or \"listings\" list): %2"_s.arg(path, e.description()));
    }
    // Only the upper bound is checked here because runCompare already rejected negative indexes.
    // For example, with 3 listings, index 3 prints "holds 3 listings, counted from 0"; with one
    // listing the noun stays singular.
    if (index >= listings.size())
        return usageError(u"%1 has no listing %2: it holds %3, counted from 0"_s.arg(
            path, QString::number(index),
            listings.size() == 1 ? u"1 listing"_s : u"%1 listings"_s.arg(listings.size())));
    // The same path is given to toObject and fromJson, so a decoding error names the listing
    // inside the file as well as the cause.
    const QString where = JsonRead::indexPath(key, index);
    try {
        return TradeFetchResult::ItemListing::fromJson(JsonRead::toObject(listings.at(index), where), where);
    } catch (const DecodingError &e) {
        return usageError(u"listing %1 of %2 is not a trade listing: %3"_s.arg(QString::number(index), path,
                                                                               e.description()));
    }
}

// Keeps the database with the item because the set-up in runCompare needs the same game data the
// item was parsed with.
struct OneItem
{
    const PoEDatabase *database; // the loaded game data, for the set-up
    ParsedItem item;
};

/**
 * The positional FILE's text, or standard input's without one, parsed with the game data of
 * --data-dir; or the exit code after saying why not (Usage, DataUnavailable or NotAnItem).
 */
std::variant<OneItem, int> readOneItem(const QCommandLineParser &parser)
{
    // At most the first positional argument is passed, and runCompare has already refused more. An
    // empty list makes readInputs read standard input, so the result holds one text either way.
    const std::optional<QList<Cli::InputText>> inputs =
        Cli::readInputs(parser.positionalArguments().mid(0, 1));
    if (!inputs)
        return Cli::Usage;
    // Inputs are read before the game data is loaded, so an unreadable FILE exits with Usage
    // without loading anything.
    const PoEDatabase *database = Cli::loadDatabase(parser);
    if (!database)
        return Cli::DataUnavailable;
    // first() is the only text: either the one FILE or standard input.
    std::optional<ParsedItem> item = Cli::parseInput(ItemParser(*database), inputs->first(), u"compare"_s);
    if (!item)
        return Cli::NotAnItem;
    return OneItem{database, std::move(*item)};
}

} // namespace

int runCompare(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Compares the copied item with one listing of a fetch answer saved from the trade service, "
        u"line against line, as the compare overlay shows it: prints {\"sections\":[{\"title\", "
        u"\"rows\":[...]}]} "
        u"with the colours by name. Exits with 2 when the answer cannot be read or has no such listing."_s);
    Cli::addCommonOptions(parser);
    parser.addOption({u"listing"_s,
                      u"The listings: a fetch answer saved from the trade service, or what "
                      u"\"tessivar-cli price --json\" printed."_s,
                      u"ANSWER"_s});
    parser.addOption({u"index"_s, u"Compare with listing N of the answer, counted from 0 (default: 0)."_s,
                      u"N"_s, u"0"_s});
    parser.addPositionalArgument(
        u"FILE"_s, u"The item text as the game copies it; standard input when none."_s, u"[FILE]"_s);
    // A value here means stop: Ok after --help, Usage after a bad argument.
    if (const auto exit = Cli::parseArguments(parser, u"compare"_s, arguments))
        return *exit;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(u"one item text at a time"_s);
    if (!parser.isSet(u"listing"_s))
        return usageError(u"--listing names the fetch answer to compare with"_s);
    // toLongLong rejects text such as "two" through isNumber. "-1" parses as a number, so the
    // index < 0 test is what refuses it; the option's default "0" makes an omitted --index pass.
    bool isNumber = false;
    const qint64 index = parser.value(u"index"_s).toLongLong(&isNumber);
    if (!isNumber || index < 0)
        return usageError(
            u"--index needs a listing number from 0 up, not \"%1\""_s.arg(parser.value(u"index"_s)));

    // The listing is read and checked before the item, so a bad answer file or index exits with 2
    // before standard input is read or the game data loads.
    const auto listing = readListing(parser.value(u"listing"_s), index);
    if (const int *exit = std::get_if<int>(&listing))
        return *exit;
    const std::variant<OneItem, int> input = readOneItem(parser);
    if (const int *exit = std::get_if<int>(&input))
        return *exit;
    // Both alternatives have been ruled out above, so std::get cannot throw here.
    const auto &[database, item] = std::get<OneItem>(input);
    // The window compares the item as its set-up left it, so the command does too.
    const ParsedItem current = ItemSetupUseCase::setup(*database, item).item;
    // The comparison is printed as a single JSON line followed by a newline.
    Cli::out() << QString::fromUtf8(toJson(ItemComparison::buildSections(
                      current, std::get<TradeFetchResult::ItemListing>(listing))))
               << u'\n';
    Cli::out().flush();
    return Cli::Ok;
}
