// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Every box a command shows is about that command: a screen reader hears the
// command's name as the box's title.

#include "SearchHarness.h"

#include <functional>

namespace {

using BoxAbout = SearchWindow;

TEST_F(BoxAbout, EachBoxIsAboutTheCommandThatShowsIt)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList texts;  // the boxes shown, messages and errors alike
        QStringList abouts;
    };
    const Case cases[] = {
        {"a build with a wall count that is not an integer",
         [this] {
             form->Edit1->setText(QStringLiteral("abc"));
             click(form->btnVytvor);
         },
         {QStringLiteral("'abc' is not a valid integer value.")},
         {QStringLiteral("Vytvor bludisko")}},
        {"a path search that finds the monster",
         [this] {
             openMaze(5, {3, 1}, {1, 1});
             click(form->btnHladaj1);
         },
         {QStringLiteral("Mám")},
         {QStringLiteral("Hľadaj len cestu")}},
        {"a numbered search that cannot reach the monster",
         [this] {
             maze(ThreeCellCorridor, {5, 5}, {1, 1});
             click(form->btnHladaj2);
         },
         {QStringLiteral("Netvor sa neda najst")},
         {QStringLiteral("Hľadaj a čísluj")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.messages.clear();
        prompter.errors.clear();
        prompter.abouts.clear();
        c.act();
        EXPECT_EQ(prompter.messages + prompter.errors, c.texts);
        EXPECT_EQ(prompter.abouts, c.abouts);
        EXPECT_EQ(prompter.about(), QString()) << "no command runs now";
    }
}

}  // namespace
