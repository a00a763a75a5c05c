// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Loaded into a program by LD_PRELOAD, this ends it once its first window has
// been painted, so that a whole-process timing sees the program's own start-up
// to its first paint, unchanged: the program itself is timed, not a copy of
// its main.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            painted_ = true;
            // Quit once this paint has been flushed, from the event loop.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// Called as each application object is made (the program makes one of its own
// to read the command line before the one that shows the window); the filter
// goes with its application.
void watchFirstPaint()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterPaint(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
