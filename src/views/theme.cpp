// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/theme.h"

#include "views/fontfaces.h"
#include "views/symbols.h"

#include <QFontDatabase>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

// Starts from the application's palette and filters the application's events, so a later palette
// change reaches eventFilter.
Theme::Theme(QObject *parent) : QObject(parent), m_palette(QGuiApplication::palette())
{
    qGuiApp->installEventFilter(this);
}

// Uses the given palette and installs no event filter, so this theme keeps that palette for its
// lifetime.
Theme::Theme(const QPalette &palette, QObject *parent) : QObject(parent), m_palette(palette) {}

bool Theme::eventFilter(QObject *watched, QEvent *event)
{
    // On an application palette change the palette is read again, targets already destroyed are
    // dropped (their QPointers read as null), the rest get the new colours, and paletteChanged
    // tells bindings to read them again.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) {
        m_palette = QGuiApplication::palette();
        m_paletteTargets.removeAll(nullptr);
        for (const QPointer<QObject> &target : std::as_const(m_paletteTargets))
            applyPaletteTo(target);
        Q_EMIT paletteChanged();
    }
    // The event is passed on rather than consumed, so other filters and the application still see
    // it.
    return QObject::eventFilter(watched, event);
}

bool Theme::isDark() const
{
    // QColor lightness runs from 0 to 255; a window colour below the midpoint counts as dark.
    return m_palette.color(QPalette::Window).lightness() < 128;
}

QColor Theme::primaryText() const
{
    return m_palette.color(QPalette::WindowText);
}

QColor Theme::secondaryText() const
{
    QColor color = primaryText();
    // The primary text colour made partly transparent, by a slightly different amount on dark and
    // light palettes.
    color.setAlphaF(isDark() ? 0.6f : 0.62f);
    return color;
}

QColor Theme::tertiaryText() const
{
    QColor color = primaryText();
    color.setAlphaF(isDark() ? 0.4f : 0.42f);
    return color;
}

QColor Theme::accent() const
{
    return m_palette.color(QPalette::Highlight);
}

QColor Theme::appBackground() const
{
    return m_palette.color(QPalette::Window);
}

QColor Theme::headerBackground() const
{
    return m_palette.color(QPalette::Base);
}

QColor Theme::alternateBackground() const
{
    return m_palette.color(QPalette::AlternateBase);
}

QColor Theme::accentText() const
{
    return m_palette.color(QPalette::HighlightedText);
}

QVariantMap Theme::systemColors() const
{
    // Each name is the property of the controls' palette object that takes that role's colour; the
    // list is built once per process.
    static const QList<std::pair<QString, QPalette::ColorRole>> roles = {
        {u"window"_s, QPalette::Window},
        {u"windowText"_s, QPalette::WindowText},
        {u"base"_s, QPalette::Base},
        {u"alternateBase"_s, QPalette::AlternateBase},
        {u"text"_s, QPalette::Text},
        {u"button"_s, QPalette::Button},
        {u"buttonText"_s, QPalette::ButtonText},
        {u"brightText"_s, QPalette::BrightText},
        {u"highlight"_s, QPalette::Highlight},
        {u"highlightedText"_s, QPalette::HighlightedText},
        {u"light"_s, QPalette::Light},
        {u"midlight"_s, QPalette::Midlight},
        {u"mid"_s, QPalette::Mid},
        {u"dark"_s, QPalette::Dark},
        {u"shadow"_s, QPalette::Shadow},
        {u"placeholderText"_s, QPalette::PlaceholderText},
        {u"toolTipBase"_s, QPalette::ToolTipBase},
        {u"toolTipText"_s, QPalette::ToolTipText},
        {u"link"_s, QPalette::Link},
    };
    QVariantMap colors;
    for (const auto &[name, role] : roles)
        colors.insert(name, m_palette.color(QPalette::Active, role));
    return colors;
}

void Theme::applyPalette(QObject *target)
{
    // A null target is ignored; any other is coloured now and remembered for later palette
    // changes.
    if (!target)
        return;
    applyPaletteTo(target);
    m_paletteTargets.append(target);
}

void Theme::applyPaletteTo(QObject *target) const
{
    // The controls' palette object has one colour property per role, and the same again
    // for the disabled group.
    auto *palette = target->property("palette").value<QObject *>();
    // A target without a palette object is skipped.
    if (!palette)
        return;
    const QVariantMap colors = systemColors();
    // setProperty takes the name as a byte string, hence the UTF-8 conversion of each key.
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        palette->setProperty(it.key().toUtf8().constData(), it.value());
    // In the disabled group only the three text roles change, all to the tertiary text colour.
    if (auto *disabled = palette->property("disabled").value<QObject *>()) {
        for (const char *role : {"text", "buttonText", "windowText"})
            disabled->setProperty(role, tertiaryText());
    }
}

