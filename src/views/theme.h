// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * Tessivar's colours and type faces, in one place: rarity, modifier kind and seller status
 * colours, the desktop's own colours for text and backgrounds (from the system palette, so
 * light and dark desktops both look right) and the two faces, "OldFenris-Regular" for text
 * and "DiabloHeavy" for display, with the symbol font beside them. A face that no bundled
 * font provides falls back to the system face at the same size.
 */
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor normalRarity READ normalRarity CONSTANT)
    Q_PROPERTY(QColor magicRarity READ magicRarity CONSTANT)
    Q_PROPERTY(QColor rareRarity READ rareRarity CONSTANT)
    Q_PROPERTY(QColor uniqueRarity READ uniqueRarity CONSTANT)
    Q_PROPERTY(bool isDark READ isDark NOTIFY paletteChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY paletteChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY paletteChanged)
    Q_PROPERTY(QColor tertiaryText READ tertiaryText NOTIFY paletteChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY paletteChanged)
    Q_PROPERTY(QColor appBackground READ appBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor headerBackground READ headerBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor alternateBackground READ alternateBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY paletteChanged)
    Q_PROPERTY(QColor onlineStatus READ onlineStatus NOTIFY paletteChanged)
    Q_PROPERTY(QColor afkStatus READ afkStatus NOTIFY paletteChanged)
    Q_PROPERTY(QColor offlineStatus READ offlineStatus NOTIFY paletteChanged)
    Q_PROPERTY(QColor implicitMod READ implicitMod NOTIFY paletteChanged)
    Q_PROPERTY(QColor explicitMod READ explicitMod NOTIFY paletteChanged)
    Q_PROPERTY(QColor craftedMod READ craftedMod NOTIFY paletteChanged)
    Q_PROPERTY(QColor enchantMod READ enchantMod NOTIFY paletteChanged)
    Q_PROPERTY(QColor fracturedMod READ fracturedMod NOTIFY paletteChanged)
    Q_PROPERTY(QColor red READ red NOTIFY paletteChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY paletteChanged)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY paletteChanged)
    Q_PROPERTY(QColor purple READ purple NOTIFY paletteChanged)
    Q_PROPERTY(QColor blue READ blue NOTIFY paletteChanged)

    Q_PROPERTY(QVariantMap systemColors READ systemColors NOTIFY paletteChanged)

    Q_PROPERTY(QFont oldFenrisTitle READ oldFenrisTitle CONSTANT)
    Q_PROPERTY(QFont oldFenrisHeadline READ oldFenrisHeadline CONSTANT)
    Q_PROPERTY(QFont oldFenrisBody READ oldFenrisBody CONSTANT)
    Q_PROPERTY(QFont oldFenrisCaption READ oldFenrisCaption CONSTANT)
    Q_PROPERTY(QFont diabloTitle READ diabloTitle CONSTANT)
    Q_PROPERTY(QFont diabloHeadline READ diabloHeadline CONSTANT)
    Q_PROPERTY(QFont diabloBody READ diabloBody CONSTANT)
    Q_PROPERTY(QFont diabloCaption READ diabloCaption CONSTANT)

public:
    static inline const QString oldFenrisFace = QStringLiteral("OldFenris-Regular");
    static inline const QString diabloFace = QStringLiteral("DiabloHeavy");

    /** Follows the application's palette as the desktop changes it. */
    explicit Theme(QObject *parent = nullptr);
    /** A fixed palette, for tests and screenshots. */
    explicit Theme(const QPalette &palette, QObject *parent = nullptr);

    static QColor normalRarity() { return QColor(200, 200, 200); }
    static QColor magicRarity() { return QColor(136, 136, 255); }
    static QColor rareRarity() { return QColor(255, 255, 119); }
    static QColor uniqueRarity() { return QColor(175, 96, 37); }

    /** The palette's window colour is dark. */
    bool isDark() const;
    QColor primaryText() const;
    QColor secondaryText() const;
    QColor tertiaryText() const;
    QColor accent() const;
    QColor appBackground() const;
    QColor headerBackground() const;
    /** Every second row of a table. */
    QColor alternateBackground() const;
    /** Text on the accent colour (a prominent button). */
    QColor accentText() const;
    QColor onlineStatus() const { return green(); }
    QColor afkStatus() const { return orange(); }
    QColor offlineStatus() const { return secondaryText(); }
    QColor implicitMod() const { return yellow(); }
    QColor explicitMod() const { return primaryText(); }
    QColor craftedMod() const;
    QColor enchantMod() const { return purple(); }
    QColor fracturedMod() const;
    QColor green() const;
    QColor red() const;
    QColor orange() const;
    QColor yellow() const;
    QColor purple() const;
    QColor blue() const;

    /** The desktop palette's colours by role name ("window", "button", "highlight", ...). */
    QVariantMap systemColors() const;
    /**
     * Gives a window's (or item's) controls the desktop's palette, now and whenever it
     * changes: the controls' style keeps a light palette of its own otherwise.
     */
    Q_INVOKABLE void applyPalette(QObject *target);

    /** The rarity's colour; the primary text colour without a rarity. */
    QColor rarityColor(std::optional<ItemRarity> rarity) const;
    /** By the rarity's game text ("Rare"); any other text counts as no rarity. */
    Q_INVOKABLE QColor rarityColor(const QString &rarity) const;
    /** Implicit, explicit, crafted, fractured and enchant have their colours; the rest is primary text. */
    QColor modifierText(ModifierType type) const;
    /** By the type's raw value ("crafted"); any other text is primary text. */
    Q_INVOKABLE QColor modifierText(const QString &type) const;
    /**
     * A comparison's colour by its name ("green", "red", "implicitMod", ...); the primary text
     * colour for "primary", null, or a name it does not know.
     */
    Q_INVOKABLE QColor compareColor(const QVariant &name) const;
    /** "online" and "afk" in any letter case have their colours; anything else, or none, is offline. */
    QColor statusColor(const std::optional<QString> &status) const;
    /** From QML: a string, or null/undefined for no status. */
    Q_INVOKABLE QColor statusColor(const QVariant &status) const;

    /** The text face at a size in pixels, with a weight (QFont::Weight, Font.Bold in QML). */
    Q_INVOKABLE QFont oldFenris(qreal size, int weight = QFont::Normal) const;
    Q_INVOKABLE QFont diablo(qreal size) const;
    /** The symbol font at a size; the glyph of a symbol name (empty when it has none). */
    Q_INVOKABLE QFont symbolFont(qreal size) const;
    Q_INVOKABLE QString symbol(const QString &name) const;
    QFont oldFenrisTitle() const { return oldFenris(20); }
    QFont oldFenrisHeadline() const { return oldFenris(14); }
    QFont oldFenrisBody() const { return oldFenris(12); }
    QFont oldFenrisCaption() const { return oldFenris(10); }
    QFont diabloTitle() const { return diablo(20); }
    QFont diabloHeadline() const { return diablo(14); }
    QFont diabloBody() const { return diablo(12); }
    QFont diabloCaption() const { return diablo(10); }

    /** The family and weight that stand for a face: the registered font, else the system face. */
    static QFont face(const QString &faceName, qreal size);

Q_SIGNALS:
    void paletteChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor pick(QColor light, QColor dark) const { return isDark() ? dark : light; }
    void applyPaletteTo(QObject *target) const;

    QPalette m_palette;
    QList<QPointer<QObject>> m_paletteTargets;
};
