// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/setupresultjson.h"

#include "parsing/parseditemjson.h"
#include "platform/jsonwriter.h"

#include <QStringList>

// The property filters come from the TESSIVAR_PROPERTY_FILTERS list, each keyed by its field's own
// name through "#name". Flags always go through member; both bound kinds go through
// optionalMember.
void writeJson(JsonWriter &w, const ItemSetupUseCase::SetupResult &result)
{
    w.beginObject();
    w.key(u"item");
    writeJson(w, result.item);
#define WRITE_FLAG(name, Name) w.member(u"" #name, result.name);
#define WRITE_BOUND(name, Name) w.optionalMember(u"" #name, result.name);
    TESSIVAR_PROPERTY_FILTERS(WRITE_FLAG, WRITE_BOUND, WRITE_BOUND)
#undef WRITE_FLAG
#undef WRITE_BOUND
    QStringList ids(result.disabledModifierTradeIds.cbegin(), result.disabledModifierTradeIds.cend());
    // Sorting gives equal sets of ids the same bytes, whatever order the container held them in.
    ids.sort();
    w.member(u"disabledModifierTradeIds", ids);
    w.member(u"shouldAutoSearch", result.shouldAutoSearch);
    w.endObject();
}

// Each call builds a fresh writer, so no output carries over between results.
QByteArray toJson(const ItemSetupUseCase::SetupResult &result)
{
    JsonWriter w;
    writeJson(w, result);
    return w.take();
}
