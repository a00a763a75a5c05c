// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace windowflush {

// Marks a control's part of its window for painting the moment the control is
// shown or hidden. Qt marks a shown control only when an update it posts is
// delivered, which a flush in the middle of a handler does not wait for.
class VisibilityMarker final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            auto* control = static_cast<QWidget*>(watched);
            if (!control->isWindow()) {
                if (shown)
                    control->update();
                else if (QWidget* parent = control->parentWidget())
                    parent->update(control->geometry());
            }
        }
        return false;
    }
};

// Starts watching once per application; true when it started just now.
inline bool watchVisibility()
{
    static QPointer<VisibilityMarker> marker;
    if (marker)
        return false;
    marker = new VisibilityMarker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(marker);
    return true;
}

}  // namespace windowflush

// Puts the present state of the widget's window on the screen before
// returning, as a repaint of the whole window would, but paints and flushes
// only what was marked changed since the last paint: every drawing on a
// surface, edit of a text and change or showing of a control marks its own
// part, so what is not marked already shows what a full repaint would paint.
inline void flushWindow(QWidget& widget)
{
    QWidget* window = widget.window();
    if (windowflush::watchVisibility()) {
        // A control may have been shown unmarked before the watching began.
        window->repaint();
        return;
    }
    // The request a later paint would be made for, served now: the window's
    // backing store paints its marked parts and brings them to the screen.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}
