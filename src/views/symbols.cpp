// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/symbols.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString Symbols::glyph(const QString &name)
{
    // Code points of the Material icon font (its scss variables list them by name).
    static const QHash<QString, char32_t> table = {
        {u"arrow.clockwise"_s, 0xe5d5},               // refresh
        {u"magnifyingglass"_s, 0xe8b6},               // search
        {u"arrow.up.forward.app"_s, 0xe89e},          // open_in_new
        {u"xmark.circle.fill"_s, 0xe5c9},             // cancel
        {u"exclamationmark.triangle.fill"_s, 0xe002}, // warning
        {u"photo"_s, 0xe410},                         // photo
        {u"arrow.left.and.right.square"_s, 0xe915},   // compare_arrows
        {u"gearshape"_s, 0xe8b8},                     // settings
        {u"arrow.down.circle.fill"_s, 0xf181},        // arrow_circle_down
        {u"xmark"_s, 0xe5cd},                         // close
        {u"checkmark.square.fill"_s, 0xe834},         // check_box
        {u"square"_s, 0xe835},                        // check_box_outline_blank
        {u"arrow.up.right.square"_s, 0xe89e},         // open_in_new
        {u"coins"_s, 0xe8e0},                         // toll
    };
    const auto it = table.constFind(name);
    if (it == table.cend())
        return {};
    const char32_t codePoint = *it;
    return QString::fromUcs4(&codePoint, 1);
}
