// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/appsettings.h"

// Uses QSettings' default location for this application, built from the names set on
// QCoreApplication.
AppSettings::AppSettings(QObject *parent) : QObject(parent) {}

AppSettings::AppSettings(const QString &fileName, QObject *parent)
    : QObject(parent), m_settings(fileName, QSettings::IniFormat)
{}

bool AppSettings::alwaysOnTop() const
{
    const QVariant value = m_settings.value(alwaysOnTopKey);
    // QSettings' text formats hand back "true"/"false" as strings; anything else is not a Boolean.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Only the exact text "true" counts: "TRUE", "1" or a number all read back as false.
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1StringView("true");
}

void AppSettings::setAlwaysOnTop(bool value)
{
    // The contains() check lets the first write of false go through. With no key, alwaysOnTop()
    // already reads false, yet the value is still stored and the signal sent.
    if (m_settings.contains(alwaysOnTopKey) && alwaysOnTop() == value)
        return;
    m_settings.setValue(alwaysOnTopKey, value);
    // Synced at once so the toggle is on disk right away.
    m_settings.sync();
    Q_EMIT alwaysOnTopChanged();
}

std::optional<QRect> AppSettings::windowFrame() const
{
    const QVariant value = m_settings.value(windowFrameKey);
    // A stored value of another type, or a rectangle without positive width and height, gives
    // nullopt.
    if (value.typeId() != QMetaType::QRect)
        return std::nullopt;
    const QRect frame = value.toRect();
    if (!frame.isValid())
        return std::nullopt;
    return frame;
}

void AppSettings::setWindowFrame(const QRect &frame)
{
    // Not synced and no signal is sent; QSettings writes the value out later on its own.
    m_settings.setValue(windowFrameKey, frame);
}
