// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/capturedanswer.h"
#include "common/testpaths.h"
#include "trade/bulktradesearchresult.h"
#include "trade/tradefetchresult.h"
#include "trade/tradesearchresult.h"
#include "tradetesthelpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace TradeTest;

using ItemListing = TradeFetchResult::ItemListing;
using ItemDetails = ItemListing::ItemDetails;

namespace {

/** A fetch answer with one listing whose item has the given extra members. */
QByteArray fetchAnswer(const char *itemExtra, const char *accountExtra = "")
{
    // Decodes the trade service's answers for searches, fetched listings and bulk exchanges, and
    // checks which parts are strict and which lenient. Strict parts, such as a result's total or a
    // listing's account, throw a decoding error whose message gives the JSON path; lenient parts,
    // such as mods, corrupted and properties, fall back to no value without failing the listing.
    // Each type is also encoded and decoded back. The helper splices itemExtra after baseType and
    // accountExtra after the account name, so each extra starts with a comma, as in
    // ,"corrupted":true.
    return QByteArray(R"({"result":[{"id":"L1","listing":{"indexed":"2024-01-02T03:04:05Z",)"
                      R"("price":{"amount":5,"currency":"chaos"},"account":{"name":"seller")") +
           accountExtra + R"(}},"item":{"ilvl":84,"name":"","baseType":"Iron Ring")" + itemExtra + "}}]}";
}

ItemListing onlyListing(const QByteArray &answer)
{
    // A wrong count is only an EXPECT failure, so the test goes on and value(0) yields a default
    // listing when the list is empty.
    const TradeFetchResult result = TradeFetchResult::decode(answer);
    EXPECT_EQ(result.result.size(), 1);
    return result.result.value(0);
}

TEST(TradeSearchResult, DecodesStrictly)
{
    const TradeSearchResult r = TradeSearchResult::decode(R"({"id":"Q1","result":["a","b"],"total":1234})");
    EXPECT_EQ(r, (TradeSearchResult{u"Q1"_s, {u"a"_s, u"b"_s}, 1234}));
    // Encoding the result and decoding it again must give an equal result.
    EXPECT_EQ(TradeSearchResult::decode(toJson(r)), r);
    // The total must be present and an integer; 1.5 is refused instead of being truncated.
    EXPECT_EQ(decodingError([] { TradeSearchResult::decode(R"({"id":"Q1","result":[]})"); }),
              u"Key \"total\" not found at the top level"_s);
    EXPECT_EQ(decodingError([] { TradeSearchResult::decode(R"({"id":"Q1","result":[],"total":1.5})"); }),
              u"Expected an integer at total"_s);
}

TEST(DecodeMods, StringsObjectsAndSkippedElements)
{
    struct Row
    {
        const char *name;
        const char *json; // the object holding "m"
        std::optional<QStringList> mods;
    };
    // An object gives its description when that is a string, else its text when that is a string,
    // else an empty string; elements that are neither strings nor objects are dropped, and
    // anything but an array gives no list at all.
    const Row rows[] = {
        {"string, object with both keys, number",
         R"({"m":["+66 to maximum Life",{"text":"a","description":"b"},5]})",
         QStringList{u"+66 to maximum Life"_s, u"b"_s}},
        {"object with text only", R"({"m":[{"text":"a"}]})", QStringList{u"a"_s}},
        {"empty object", R"({"m":[{}]})", QStringList{u""_s}},
        {"description that is not a string", R"({"m":[{"description":7,"text":"a"}]})", QStringList{u"a"_s}},
        {"neither is a string", R"({"m":[{"description":null,"text":[1]}]})", QStringList{u""_s}},
        {"null, Boolean, nested array skipped", R"({"m":[null,true,["x"],"kept"]})", QStringList{u"kept"_s}},
        {"empty array", R"({"m":[]})", QStringList{}},
        {"a single string instead of an array", R"({"m":"+66 to maximum Life"})", std::nullopt},
        {"an object instead of an array", R"({"m":{"text":"a"}})", std::nullopt},
        {"null", R"({"m":null})", std::nullopt},
        {"missing", R"({})", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ItemDetails::decodeMods(object(row.json), u"m"), row.mods);
    }
}

TEST(ItemDetails, LenientModsCorruptedAndPropertiesNeverFailTheListing)
{
    // A string where a list belongs, a string for corrupted and a fractional property value each
    // drop only their own field, while the implicit mods, whose one object has only a description,
    // and the base type still decode.
    const ItemListing listing =
        onlyListing(fetchAnswer(R"(,"explicitMods":"+66 to maximum Life",)"
                                R"("implicitMods":[{"description":"b"}],"corrupted":"yes",)"
                                R"("properties":[{"name":"Quality","values":[[1.5,1]]}])"));
    EXPECT_EQ(listing.item.explicitMods, std::nullopt);
    EXPECT_EQ(listing.item.implicitMods, QStringList{u"b"_s});
    EXPECT_EQ(listing.item.corrupted, std::nullopt);
    EXPECT_EQ(listing.item.properties, std::nullopt);
    EXPECT_EQ(listing.item.baseType, u"Iron Ring"_s);

    // Only a real Boolean sets corrupted; a missing key leaves it unknown.
    EXPECT_EQ(onlyListing(fetchAnswer(R"(,"corrupted":true)")).item.corrupted, true);
    EXPECT_EQ(onlyListing(fetchAnswer(R"(,"corrupted":false)")).item.corrupted, false);
    EXPECT_EQ(onlyListing(fetchAnswer("")).item.corrupted, std::nullopt);
}

TEST(TradeItemProperty, ValuesAreIntegersOrStrings)
{
    // Each property value is a row of pairs; "10" stays a string, while 20.0 becomes the integer
    // 20 because it has no fraction.
    const ItemListing listing = onlyListing(fetchAnswer(
        R"(,"properties":[{"name":"Quality","type":6,"values":[["10",0],[5,1]]},{"name":"Two Hand Sword"},)"
        R"({"name":"Level","values":[[20.0,0]]}])"));
    ASSERT_TRUE(listing.item.properties.has_value());
    const QList<TradeItemProperty> &p = *listing.item.properties;
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].name, u"Quality"_s);
    EXPECT_EQ(p[0].type, 6);
    using V = TradeItemPropertyValue;
    EXPECT_EQ(p[0].values, (QList<QList<V>>{{V{u"10"_s}, V{qint64(0)}}, {V{qint64(5)}, V{qint64(1)}}}));
    // A property with no values key keeps no values, not an empty list.
    EXPECT_EQ(p[1].values, std::nullopt);
    EXPECT_EQ(p[2].values, (QList<QList<V>>{{V{qint64(20)}, V{qint64(0)}}}));

    // A fraction, a Boolean, null, an array and 1e300, which lies beyond the integer range, are
    // all refused with the same message.
    for (const QJsonValue &bad : {QJsonValue(1.5), QJsonValue(true), QJsonValue(QJsonValue::Null),
                                  QJsonValue(QJsonArray{1}), QJsonValue(1e300)}) {
        EXPECT_EQ(decodingError([&] { TradeItemPropertyValue::fromJson(bad); }),
                  u"Wrong type for TradeItemPropertyValue"_s);
    }
}

