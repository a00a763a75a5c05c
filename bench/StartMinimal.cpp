// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The smallest Qt window worth comparing with: one button. Run, like the
// program, with bench_quit_after_paint preloaded, which ends it once painted.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(883, 683);
    QPushButton button(QStringLiteral("OK"), &window);
    button.move(20, 20);
    window.show();
    return QApplication::exec();
}
