// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>
#include <QStringView>

/**
 * What sets a skill or support gem apart: its item class and its level. A gem's text has
 * no modifiers; its description and quality-effect lines only describe the skill.
 */
namespace GemParser {

/** Whether an item class names gems ("Skill Gems", "Support Gems", "Active Skill Gems"). */
bool isGemClass(QStringView itemClass);

/**
 * Sets the item's gemLevel from a "Level: 20" or "Level: 20 (Max)" line of the section.
 * The caller hands it the gem's first properties section only, so the requirements'
 * "Level: " never counts. A level that does not read leaves the field as it was.
 */
void parseLevel(const QStringList &section, ParsedItem &item);

} // namespace GemParser
