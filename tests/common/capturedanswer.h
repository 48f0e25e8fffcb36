// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString>

/** The fetch answer captured from the trade service in 2020, in the shared fixtures. */
namespace CapturedAnswer {
QString path();
/** Its bytes as stored (15 listings); empty when the shared fixtures are absent. */
QByteArray fetchAnswer2020();
/**
 * The answer with each item's baseType added from its typeLine, the way today's answers
 * carry both: the 2020 answer has only typeLine, which the strict decoder refuses.
 */
QByteArray withBaseTypes(const QByteArray &answer);
} // namespace CapturedAnswer
