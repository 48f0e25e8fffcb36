// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QString>

#include <optional>

/** The application whose window is in front, as the desktop names it. */
struct ForegroundApp
{
    /** The window's class (on X11 the WM_CLASS instance and class names, space separated). */
    QString className;
    QString title;
    /** The window is one of Tessivar's own. */
    bool isOwn = false;

    bool operator==(const ForegroundApp &) const = default;
};

/**
 * Which application is in front, and a signal when that changes. current() is nullopt when
 * the platform cannot tell or no window is active.
 */
class ForegroundApps : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::optional<ForegroundApp> current() const = 0;

    /** The desktop's own source: the active X11 window on X11, otherwise one that never knows. */
    static ForegroundApps *create(QObject *parent);

Q_SIGNALS:
    void changed();
};

/** A platform that cannot tell which application is in front. */
class UnknownForegroundApps : public ForegroundApps
{
    Q_OBJECT
public:
    using ForegroundApps::ForegroundApps;
    std::optional<ForegroundApp> current() const override { return std::nullopt; }
};

/** A foreground the test sets by hand. */
class FakeForegroundApps : public ForegroundApps
{
    Q_OBJECT
public:
    using ForegroundApps::ForegroundApps;
    std::optional<ForegroundApp> current() const override { return m_current; }
    void set(std::optional<ForegroundApp> app)
    {
        m_current = std::move(app);
        Q_EMIT changed();
    }

private:
    std::optional<ForegroundApp> m_current;
};
