/*
 * Builds the window on a new grid and checks, before any click, its title, its dimension of 10 and
 * that the draw button is disabled.
 */
#include "support/RecordingPrompter.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(StartState, Caption)
{
    TBludisko grid;
    bool f = false, s = false;
    RecordingPrompter prompter;
    TForm1 form({&grid, &f, &s, &prompter, nullptr, {}});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bludisko - nastavenia"));
    EXPECT_EQ(form.dimension(), 10);
    EXPECT_FALSE(form.btnKresli->isEnabled());
}

} // namespace
