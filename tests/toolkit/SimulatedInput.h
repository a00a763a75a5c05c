// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Clicks and key strokes delivered through the application's event dispatch,
// so that event filters see them. Key strokes are built by hand because
// QTest's keyboard helpers map only ASCII characters to keys, and the typing
// filter has to meet any character.

inline void clickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

inline void pressKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// One key stroke per character; the key code is the character's own where
// Qt has one (digits, signs, Latin letters), as a keyboard reports it.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        pressKey(widget, u < 0x7F ? int{u} : int{Qt::Key_unknown}, QString(c));
    }
}
