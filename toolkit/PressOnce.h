// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QAbstractButton;

// Makes a held key press a button once. The keys that press a button (Enter,
// Return, Space, Select) repeat while held; their repeats (KeyRepeats) are
// dropped before the button sees them, so only the first press and the last
// release act.
class PressOnce : public QObject {
public:
    // Watches the button for as long as it lives.
    explicit PressOnce(QAbstractButton* button);

    // Whether the event is a repeat of a key that presses a button.
    static bool isRepeatedPress(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
