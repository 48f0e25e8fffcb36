// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/traderesult.h"

#include <QList>
#include <QSize>
#include <QString>

#include <exception>
#include <functional>
#include <variant>

class AppViewModel;

/** What a scene can do to put the window in the state it shows; searches are answered at once. */
class ScreenshotStage
{
public:
    virtual ~ScreenshotStage() = default;
    virtual AppViewModel &viewModel() = 0;
    /** Copies an item text, as the game would: parsed with the game data and adopted. */
    virtual void copyItem(const QString &itemText) = 0;
    /** How the following searches end: with this result, or with this error. */
    virtual void answerSearchesWith(std::variant<TradeResult, std::exception_ptr> answer) = 0;
    /** The update check finds this newer version with these release notes: the banner shows. */
    virtual void announceUpdate(const QString &version, const QString &releaseNotes) = 0;
    /** The player presses the update banner: the updater's dialog opens. */
    virtual void openUpdateDialog() = 0;
};

/** One picture of the screenshot mode. */
struct ScreenshotScene
{
    /** The file name, without ".png". */
    QString name;
    QSize size;
    bool dark = true;
    /** The settings window is photographed instead of the main window. */
    bool settingsWindow = false;
    /** Puts the window in the state to show; nothing for the waiting screen. */
    std::function<void(ScreenshotStage &)> prepare;
};

/** Every scene, in the order they are written. A new view adds its rows here. */
const QList<ScreenshotScene> &screenshotScenes();
