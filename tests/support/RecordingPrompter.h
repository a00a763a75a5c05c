// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Prompter.h"

#include <QString>
#include <QStringList>

#include <functional>

// Records every box and beep instead of showing it; onMessage runs while the
// "box" is open, as a user's action would.
class RecordingPrompter final : public Prompter {
public:
    void message(const QString& text) override
    {
        messages << text;
        abouts << about();
        if (onMessage)
            onMessage(text);
    }
    void error(const QString& text) override
    {
        errors << text;
        abouts << about();
    }
    void beep() override { ++beeps; }

    QStringList messages;
    QStringList errors;
    QStringList abouts;  // what each box, message or error, was about, in the order shown
    int beeps = 0;
    std::function<void(const QString&)> onMessage;
};
