// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PressOnce.h"

#include "toolkit/KeyRepeats.h"

#include <QAbstractButton>
#include <QKeyEvent>

// Keeps a held activation key from clicking a button over and over: an event filter, owned by the
// button, swallows the key events that isRepeatedPress() recognises and passes the rest on.
PressOnce::PressOnce(QAbstractButton* button) : QObject(button)
{
    KeyRepeats::watch();
    button->installEventFilter(this);
}

bool PressOnce::isRepeatedPress(const QEvent* event)
{
    // Repeats can arrive as releases as well as presses. This check must precede the cast, which
    // is valid for key events only.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return KeyRepeats::isRepeat(*key);
    default:
        return false;
    }
}

bool PressOnce::eventFilter(QObject* watched, QEvent* event)
{
    // A push button clicks on every Enter it sees, auto-repeats included.
    if (isRepeatedPress(event))
        return true;
    return QObject::eventFilter(watched, event);
}
