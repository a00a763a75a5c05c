// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Fonts.h"
#include "toolkit/Translation.h"
#include "ui/DesktopEntry.h"
#include "ui/DisplayCheck.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The window's fixed position and centred boxes need X11; on a Wayland
    // desktop that means XWayland, unless the user chose a platform. Named here,
    // so that the display checked below is the one Qt will open.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", chosenPlatform().toLocal8Bit());

    Options options;
    if (const auto status = readCommandLine(argc, argv, options))
        return *status;
    if (options.withoutWindow())
        return exportWithoutWindow(options);
    WindowSession session(options);
    if (const auto status = session.open())
        return *status;

    // Qt would read its own options (-style, -reverse, -platform, ...) from the arguments. The program
    // has read its own already, so Qt gets the program's name alone.
    char fallbackName[] = "bludisko";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    QApplication::setFont(designFont());
    installQtSlovak(app);
    useDesktopEntry();

    TForm1Env env;
    session.fill(env);
    TForm1 form(env);
    form.show();
    session.applyTo(form);
    return session.finish(QApplication::exec());
}
