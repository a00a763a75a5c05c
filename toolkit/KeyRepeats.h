// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QKeyEvent;

// Tells the repeats of a held key from fresh presses and releases. A repeat
// is an event Qt marks as one, or a press from the window system of a key
// that is already down; a release is one only when Qt marks it. On X11 the server is asked to send
// a held key's repeats as presses alone (XKB's detectable auto-repeat): else
// each repeat comes as a release and a press, and a release read before its
// press has arrived looks like the key being let go. Where the server cannot,
// a press with the timestamp of the same key's last release is a repeat too.
class KeyRepeats : public QObject {
public:
    // Whether the key event repeats a held key.
    static bool isRepeat(const QKeyEvent& event);
    // Starts watching the application's key events, which isRepeat needs.
    static void watch() { instance(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRepeats();
    static KeyRepeats& instance();
    void judge(QObject* receiver, const QKeyEvent& event);

    QSet<quint32> down_;  // keys pressed and not yet let go
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    // The last event judged: a key event that its receiver leaves alone goes
    // on to the receiver's parents, past the filter again, and is judged once.
    const QKeyEvent* judged_ = nullptr;
    int judgedType_ = 0;
    QPointer<QObject> judgedAt_;
    bool judgedRepeat_ = false;
};
