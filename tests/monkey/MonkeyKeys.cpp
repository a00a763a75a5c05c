// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The monkey's held keys and press storms.

#include "Monkey.h"

#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {

void sendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                    autoRepeat);
    QApplication::sendEvent(to, &event);
}

}  // namespace

std::vector<QPushButton*> Monkey::commands() const
{
    std::vector<QPushButton*> out;
    for (QPushButton* b : {form_->btnVytvor, form_->btnKresli, form_->btnHladaj1, form_->btnHladaj2, form_->btnStoj})
        if (visibleAndEnabled(b))
            out.push_back(b);
    return out;
}

Monkey::Snapshot Monkey::snapshot() const
{
    TForm1& f = *form_;
    Snapshot s{
        grid_, najdeny_, zastaveny_, f.Memo1->lines(), f.Image1->hasCanvas() ? f.Image1->canvas().image() : QImage(),
        {}};
    for (const QWidget* w : std::initializer_list<const QWidget*>{f.btnVytvor, f.btnKresli, f.btnHladaj1, f.btnHladaj2,
                                                                  f.btnStoj, f.Panel1}) {
        s.buttons.push_back(w->isVisible());
        s.buttons.push_back(w->isEnabled());
    }
    return s;
}

// Enter, keypad Enter or Space goes down on a command button and stays down
// for a while: Enter acts at once, Space when it is let go.
void Monkey::holdKey()
{
    const std::vector<QPushButton*> buttons = commands();
    QPushButton* button = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
    static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    const int key = keys[pick(3)];
    ++stats_["keys held down"];
    button->setFocus(Qt::TabFocusReason);
    held_ = {key, button, 1 + pick(40)};
    if (key == Qt::Key_Space) {
        sendKey(button, QEvent::KeyPress, key, false);
        return;
    }
    activate(button, [button, key] { sendKey(button, QEvent::KeyPress, key, false); });
}

// One auto-repeat of the held key, to wherever the focus is now.
void Monkey::repeatHeldKey()
{
    ++done_;
    if (held_.repeats <= 0) {
        letGo();
        return;
    }
    --held_.repeats;
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    const std::vector<QPushButton*> all = {form_->btnVytvor, form_->btnKresli, form_->btnHladaj1, form_->btnHladaj2,
                                           form_->btnStoj};
    const bool onCommand = std::find(all.begin(), all.end(), to) != all.end();
    if (!onCommand) {
        // Other controls take a held key as they always do; in the log it types.
        if (to == form_->Memo1 || form_->Memo1->isAncestorOf(to))
            taintRuns();
        sendKey(to, QEvent::KeyPress, held_.key, true);
        return;
    }
    const Snapshot before = snapshot();
    const int running = form_->searchesRunning();
    const qsizetype messages = prompter_.messages.size();
    const int beeps = prompter_.beeps;
    // On X11 without detectable repeat every repeated press comes after a repeated release.
    if (chance(0.5))
        sendKey(to, QEvent::KeyRelease, held_.key, true);
    sendKey(to, QEvent::KeyPress, held_.key, true);
    ++stats_["key repeats on a command"];
    if (!(snapshot() == before) || form_->searchesRunning() != running || prompter_.messages.size() != messages ||
        prompter_.beeps != beeps)
        fail("a repeat of a held key acted on \"" + static_cast<QPushButton*>(to)->text().toStdString() + "\"");
}

void Monkey::letGo()
{
    const HeldKey held = held_;
    held_ = {};
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    const Press release = [to, held] { sendKey(to, QEvent::KeyRelease, held.key, false); };
    // Space presses its button as it comes up, if the button still holds the focus, down.
    if (held.key == Qt::Key_Space && to == held.button && held.button->isDown() && visibleAndEnabled(held.button)) {
        activate(held.button, release);
        return;
    }
    release();
}

// Distinct presses on one command, one in each dispatch of whichever run is
// innermost: on a search button each starts a run inside the last, up to the cap.
void Monkey::startStorm()
{
    const std::vector<QPushButton*> buttons = commands();
    QPushButton* button = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
    if (visibleAndEnabled(form_->btnHladaj2) && chance(0.6))
        button = form_->btnHladaj2;
    storm_ = {button, 2 + pick(limits_.maxDepth + 4), pick(3)};
    ++stats_["press storms"];
    stormOn();
}

void Monkey::stormOn()
{
    QPushButton* button = storm_.button;
    if (storm_.presses <= 0 || !visibleAndEnabled(button)) {
        storm_ = {};
        return;
    }
    --storm_.presses;
    ++done_;
    const int how = storm_.how;
    activate(button, [button, how] {
        if (how == 0) {
            clickCommand(button);
            return;
        }
        button->setFocus(Qt::TabFocusReason);
        const int key = how == 1 ? Qt::Key_Return : Qt::Key_Space;
        sendKey(button, QEvent::KeyPress, key, false);
        sendKey(button, QEvent::KeyRelease, key, false);
    });
}
