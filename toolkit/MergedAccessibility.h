// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QAccessibleEvent;
class QPlainTextEdit;
class QScrollBar;

// While it is on, the accessibility events of one text (text changes, caret,
// selection) and of its scroll bar (value) reach the screen reader merged:
// at most one of each kind per interval, telling the change since the last
// one, and one when it is switched off, so that what the screen reader holds
// is then exact. A search changes the log at every step; one event per change
// would flood the accessibility bus and the screen reader with it. Every other
// event passes at once. On and off nest; only the outermost pair counts.
class MergedAccessibility : public QObject {
public:
    static constexpr std::chrono::milliseconds Interval{250};

    MergedAccessibility(QPlainTextEdit& text, QScrollBar& bar);
    ~MergedAccessibility() override;
    MergedAccessibility(const MergedAccessibility&) = delete;
    MergedAccessibility& operator=(const MergedAccessibility&) = delete;

    void on();
    void off();

    // Merges while it lives.
    class Scope {
    public:
        explicit Scope(MergedAccessibility& merged) : merged_(merged) { merged_.on(); }
        ~Scope() { merged_.off(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MergedAccessibility& merged_;
    };

private:
    static void handle(QAccessibleEvent* event);
    static void pass(QAccessibleEvent* event);
    bool take(QAccessibleEvent* event);
    void hold();
    void flush();
    void remember();

    QPointer<QPlainTextEdit> text_;
    QPointer<QScrollBar> bar_;
    int depth_ = 0;
    QTimer timer_;
    QElapsedTimer sinceFlush_;
    bool held_ = false;
    bool caretHeld_ = false;
    bool selectionHeld_ = false;
    QString saidText_;
    int saidCaret_ = 0;
    int saidValue_ = 0;
};
