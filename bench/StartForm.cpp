// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The program's start as main.cpp does it, ending once the window has been
// painted for the first time, so a whole-process timing sees start-up to first paint.
#include "QuitAfterPaint.h"
#include "toolkit/Fonts.h"
#include "toolkit/Translation.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(designFont());
    installQtSlovak(app);

    TForm1 form;
    QuitAfterPaint quitter;
    form.installEventFilter(&quitter);
    form.show();
    return QApplication::exec();
}