TEST(TradeItemProperty, AnyFailureInsideLeavesThePropertiesAbsent)
{
    // A non-array, a property without a name, a string type, a value row that is not an array, a
    // bare string and null each make the whole property list absent.
    for (const char *properties : {R"(,"properties":{"name":"Quality"})", R"(,"properties":[{"values":[]}])",
                                   R"(,"properties":[{"name":"Quality","type":"6"}])",
                                   R"(,"properties":[{"name":"Quality","values":[5]}])",
                                   R"(,"properties":["Quality"])", R"(,"properties":null)"}) {
        SCOPED_TRACE(properties);
        EXPECT_EQ(onlyListing(fetchAnswer(properties)).item.properties, std::nullopt);
    }
    // An empty array, unlike null, is a valid and empty list.
    EXPECT_EQ(onlyListing(fetchAnswer(R"(,"properties":[])")).item.properties, QList<TradeItemProperty>{});
}

TEST(OnlineStatus, FromABooleanOrAnObject)
{
    struct Row
    {
        const char *name;
        const char *account;
        std::optional<ItemListing::OnlineStatus> online;
    };
    using Online = ItemListing::OnlineStatus;
    // true means status online; false, or an object without a string status, gives an OnlineStatus
    // with no status; null or a missing key gives none at all.
    const Row rows[] = {
        {"true", R"(,"online":true)", Online{u"online"_s}},
        {"false", R"(,"online":false)", Online{std::nullopt}},
        {"object without status", R"(,"online":{"league":"Standard"})", Online{std::nullopt}},
        {"object with status", R"(,"online":{"league":"Standard","status":"afk"})", Online{u"afk"_s}},
        {"status that is not a string", R"(,"online":{"status":5})", Online{std::nullopt}},
        {"null", R"(,"online":null)", std::nullopt},
        {"missing", "", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(onlyListing(fetchAnswer("", row.account)).listing.account.online, row.online);
    }
    // Any other JSON type for online is a hard error with the path into the first listing.
    EXPECT_EQ(decodingError([] { TradeFetchResult::decode(fetchAnswer("", R"(,"online":"yes")")); }),
              u"Expected a Boolean or an object at result[0].listing.account.online"_s);
}

TEST(TradeFetchResult, PriceIsOptionalAccountIsNot)
{
    // A listing with stock and no price still decodes, with the price absent.
    const QByteArray withoutPrice(R"({"result":[{"id":"L1","listing":{"indexed":"t","account":{"name":"s"},)"
                                  R"("stock":12},"item":{"ilvl":0,"name":"","baseType":"Chaos Orb"}}]})");
    const ItemListing listing = onlyListing(withoutPrice);
    EXPECT_EQ(listing.listing.price, std::nullopt);
    EXPECT_EQ(listing.listing.stock, 12);

    const QByteArray withoutAccount(R"({"result":[{"id":"L1","listing":{"indexed":"t"},)"
                                    R"("item":{"ilvl":0,"name":"","baseType":"Chaos Orb"}}]})");
    // The account is required, so its absence fails the whole answer with the listing's path.
    EXPECT_EQ(decodingError([&] { TradeFetchResult::decode(withoutAccount); }),
              u"Key \"account\" not found at result[0].listing"_s);
}

TEST(TradeFetchResult, EncodesBackWithTheSameKeys)
{
    const QByteArray answer =
        fetchAnswer(R"(,"explicitMods":["a",{"text":"b"}],"corrupted":true,)"
                    R"("properties":[{"name":"Quality","type":6,"values":[["+20%",1]]}])",
                    R"(,"lastCharacterName":"Char","online":true)");
    const TradeFetchResult result = TradeFetchResult::decode(answer);
    // Encoding writes mod objects as their chosen strings and online true as an object with status
    // online, so the output differs from the input yet decodes back to an equal result.
    EXPECT_EQ(
        toJson(result),
        QByteArray(
            R"({"result":[{"id":"L1","listing":{"indexed":"2024-01-02T03:04:05Z",)"
            R"("price":{"amount":5,"currency":"chaos"},"account":{"name":"seller",)"
            R"("lastCharacterName":"Char","online":{"status":"online"}}},)"
            R"("item":{"ilvl":84,"name":"","baseType":"Iron Ring","explicitMods":["a","b"],)"
            R"("corrupted":true,"properties":[{"name":"Quality","type":6,"values":[["+20%",1]]}]}}]})"));
    EXPECT_EQ(TradeFetchResult::decode(toJson(result)), result);
}

TEST(CapturedFetchAnswer, WithoutBaseTypeTheStrictDecoderRefusesIt)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    // A captured answer whose items lack baseType, which the decoder requires.
    const QByteArray answer = CapturedAnswer::fetchAnswer2020();
    ASSERT_FALSE(answer.isEmpty()) << CapturedAnswer::path().toStdString();
    EXPECT_EQ(decodingError([&] { TradeFetchResult::decode(answer); }),
              u"Key \"baseType\" not found at result[0].item"_s);
}

