#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

// Mouse clicks and key strokes delivered as the window system delivers them,
// through the application's event dispatch, so that event filters see them.
// (QTest's mouseClick and keyClick do the same but live in the Qt Test
// library, which this program does not link.)

inline void clickWidget(QWidget* widget)
{
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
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
