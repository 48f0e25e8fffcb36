// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/updatedialog.h"

#include "desktop/webaddress.h"
#include "platform/urlopener.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace {
// A non-https or hostless address becomes an empty QUrl, which canDownload and canOpenReleaseNotes
// read as absent.
QUrl openable(const QUrl &url)
{
    return WebAddress::mayOpen(url) ? url : QUrl();
}
} // namespace

UpdateDialog::UpdateDialog(UrlOpener *opener, QObject *parent) : QObject(parent), m_opener(opener) {}

QString UpdateDialog::message() const
{
    switch (m_status) {
    case Status::checking:
        return u"Checking for updates…"_s;
    case Status::updateAvailable:
        return u"Tessivar %1 is available."_s.arg(m_version);
    case Status::upToDate:
        return u"You're up to date."_s;
    case Status::failed:
        return u"Could not check for updates: %1"_s.arg(m_error);
    }
    // Reached only when m_status holds a value outside the enum.
    return {};
}

bool UpdateDialog::download()
{
    if (m_downloadUrl.isEmpty())
        return false;
    m_opener->open(m_downloadUrl);
    // Only download closes the dialog; openReleaseNotes leaves it open.
    close();
    return true;
}

bool UpdateDialog::openReleaseNotes()
{
    if (m_releaseNotesUrl.isEmpty())
        return false;
    m_opener->open(m_releaseNotesUrl);
    return true;
}

void UpdateDialog::close()
{
    // Already closed: returns without emitting changed again.
    if (!m_isOpen)
        return;
    m_isOpen = false;
    Q_EMIT changed();
}

void UpdateDialog::showCheckingForUpdates()
{
    show(Status::checking);
}

void UpdateDialog::showUpdateFound(const AppcastItem &item)
{
    m_version = item.displayVersionString;
    m_releaseNotes = plainReleaseNotes(item.itemDescription);
    m_releaseNotesUrl = openable(item.releaseNotesURL);
    // When the enclosure's address is not https, the release page's address is tried; if both
    // fail, download returns false.
    m_downloadUrl = openable(item.fileURL);
    if (m_downloadUrl.isEmpty())
        m_downloadUrl = openable(item.infoURL);
    show(Status::updateAvailable);
}

void UpdateDialog::showUpToDate()
{
    show(Status::upToDate);
}

void UpdateDialog::showUpdaterError(const QString &error)
{
    m_error = error;
    show(Status::failed);
}

QString UpdateDialog::plainReleaseNotes(const QString &description)
{
    // Markup is cut long before the text would be: a tag cut in half only loses itself.
    const QString bounded = description.left(maxReleaseNotesLength * 10);
    const QString text =
        Qt::mightBeRichText(bounded) ? QTextDocumentFragment::fromHtml(bounded).toPlainText() : bounded;
    // Trimming comes before the cut, so leading whitespace does not use up the 20,000 characters.
    return text.trimmed().left(maxReleaseNotesLength);
}

void UpdateDialog::show(Status status)
{
    // Fields belonging to other states are cleared, so an up-to-date result after a found update
    // shows no stale version or addresses.
    if (status != Status::updateAvailable) {
        m_version.clear();
        m_releaseNotes.clear();
        m_releaseNotesUrl.clear();
        m_downloadUrl.clear();
    }
    // m_error is kept only while the status is failed, so message() never shows an old error.
    if (status != Status::failed)
        m_error.clear();
    m_status = status;
    // Every show opens the dialog and emits changed once, even when the status is unchanged.
    m_isOpen = true;
    Q_EMIT changed();
}