TEST(CapturedFetchAnswer, WithBaseTypeAddedAllFifteenListingsDecode)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    const QByteArray answer = CapturedAnswer::fetchAnswer2020();
    ASSERT_FALSE(answer.isEmpty()) << CapturedAnswer::path().toStdString();
    // Once withBaseTypes has been applied, every listing in the captured answer passes the strict
    // decoder.
    const TradeFetchResult result = TradeFetchResult::decode(CapturedAnswer::withBaseTypes(answer));
    ASSERT_EQ(result.result.size(), 15);
    const ItemListing &first = result.result.first();
    EXPECT_EQ(first.id, u"c45cfc3653af43d2484cbe52b10dc3eb32cfd3f017f33164d95378b71207cece"_s);
    EXPECT_EQ(first.listing.indexed, u"2020-02-26T04:52:09Z"_s);
    EXPECT_EQ(first.listing.price, (ItemListing::PriceDetails{7, u"exa"_s}));
    EXPECT_EQ(first.listing.account.name, u"misterchen"_s);
    EXPECT_EQ(first.listing.account.lastCharacterName, u"CoC_POW"_s);
    EXPECT_EQ(first.listing.account.online, ItemListing::OnlineStatus{}); // {"league": ...}: no status
    EXPECT_EQ(first.item.baseType, u"Vaal Regalia"_s);
    EXPECT_EQ(first.item.craftedMods, QStringList{u"+84 to maximum Life"_s});
    EXPECT_EQ(first.item.explicitMods.value_or(QStringList()).size(), 5);
    EXPECT_EQ(first.item.implicitMods, std::nullopt);
    ASSERT_TRUE(first.item.properties.has_value());
    // The first property's pair holds a string and an integer.
    EXPECT_EQ(first.item.properties->first().values,
              (QList<QList<TradeItemPropertyValue>>{{{u"+30%"_s}, {qint64(1)}}}));

    // Exactly one of the fifteen listings is corrupted; the others are false or carry no flag.
    int corrupted = 0;
    for (const ItemListing &listing : result.result)
        corrupted += listing.item.corrupted.value_or(false) ? 1 : 0;
    EXPECT_EQ(corrupted, 1);
    EXPECT_EQ(TradeFetchResult::decode(toJson(result)), result);
}

