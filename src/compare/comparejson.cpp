// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "compare/comparejson.h"

#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;

namespace {
// Turns an optional colour into its enum key name and keeps absence, so optionalMember can leave
// the field out.
std::optional<QString> name(const std::optional<CompareColor> &color)
{
    return color ? std::optional<QString>(colorName(*color)) : std::nullopt;
}
} // namespace

void writeJson(JsonWriter &w, const CompareRow &row)
{
    // A row present on one side only has no text, colour or badge for the other and no difference,
    // and those keys are simply missing from its object.
    w.beginObject()
        .optionalMember(u"leftText", row.leftText)
        .optionalMember(u"leftColor", name(row.leftColor))
        .optionalMember(u"leftBadge", row.leftBadge)
        .optionalMember(u"rightText", row.rightText)
        .optionalMember(u"rightColor", name(row.rightColor))
        .optionalMember(u"rightBadge", row.rightBadge)
        .optionalMember(u"diffPercent", row.diffPercent)
        .optionalMember(u"diffColor", name(row.diffColor))
        .endObject();
}

void writeJson(JsonWriter &w, const CompareSection &section)
{
    w.beginObject().member(u"title", section.title).key(u"rows");
    writeRecordList(w, section.rows);
    w.endObject();
}

QByteArray toJson(const QList<CompareSection> &sections)
{
    JsonWriter w;
    // The section list is wrapped in an object under "sections" rather than written as a bare
    // array.
    w.beginObject().key(u"sections");
    writeRecordList(w, sections);
    w.endObject();
    return w.take();
}
