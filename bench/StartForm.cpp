// The program's start as main.cpp does it, ending once the window has been
// painted for the first time, so a whole-process timing sees start-up to first paint.
#include "toolkit/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

class QuitAfterPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Quit once this paint has been flushed, from the event loop.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setFont(designFont());
    QTranslator qtSlovak;
    if (qtSlovak.load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSlovak);

    TForm1 form;
    QuitAfterPaint quitter;
    form.installEventFilter(&quitter);
    form.show();
    return QApplication::exec();
}
