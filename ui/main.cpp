#include "toolkit/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // The window's fixed position and centred boxes need X11; on a Wayland
    // desktop that means XWayland, unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    app.setFont(designFont());

    // Qt's own texts (context menus, box buttons) in Slovak where the translation is installed.
    QTranslator qtSlovak;
    if (qtSlovak.load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSlovak);

    TForm1 form;
    form.show();
    return QApplication::exec();
}