// The desktop has no named system colours; these are the usual light and dark variants.
QColor Theme::green() const
{
    return pick(QColor(40, 160, 70), QColor(48, 209, 88));
}

QColor Theme::red() const
{
    return pick(QColor(220, 50, 40), QColor(255, 69, 58));
}

QColor Theme::orange() const
{
    return pick(QColor(230, 130, 0), QColor(255, 159, 10));
}

QColor Theme::yellow() const
{
    return pick(QColor(190, 150, 0), QColor(255, 214, 10));
}

QColor Theme::purple() const
{
    return pick(QColor(160, 70, 210), QColor(191, 90, 242));
}

QColor Theme::blue() const
{
    return pick(QColor(0, 110, 230), QColor(10, 132, 255));
}

QColor Theme::craftedMod() const
{
    return pick(QColor(30, 150, 170), QColor(64, 200, 224));
}

QColor Theme::fracturedMod() const
{
    return pick(QColor(150, 120, 85), QColor(172, 142, 104));
}

QColor Theme::compareColor(const QVariant &name) const
{
    // A null QVariant becomes an empty name, which matches no entry and falls back to the primary
    // text colour.
    const QString text = name.isNull() ? QString() : name.toString();
    // Built on each call because the colours depend on the current palette.
    const QList<std::pair<QString, QColor>> colors = {
        {u"green"_s, green()},
        {u"red"_s, red()},
        {u"implicitMod"_s, implicitMod()},
        {u"explicitMod"_s, explicitMod()},
        {u"craftedMod"_s, craftedMod()},
        {u"fracturedMod"_s, fracturedMod()},
        {u"enchantMod"_s, enchantMod()},
    };
    for (const auto &[colorName, color] : colors) {
        if (colorName == text)
            return color;
    }
    return primaryText();
}

QColor Theme::rarityColor(std::optional<ItemRarity> rarity) const
{
    // No rarity, or a value outside the switch below, gives the primary text colour.
    if (!rarity)
        return primaryText();
    switch (*rarity) {
    case ItemRarity::normal:
        return normalRarity();
    case ItemRarity::magic:
        return magicRarity();
    case ItemRarity::rare:
        return rareRarity();
    case ItemRarity::unique:
        return uniqueRarity();
    }
    return primaryText();
}

QColor Theme::rarityColor(const QString &rarity) const
{
    // The raw text is parsed first; text that names no rarity gives the primary text colour.
    return rarityColor(itemRarityFromRaw(rarity));
}

QColor Theme::modifierText(ModifierType type) const
{
    switch (type) {
    case ModifierType::implicit:
        return implicitMod();
    case ModifierType::explicit_:
        return explicitMod();
    case ModifierType::crafted:
        return craftedMod();
    case ModifierType::fractured:
        return fracturedMod();
    case ModifierType::enchant:
        return enchantMod();
    // Any other modifier type uses the primary text colour.
    default:
        return primaryText();
    }
}

QColor Theme::modifierText(const QString &type) const
{
    const std::optional<ModifierType> parsed = modifierTypeFromRaw(type);
    // Text that names no modifier type gives the primary text colour.
    return parsed ? modifierText(*parsed) : primaryText();
}

QColor Theme::statusColor(const std::optional<QString> &status) const
{
    if (!status)
        return offlineStatus();
    // Compared in lower case, so "Online" and "ONLINE" both give the online colour; any other
    // status counts as offline.
    const QString lower = status->toLower();
    if (lower == u"online")
        return onlineStatus();
    if (lower == u"afk")
        return afkStatus();
    return offlineStatus();
}

QColor Theme::statusColor(const QVariant &status) const
{
    // A null or invalid QVariant counts as no status, which is offline.
    if (status.isNull() || !status.isValid())
        return statusColor(std::optional<QString>());
    return statusColor(std::optional(status.toString()));
}

QFont Theme::face(const QString &faceName, qreal size)
{
    QFont font;
    // A registered face sets its family and weight; an unknown name falls back to the system's
    // general font family at the default weight.
    if (const std::optional<FontFaces::Face> registered = FontFaces::find(faceName)) {
        font.setFamily(registered->family);
        font.setWeight(QFont::Weight(registered->weight));
    } else {
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    // Sizes are rounded to whole pixels and kept at least 1: 13.6 gives 14, and 0.3 gives 1.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QFont Theme::oldFenris(qreal size, int weight) const
{
    QFont font = face(oldFenrisFace, size);
    // The caller's weight replaces the weight the registered face set.
    font.setWeight(QFont::Weight(weight));
    return font;
}

QFont Theme::diablo(qreal size) const
{
    return face(diabloFace, size);
}

QFont Theme::symbolFont(qreal size) const
{
    // The icon font named in Symbols, so the glyphs from symbol() render in it.
    return face(QString::fromUtf16(Symbols::faceName), size);
}

QString Theme::symbol(const QString &name) const
{
    // Empty for a name the symbol table lacks.
    return Symbols::glyph(name);
}
