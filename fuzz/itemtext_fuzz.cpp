// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// A copied text, as the clipboard poller hands it on: parsed, set up, turned into the search
// body, and every record read back from its own JSON as the command line and the view
// model would write it.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/setupresultjson.h"
#include "parsing/itemtextlimit.h"
#include "parsing/parseditemjson.h"
#include "platform/jsonread.h"
#include "trade/initialsearchoptions.h"
#include "trade/poetradequerybuilder.h"
#include "trade/searchoptions.h"

#include <cstddef>
#include <cstdint>

namespace {
ParsedItem itemFromJson(const QByteArray &json)
{
    return parsedItemFromJson(JsonRead::parseObject(json));
}

TradeQueryPayload payloadFromJson(const QByteArray &json)
{
    return TradeQueryPayload::fromJson(JsonRead::parseObject(json));
}

QByteArray payloadToJson(const TradeQueryPayload &payload)
{
    return toJson(payload);
}
} // namespace

int FuzzTargets::itemText(const uint8_t *data, size_t size)
{
    if (size > size_t(ItemTextLimit::maxUtf8Bytes))
        return -1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (ItemTextLimit::exceeds(text))
        return -1; // refused before parsing everywhere
    const PoEDatabase &db = FuzzSupport::database();
    const std::optional<ParsedItem> item = ItemParser(db).parse(text);
    if (!item)
        return 0;
    const auto itemToJson = [](const ParsedItem &i) { return toJson(i); };
    FuzzSupport::checkRoundTrip("the parsed item", *item, itemToJson, itemFromJson);

    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(db, *item);
    (void)toJson(setup);
    FuzzSupport::checkRoundTrip("the item after set-up", setup.item, itemToJson, itemFromJson);

    const SearchOptions options = initialSearchOptions(setup);
    FuzzSupport::checkRoundTrip(
        "the search options", options, [](const SearchOptions &o) { return toJson(o); },
        [](const QByteArray &json) { return SearchOptions::fromJson(JsonRead::parseObject(json)); });
    const TradeQueryPayload body =
        PoETradeQueryBuilder::buildSearchBody(db, setup.item, setup.disabledModifierTradeIds, options);
    FuzzSupport::checkRoundTrip("the search body", body, payloadToJson, payloadFromJson);
    return 0;
}
