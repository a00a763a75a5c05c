// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Runs both searches on the cut-off maze and, after every paint the window
// brings to the screen during the walk and in every delay, compares the
// window's pixels as they are on the screen with what a full repaint of the
// window then puts there. Prints one line per search and the hash of each
// new screen, so two builds can also be compared with each other; exits
// non-zero when any moment differs. Each search runs twice: once with the
// log as the walk leaves it, once with lines typed into it (one long enough
// to wrap) and with its view scrolled up by the user during the walk.
#include "WindowRig.h"

#include "toolkit/MemoLog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <cstdio>

namespace {

constexpr long Entries = 60;  // entries before the stop; the unwinding is compared too

QImage onScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class ScreenComparer final : public QObject {
public:
    explicit ScreenComparer(QWidget& window) : window_(window) {}

    // The screen as it is now against the screen after a full repaint.
    void compare(const char* when)
    {
        const QImage shown = onScreen(window_);
        window_.repaint();
        const QImage full = onScreen(window_);
        ++compared;
        if (shown != full) {
            ++differences;
            std::printf("difference at moment %ld (%s)\n", compared, when);
        }
        // A moment that shows what the one before showed adds nothing to the sequence.
        const QByteArray hash =
            QCryptographicHash::hash(QByteArrayView(shown.constBits(), shown.sizeInBytes()), QCryptographicHash::Sha1)
                .toHex();
        if (hash != last_)
            std::printf("%s %s\n", when, hash.constData());
        last_ = hash;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (active && !inside_ && watched == &window_ && event->type() == QEvent::UpdateRequest) {
            // Serve the request first, then look at what it left on the screen.
            inside_ = true;
            QCoreApplication::sendEvent(&window_, event);
            compare("paint");
            inside_ = false;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

    bool active = false;
    long compared = 0;
    long differences = 0;

private:
    QWidget& window_;
    bool inside_ = false;
    QByteArray last_;
};

// Typed into the memo as a user would, at the end of its text; then the
// memo gives up the focus. (Handing it to the speed slider instead shows a
// difference of its own in the slider's bottom rows, with or without this
// memo: see docs/performance.md.)
void typeIntoMemo(TForm1& form, const QString& text)
{
    form.Memo1->setFocus();
    form.Memo1->moveCursor(QTextCursor::End);
    for (const QChar c : text) {
        const int key = c == u'\n' ? int{Qt::Key_Return} : int{Qt::Key_unknown};
        const QString typed = c == u'\n' ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(form.Memo1, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(form.Memo1, &release);
    }
    form.Memo1->clearFocus();
}

// What the user does to the log during the walk, by entry.
void useTheLog(TForm1& form, long tick)
{
    QScrollBar* bar = form.Memo1->verticalScrollBar();
    switch (tick) {
    case 12:
        typeIntoMemo(form, QStringLiteral("\nmoje"));
        break;
    case 20:
        typeIntoMemo(form, QStringLiteral("\ntoto je dlhý riadok, ktorý sa zalomí"));
        break;
    case 30:
    case 44:
        bar->setValue(0);
        break;
    case 38:
        bar->setValue(bar->maximum() / 2);
        break;
    default:
        break;
    }
}

bool check(WindowRig& rig, QPushButton* button, const char* name, bool logUsed)
{
    ScreenComparer comparer(*rig.form);
    rig.form->installEventFilter(&comparer);
    rig.prompter.messages.clear();
    comparer.active = true;
    rig.run(button, [&](long tick) {
        comparer.compare("delay");
        if (logUsed)
            useTheLog(*rig.form, tick);
        if (tick == Entries)
            rig.form->btnStoj->click();
    });
    comparer.active = false;
    rig.form->removeEventFilter(&comparer);
    const bool stopped = rig.prompter.messages.size() == 1;
    std::printf("%s: %ld moments compared, %ld differ%s\n", name, comparer.compared, comparer.differences,
                stopped ? "" : ", the run was not stopped");
    return comparer.differences == 0 && stopped;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowRig rig;
    rig.cutOffMaze();
    // As a user would, draw first: the search panel has been painted before a search starts.
    rig.draw();
    QCoreApplication::processEvents();
    bool same = true;
    for (const bool logUsed : {false, true}) {
        same = check(rig, rig.form->btnHladaj1, logUsed ? "path search, typed and scrolled log" : "path search",
                     logUsed) &&
               same;
        same = check(rig, rig.form->btnHladaj2, logUsed ? "numbered search, typed and scrolled log" : "numbered search",
                     logUsed) &&
               same;
    }
    return same ? 0 : 1;
}
