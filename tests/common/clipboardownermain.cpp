// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-test-clipboard-owner DELAY_MS: takes the X11 clipboard with the text read from
// standard input and answers each request for it DELAY_MS later, as a game busy under Wine
// does; prints "owned" once it owns the clipboard, and runs until it is stopped.
#include "common/testclipboardowner.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tessivar-test-clipboard-owner DELAY_MS < TEXT\n", stderr);
        return 2;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    TestClipboardOwner owner;
    if (!owner.isConnected()) {
        std::fputs("tessivar-test-clipboard-owner: cannot reach the X display\n", stderr);
        return 1;
    }
    owner.setText(input.readAll());
    owner.setDelayMs(QByteArray(argv[1]).toInt());
    owner.take();
    std::puts("owned");
    std::fflush(stdout);
    return app.exec();
}
