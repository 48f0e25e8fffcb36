// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QRect>
#include <QSettings>

#include <optional>

/**
 * What Tessivar keeps between runs, in the user's settings: whether the window stays on top
 * while the game is in front ("alwaysOnTop", off unless the player turned it on) and where
 * the player left the window ("windowFrame").
 */
class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)

public:
    static inline const QString alwaysOnTopKey = QStringLiteral("alwaysOnTop");
    static inline const QString windowFrameKey = QStringLiteral("windowFrame");

    /** The user's settings file of this application. */
    explicit AppSettings(QObject *parent = nullptr);
    /** Settings kept in the given file, for tests. */
    explicit AppSettings(const QString &fileName, QObject *parent = nullptr);

    /** Absent or not a Boolean counts as false. */
    bool alwaysOnTop() const;
    /** Written at once. */
    void setAlwaysOnTop(bool value);

    /** The window's last frame; nullopt when none was kept or what was kept is not a frame. */
    std::optional<QRect> windowFrame() const;
    void setWindowFrame(const QRect &frame);

Q_SIGNALS:
    void alwaysOnTopChanged();

private:
    QSettings m_settings;
};
