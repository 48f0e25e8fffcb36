// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/dbstat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/**
 * The game's stat descriptions: for each stat, the texts it is printed with, depending
 * on its value. A stat shown with the opposite word ("reduced" for "increased", "less"
 * for "more") carries a negate handler; other texts of one description are other
 * wordings of the same stat (plural forms, "always" for a 100% chance, ...).
 */
class StatDescriptions
{
public:
    struct Wording
    {
        QString matcher; // placeholder text, as an item line gives it
        bool negate = false;
        // The least value the text is printed for when its condition names one ("Gain an
        // Endurance Charge on Kill" from a chance of 100), and whether it is the only one.
        std::optional<qint64> least = std::nullopt;
        bool onlyValue = false;
        // A handler shows the number other than the stat stores it ("every {0} seconds" of
        // milliseconds); of otherWordings: some text of the description does.
        bool scales = false;
        bool operator==(const Wording &) const = default;
    };

    /**
     * Reads the main description file (entries "<index>": {"stats": [...], "1": [{"limit",
     * "text", handlers...}]}) and the export's secondary files (entries {"English": [{"string",
     * "index_handlers"}]}).
     */
    static StatDescriptions read(const QJsonObject &mainFile,
                                 const QList<std::pair<QString, QJsonArray>> &secondaryFiles);

    /** Whether some description prints a stat with this matcher text. */
    bool knows(const QString &matcher) const { return m_byMatcher.contains(matcher); }

    /**
     * The other texts of every description that prints this matcher text: with negate
     * when their sign is the opposite one (only texts with a number), without when they
     * say the same thing in other words (their words and the matcher's, numbers aside and
     * plurals folded, are one a subset of the other). In description order, each text once.
     */
    QList<Wording> otherWordings(const QString &matcher) const;

    /**
     * The texts that name the choices of an option stat: a description printed with one text
     * per value and no number ("Area contains Olroth, Origin of the Fall" for 4), every text
     * holding the text of the choice with its value as id and, besides it, at least half the
     * words of the stat's own text (the matcher). Each wording's least value is that id. Only
     * descriptions of two or more such texts count, so short choice texts ("Magic", "Rare")
     * found in unrelated sentences do not.
     */
    QList<Wording> choiceWordings(const QString &matcher, const QList<StatOption> &options) const;

    qsizetype size() const { return m_descriptions.size(); }

private:
    void add(QList<Wording> variants);

    QList<QList<Wording>> m_descriptions; // each variant's negate: printed with a negate handler
    QHash<QString, QList<std::pair<qsizetype, qsizetype>>> m_byMatcher;
    QList<qsizetype> m_oneTextPerValue; // descriptions that could name choices, see choiceWordings
};

/** Whether two texts say the same in other words: see StatDescriptions::otherWordings. */
bool sameWording(const QString &a, const QString &b);
