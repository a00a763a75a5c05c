// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Fonts.h"
#include "toolkit/Translation.h"
#include "ui/DesktopEntry.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The window's fixed position and centred boxes need X11; on a Wayland
    // desktop that means XWayland, unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Qt would read its own options (-style, -reverse, -platform, ...) from the arguments. The program
    // takes none, so Qt gets the program's name alone and the arguments are ignored.
    char fallbackName[] = "bludisko";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    QApplication::setFont(designFont());
    installQtSlovak(app);
    useDesktopEntry();

    TForm1 form;
    form.show();
    return QApplication::exec();
}
