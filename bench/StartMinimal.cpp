// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The smallest Qt window worth comparing with: one button, ending once painted.
#include "QuitAfterPaint.h"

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
    QuitAfterPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
