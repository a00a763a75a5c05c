// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Announcer.h"

#include "toolkit/AccessibleFactory.h"

#include <QAccessible>
#include <QEvent>

#include <utility>

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    ensureAccessibleFactory();
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    afterActivation_ = new QTimer(this);
    afterActivation_->setSingleShot(true);
    afterActivation_->setInterval(0);
    connect(afterActivation_, &QTimer::timeout, this, &Announcer::sayWaiting);
}

void Announcer::announce(const QString& phrase)
{
    setAccessibleName(phrase);
    // A screen reader speaks a notification when it is shown; the control
    // itself never is, so that the window keeps its looks.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void Announcer::announceWhenActive(const QString& phrase)
{
    QWidget* top = window();
    if (top == this || top->isActiveWindow()) {
        announce(phrase);
        return;
    }
    if (waiting_.isEmpty())
        top->installEventFilter(this);
    waiting_ = phrase;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == window() && !waiting_.isEmpty()) {
        watched->removeEventFilter(this);
        // Qt moves the focus into the window only after this event; the phrase follows that.
        afterActivation_->start();
    }
    return false;
}

void Announcer::sayWaiting()
{
    const QString phrase = std::exchange(waiting_, QString());
    if (!phrase.isEmpty())
        announce(phrase);
}
