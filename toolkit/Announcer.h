// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTimer>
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

    // Says the phrase once the window is active again (at once if it is):
    // after a box has closed, the window's activation and its focus reach
    // the screen reader first, so that what they bring does not cut the
    // phrase off. A later call replaces a phrase still waiting.
    void announceWhenActive(const QString& phrase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayWaiting();

    QString waiting_;
    QTimer* afterActivation_ = nullptr;  // a child: fires once Qt has moved the focus in
};
