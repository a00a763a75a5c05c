// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class CloseRequest;
class QWidget;

// Where the program's boxes and beeps go. The window uses QtPrompter; tests
// put a recorder in its place.
class Prompter {
public:
    // While it lives, the boxes shown are about `subject` (the command that
    // runs, say): a screen reader hears it as a box's title, where the box's
    // frame shows the program's title. Scopes nest; the inner one counts.
    class About {
    public:
        About(Prompter& prompter, QString subject);
        ~About();
        About(const About&) = delete;
        About& operator=(const About&) = delete;

    private:
        Prompter& prompter_;
        QString outer_;
    };

    virtual ~Prompter() = default;
    // What the boxes shown now are about; empty outside every About.
    const QString& about() const { return about_; }

    // A modal box with the text, one OK button and the program's title; no icon.
    virtual void message(const QString& text) = 0;
    // The error box: the failure's message, the error icon and OK.
    virtual void error(const QString& text) = 0;
    // The system's default beep.
    virtual void beep() = 0;

private:
    QString about_;
};

// Real modal boxes (MessageBox), centred on the screen, titled for a screen
// reader by what they are about (an error box: that and "chyba"). Once a close request
// is pending, a box is not shown at all: it would close at once anyway.
// The boxes are children of the given window, so that every window manager
// keeps them above it.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(const CloseRequest* closeRequest = nullptr) : closeRequest_(closeRequest) {}
    void setCloseRequest(const CloseRequest* closeRequest) { closeRequest_ = closeRequest; }
    void setWindow(QWidget* window) { window_ = window; }

    void message(const QString& text) override;
    void error(const QString& text) override;
    void beep() override;

private:
    const CloseRequest* closeRequest_;
    QWidget* window_ = nullptr;
};

// The program's title: its file name without folder and extension, the first
// character kept and the rest lower-cased.
QString programTitle();
QString programTitleFrom(const QString& executablePath);
