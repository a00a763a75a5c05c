// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QKeyEvent;

// Tells the repeats of a held key from fresh presses and releases. Qt marks
// repeats, but on X11 a repeat comes as a release and a press with one
// timestamp, and Qt marks the pair only if the press has already arrived when
// it reads the release; under load some pairs come unmarked. So a press with
// the timestamp of the same key's last release is a repeat too, and on X11 a
// release while the key is still down on the server is one.
class KeyRepeats : public QObject {
public:
    // Whether the key event repeats a held key.
    static bool isRepeat(const QKeyEvent& event);
    // Starts watching the application's key releases, which isRepeat needs.
    static void watch() { instance(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRepeats();
    static KeyRepeats& instance();

    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};
