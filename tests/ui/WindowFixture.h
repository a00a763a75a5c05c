// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/RecordingPrompter.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A window with its own grid, flags and recorded boxes, shown and active so
// that focus moves as it would on a desktop.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(TForm1Env{&grid, &najdeny, &zastaveny, &prompter, nullptr,
                                                  [this] { ++quits; }});
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Replaces the text of a box or edit as a user would: select all, type.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    int quits = 0;
    std::unique_ptr<TForm1> form;
};
