// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/tradewait.h"

#include "cli/clicommon.h"
#include "platform/logging.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace Cli {

namespace {
QtMessageHandler previousHandler = nullptr;

// The network category's retry lines are what the user waits for, so they are shown as
// progress, without the category's name. Its other lines repeat the error that ends the
// command; QT_LOGGING_RULES brings them back for diagnosis.
void showNetworkProblems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, lcNetwork().categoryName()) == 0 &&
        !qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        if (message.contains(u"Retrying in"))
            err() << u"tessivar-cli: "_s << message << u'\n';
        err().flush();
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

struct TradeProgress::Private
{
    QTimer slowService;
    QElapsedTimer elapsed;
};

TradeProgress::TradeProgress(const CancellationToken &token) : d(std::make_unique<Private>())
{
    previousHandler = qInstallMessageHandler(showNetworkProblems);
    d->elapsed.start();
    d->slowService.setInterval(5000);
    QObject::connect(&d->slowService, &QTimer::timeout, &d->slowService, [this] {
        err() << u"tessivar-cli: still waiting for the trade service (%1 s)...\n"_s.arg(
            (d->elapsed.elapsed() + 500) / 1000);
        err().flush();
    });
    d->slowService.start();
    // A rate-limit wait is not the service being slow: it says so once, and the slow-service
    // lines start over when it ends.
    QObject::connect(
        token.notifier(), &CancellationNotifier::rateLimitWait, &d->slowService, [this](qint64 ms) {
            if (ms <= 0) {
                d->slowService.start();
                return;
            }
            d->slowService.stop();
            err() << u"tessivar-cli: "_s << rateLimitWaitText(std::chrono::milliseconds(ms)) << u'\n';
            err().flush();
        });
}

TradeProgress::~TradeProgress()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace Cli
