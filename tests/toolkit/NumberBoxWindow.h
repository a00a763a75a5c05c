// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/QtPrinting.h"
#include "support/RecordingPrompter.h"
#include "toolkit/NumberBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// A box's limits and its text, to name a row of a case table: 1..10 "5".
inline std::string limitsAndText(std::int32_t min, std::int32_t max, const QString& text)
{
    return std::to_string(min) + ".." + std::to_string(max) + " " + ::testing::PrintToString(text);
}

// The number box tests' fixture: a shown, active window under the Slovak
// locale, holding the boxes under test and a plain edit that can take the
// focus from them, so that focus moves as on a desktop.
class NumberBoxWindow : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        openWindow();
    }

    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // A new window in place of the last one.
    void openWindow()
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        other = new QLineEdit(window.get());
        other->setGeometry(100, 10, 50, 22);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A box in the window with the recording prompter; `changes` counts its changed signals from here on.
    NumberBox* box(std::int32_t min, std::int32_t max, const QString& text, bool editorEnabled = true)
    {
        auto* b = new NumberBox(
            min, max, min, editorEnabled ? NumberBox::Editor::Enabled : NumberBox::Editor::ArrowsOnly, window.get());
        b->setGeometry(10, 10, 51, 22);
        b->setText(text);
        b->setPrompter(&prompter);
        b->show();
        QObject::connect(b, &NumberBox::changed, [this] { ++changes; });
        changes = 0;
        return b;
    }

    RecordingPrompter prompter;
    int changes = 0;
    // Last, so that the boxes go before the prompter and the count they use.
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
};
