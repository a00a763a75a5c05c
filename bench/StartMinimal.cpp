// The smallest Qt window worth comparing with: one button, ending once painted.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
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
    QWidget window;
    window.resize(883, 683);
    QPushButton button(QStringLiteral("OK"), &window);
    button.move(20, 20);
    QuitAfterPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