TEST(BulkTradeSearchResult, ListingsByIdWithOffersAndAccount)
{
    // Bulk results are an object keyed by listing id, each offer pairing an exchange currency and
    // amount with an item amount and stock.
    const QByteArray answer(
        R"({"id":"EX1","total":2,"result":{)"
        R"("b2":{"id":"b2","listing":{"indexed":"2024-05-01T00:00:00Z","account":{"name":"two","online":{"status":"afk"}},)"
        R"("offers":[{"exchange":{"currency":"chaos","amount":10},"item":{"amount":5,"stock":40}}]}},)"
        R"("a1":{"id":"a1","listing":{"indexed":"2024-05-02T00:00:00Z","account":{"name":"one"},"offers":[]}}}})");
    const BulkTradeSearchResult r = BulkTradeSearchResult::decode(answer);
    EXPECT_EQ(r.id, u"EX1"_s);
    EXPECT_EQ(r.total, 2);
    // The keys come back as a1 then b2 although the answer lists b2 first.
    EXPECT_EQ(r.result.keys(), (QStringList{u"a1"_s, u"b2"_s}));
    const BulkTradeListing &b2 = r.result.value(u"b2"_s);
    ASSERT_EQ(b2.listing.offers.size(), 1);
    EXPECT_EQ(b2.listing.offers[0].exchange, (BulkOfferExchange{u"chaos"_s, 10}));
    EXPECT_EQ(b2.listing.offers[0].item, (BulkOfferItem{5, 40}));
    EXPECT_EQ(b2.listing.account.online, ItemListing::OnlineStatus{u"afk"_s});
    // An empty offers array is kept as an empty list.
    EXPECT_TRUE(r.result.value(u"a1"_s).listing.offers.isEmpty());
    EXPECT_EQ(BulkTradeSearchResult::decode(toJson(r)), r);

    // Unlike a fetched listing's lenient fields, an offer item's stock is required, and the error
    // path uses dots for object keys and brackets for array indexes.
    EXPECT_EQ(decodingError([] {
                  BulkTradeSearchResult::decode(
                      R"({"id":"E","total":1,"result":{"x":{"id":"x","listing":)"
                      R"({"indexed":"t","account":{"name":"n"},"offers":[{"exchange":)"
                      R"({"currency":"chaos","amount":1},"item":{"amount":1}}]}}}})");
              }),
              u"Key \"stock\" not found at result.x.listing.offers[0].item"_s);
}

} // namespace
