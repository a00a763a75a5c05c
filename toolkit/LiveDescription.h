// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// A control's accessible description that its owner words each time a screen
// reader reads it, rather than one set (and sent to the bus) at every change:
// for a state that changes faster than anyone reads it.
class LiveDescription final : public QObject {
    Q_OBJECT
public:
    // Gives `control` the description `describe`; a push button reads it
    // from then on (the toolkit's accessibility factory).
    static void attach(QWidget* control, std::function<QString()> describe);
    static LiveDescription* of(const QWidget* control);

    QString describe() const { return describe_ ? describe_() : QString(); }

private:
    LiveDescription(QWidget* control, std::function<QString()> describe);
    std::function<QString()> describe_;
};

// A push button as Qt's own interface reads it (its text, a press), with the
// description of its LiveDescription.
class LiveDescriptionButtonAccessible final : public QAccessibleWidget {
public:
    explicit LiveDescriptionButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
