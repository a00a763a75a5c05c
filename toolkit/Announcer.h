// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader what a command did, in one short phrase, without
// anything on the screen: a hidden control that reads as a notification and
// shows itself to the accessibility bus each time it has something to say.
// (Qt brings an announcement event of its own only in 6.8.)
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& phrase);
};
