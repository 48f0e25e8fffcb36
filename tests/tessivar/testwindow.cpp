// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-test-window TITLE: a plain window that stands in for the game (on X11) or for a
// Wayland program, as QT_QPA_PLATFORM says; it prints its platform, then "active" each time
// it gets the focus, so that a desktop test knows which window has it.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

class TestWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkGray);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestWindow window;
    window.setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("test window"));
    window.resize(320, 200);
    QObject::connect(&window, &QWindow::activeChanged, &window, [&window] {
        if (window.isActive()) {
            std::puts("active");
            std::fflush(stdout);
        }
    });
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    window.show();
    return app.exec();
}
