// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

// Puts the present state of one window on the screen, as a repaint of the
// whole window would, but paints and flushes only what was marked changed
// since the last paint. Every drawing on a surface, edit of a text and change
// of a control marks its own part; Qt marks a control that is shown or hidden
// only once an update it posts is delivered, which a flush in the middle of a
// handler does not wait for, so this object marks those parts itself the
// moment they change. It must exist before the window is first shown.
class WindowFlush final : public QObject {
public:
    explicit WindowFlush(QWidget& window);

    // Paints the window's marked parts and brings them to the screen before returning.
    void flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool flushed_ = false;
};
