// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Prompter.h"

#include "toolkit/CloseRequest.h"
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QFileInfo>

#include <utility>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text, const QString& subject, const CloseRequest* closeRequest,
             QWidget* window)
{
    // Once the window is to close, a box would only flash past: it is not shown at all.
    if (closeRequest && closeRequest->requested())
        return;
    MessageBox box(icon, text, window);
    if (!subject.isEmpty())
        box.setAccessibleName(subject);
    box.exec();
    // The window active again at once, for a screen reader too: the window
    // system tells so only in the next dispatch, which a walk's delay holds
    // back for up to two seconds, and until then a screen reader has no
    // window to take its own keys for (its where-am-I went to the focused
    // button as Enter).
    if (window && window->isVisible() && !QApplication::activeWindow())
        QApplication::setActiveWindow(window->window());
}

}  // namespace

Prompter::About::About(Prompter& prompter, QString subject)
    : prompter_(prompter), outer_(std::exchange(prompter.about_, std::move(subject)))
{
}

Prompter::About::~About()
{
    prompter_.about_ = std::move(outer_);
}

void QtPrompter::message(const QString& text)
{
    showBox(QMessageBox::NoIcon, text, about(), closeRequest_, window_);
}

void QtPrompter::error(const QString& text)
{
    const QString subject = about().isEmpty() ? QString() : about() + QStringLiteral(" – chyba");
    showBox(QMessageBox::Critical, text, subject, closeRequest_, window_);
}

void QtPrompter::beep()
{
    QApplication::beep();
}

QString programTitleFrom(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty())
        return {};
    return name.left(1) + name.mid(1).toLower();
}

QString programTitle()
{
    return programTitleFrom(QCoreApplication::applicationFilePath());
}
