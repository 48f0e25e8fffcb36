// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QStringView>

#include <optional>

/**
 * A decimal number a player typed: an optional "-", up to 15 ASCII digits, and optionally "."
 * with up to 6 more; nullopt for anything else (signs, spaces, letters, a comma, exponents,
 * an empty text, a lone "."). Read the same in every locale.
 */
std::optional<double> decimalFromText(QStringView text);

/**
 * A decimal bound typed into a number field, read as boundFromText() reads a whole one: nothing
 * is no bound, a decimal number (decimalFromText) is that bound, anything else is refused.
 */
std::optional<std::optional<double>> decimalBoundFromText(QStringView text);

/** The text a field shows for a decimal bound, to six decimals at most: "1.2", "5", "" for none. */
QString decimalBoundText(const std::optional<double> &value);
