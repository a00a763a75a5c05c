// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/WindowFlush.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowFlush::WindowFlush(QWidget& window) : QObject(&window), window_(window)
{
    // Show and hide events go to the control itself, so only the application
    // sees those of every control; the filter goes with this object.
    QCoreApplication::instance()->installEventFilter(this);
}

void WindowFlush::flush()
{
    // The first flush paints the whole window, as a search's first step always
    // has: the style may have painted a control in a state that no change of
    // ours marks since (the slider's tick marks, for one).
    if (!flushed_) {
        flushed_ = true;
        window_.repaint();
        return;
    }
    // The request a later paint would be made for, served now: the window's
    // backing store paints its marked parts and brings them to the screen.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &request);
}

bool WindowFlush::eventFilter(QObject* watched, QEvent* event)
{

    const bool shown = event->type() == QEvent::Show;
    if ((shown || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (!control->isWindow() && control->window() == &window_) {
            if (shown)
                control->update();
            else if (QWidget* parent = control->parentWidget())
                parent->update(control->geometry());
        }
    }
    return false;
}
