// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/ShownText.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <set>

class QLabel;

// The program's modal box: a text, one OK button showing its text alone, the
// program's title, the error icon or none; its frame centred on the screen
// (the one that holds its parent window, if it has one) and inside that
// screen's available area, however long the text. The label
// shows what fits of the text (ShownText); copying the selection, or the
// whole box when nothing is selected, and a screen reader get the text itself.
// Keys held down since before the box opened do not repeat into it.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    // With a parent window the box is its child: transient for it on X11, a
    // parented top-level on Wayland.
    MessageBox(Icon icon, const QString& text, QWidget* parent = nullptr);
    ~MessageBox() override;

    const QString& message() const { return message_; }
    const ShownText& shown() const { return *shown_; }
    // The part of the message that the label's selection stands for; the
    // whole message when nothing is selected.
    QString selectedMessage() const;

    // The widest line and the most lines the label may take on this screen.
    static int lineWidth(const QMessageBox& box);
    static int maxLines(const QMessageBox& box);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copy(QClipboard::Mode mode);
    void selectAll();
    void showMenu(const QPoint& at);

    QString message_;
    std::unique_ptr<ShownText> shown_;
    QLabel* label_ = nullptr;
    std::set<int> pressedHere_;  // keys pressed afresh since the box opened
    QTimer selectionChanged_;    // after the label has put what it shows into the X11 primary selection
};
