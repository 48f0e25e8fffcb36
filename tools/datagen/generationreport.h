// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

/** What one run of the generator made and what it left out, with the reasons. */
struct GenerationReport
{
    // items.ndjson
    int baseTypes = 0;        // namespace ITEM
    int transfiguredGems = 0; // of which: transfigured gem variants
    int beasts = 0;           // of which: captured beasts, which have no art
    int gameExportOnly = 0;   // of which: bases the trade service's item list does not have yet
    int uniques = 0;          // namespace UNIQUE
    int tradeTags = 0;        // records with a bulk-exchange identifier

    // stats.ndjson
    int stats = 0; // stats in total, inside groups too
    int singleStatLines = 0;
    int selectGroups = 0; // local/global and other category choices
    int byTypeGroups = 0; // one text, different stats per modifier type
    int matchers = 0;
    int negatedMatchers = 0;     // "reduced" for "increased" and the like, from the stat descriptions
    int swappedMatchers = 0;     // the same, by word swap for stats the descriptions do not know
    int alternativeMatchers = 0; // other wordings of the same stat (plural, "always" for 100% chance, ...)
    int multiLineMatchers = 0;
    int choiceMatchers = 0; // one per choice of the stats that take a choice ("Allocates Entropy")

    /** Inputs left out, by reason. */
    QMap<QString, QStringList> skipped;

    void skip(const QString &reason, const QString &input) { skipped[reason].append(input); }
    /** Prints the counts; with details, every skipped input too. */
    void print(QTextStream &out, bool details) const;
};
