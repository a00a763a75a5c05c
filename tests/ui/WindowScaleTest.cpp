// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/WindowScale.h"
#include "ui/WindowPlace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the table below: a monitor, its work area and the desktop's scale go in, the window's
// scale comes out. Rows are filled by position, so the order of the fields matters.
struct ScaleCase {
    const char* screen = nullptr;
    QRect monitor;   // device pixels
    QRect workArea;  // device pixels, the panels left out
    // The scale the desktop asks for; the window keeps it only if its whole frame then fits.
    double desktop = 1;
    double scale = 1;  // what the window runs at
};

// The frame is 883 x 683 at scale 1. On 1366 x 768 a scale of 1.1 needs about 971 x 751 and fits,
// while 1.25 needs about 1104 x 854, too high, so the result drops to 1. On 2560 x 1440 a scale of
// 2.5 needs 1708 rows, and 2 needs 1366 and fits.
const ScaleCase scaleCases[] = {
    // The whole window fits at the desktop's scale: kept, fractional or not.
    {"1920 x 1080 at 1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1, 1},
    {"1920 x 1080 at 1.25", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.25, 1.25},
    {"1920 x 1080 at 1.5", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.5, 1.5},
    {"1920 x 1080 at 1.5, a 32 px panel", {0, 0, 1920, 1080}, {0, 0, 1920, 1048}, 1.5, 1.5},
    {"1366 x 768 at 1", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1, 1},
    {"1366 x 768 at 1.1, just", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1.1, 1.1},
    {"2560 x 1440 at 2", {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, 2, 2},
    {"3840 x 2160 at 3", {0, 0, 3840, 2160}, {0, 0, 3840, 2160}, 3, 3},
    // It does not: the largest whole number that fits.
    {"1366 x 768 at 1.25", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1.25, 1},
    {"1366 x 768 at 1.5", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1.5, 1},
    {"1366 x 768 at 2", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 2, 1},
    {"1920 x 1080 at 2", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 2, 1},
    {"1920 x 1080 at 2, a 32 px panel", {0, 0, 1920, 1080}, {0, 0, 1920, 1048}, 2, 1},
    {"1920 x 1080 at 1.75, a 32 px panel", {0, 0, 1920, 1080}, {0, 0, 1920, 1048}, 1.75, 1},
    {"2560 x 1440 at 2.5", {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, 2.5, 2},
    {"3840 x 2160 at 3, a 120 px panel", {0, 0, 3840, 2160}, {0, 0, 3840, 2040}, 3, 2},
    {"1920 x 1200 at 2, the work area just too low", {0, 0, 1920, 1200}, {0, 35, 1920, 1165}, 2, 1},
    {"2048 x 1366 at 2, just", {0, 0, 2048, 1366}, {0, 0, 2048, 1366}, 2, 2},
    // The work area counts on the window's monitor alone.
    {"the right of two 1920 x 1080 monitors at 2", {1920, 0, 1920, 1080}, {0, 0, 3840, 1080}, 2, 1},
    {"a work area missing the monitor: the monitor", {0, 0, 2560, 1440}, {4000, 0, 100, 100}, 2, 2},
    // Never below 1: smaller than the window at 1, or a desktop below 1.
    {"800 x 600 at 1", {0, 0, 800, 600}, {0, 0, 800, 600}, 1, 1},
    {"800 x 600 at 2", {0, 0, 800, 600}, {0, 0, 800, 600}, 2, 1},
    {"1920 x 1080 at 0.75", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 0.75, 1},
};

TEST(WindowScale, TheDesktopsScaleWhereTheWindowFitsElseTheLargestWholeNumberNeverBelowOne)
{
    for (const ScaleCase& c : scaleCases) {
        const double scale = windowScale(c.monitor, c.workArea, c.desktop, DesignedOuterSize);
        // A work area that misses the monitor gives an empty intersection; the whole monitor then
        // counts, as in the row with the area at x 4000.
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.screen;
        // At that scale the whole frame lies inside the monitor's part of the work area, or nothing fits.
        const QRect area = c.workArea.intersected(c.monitor).isEmpty() ? c.monitor : c.workArea.intersected(c.monitor);
        // Rounded up, because a partly covered device pixel still needs room: at 1.5 the frame
        // takes 1325 x 1025 pixels, not 1324 x 1024.
        const QSize device(static_cast<int>(std::ceil(DesignedOuterSize.width() * scale)),
                           static_cast<int>(std::ceil(DesignedOuterSize.height() * scale)));
        // If the frame does not fit even at scale 1, no permitted scale can make it fit, and the
        // lower limit of 1 is the only right answer.
        if (DesignedOuterSize.width() <= area.width() && DesignedOuterSize.height() <= area.height()) {
            EXPECT_LE(device.width(), area.width()) << c.screen;
            EXPECT_LE(device.height(), area.height()) << c.screen;
        } else {
            EXPECT_EQ(scale, 1) << c.screen;
        }
    }
}

// One row for desktopScale(): the settings it is given and the factor expected from them, with a
// label for failure messages.
struct DesktopCase {
    const char* settings = nullptr;
    DesktopScaleSettings given;
    double scale = 1;
};

// Builds the settings in one expression for the table. An xftDpi of 0 and an empty optional stand
// for a value that is not set, and an empty rounding for no policy.
DesktopScaleSettings settings(int xftDpi, std::optional<double> screen, std::optional<double> global,
                              const char* rounding)
{
    DesktopScaleSettings s;
    s.xftDpi = xftDpi;
    s.screenFactor = screen;
    s.globalFactor = global;
    s.rounding = QString::fromLatin1(rounding);
    return s;
}

// Xft.dpi counts relative to 96, so 144 gives 1.5, and a global factor of 1.5 multiplies that to
// 2.25. A screen factor replaces the one from Xft.dpi: 1.25 wins over 192 / 96 = 2. Preferring
// down takes 1.5 to 1 but still takes 1.75 to 2.
const DesktopCase desktopCases[] = {
    {"nothing set", settings(0, std::nullopt, std::nullopt, ""), 1},
    {"Xft.dpi 96", settings(96, std::nullopt, std::nullopt, ""), 1},
    {"Xft.dpi 120", settings(120, std::nullopt, std::nullopt, ""), 1.25},
    {"Xft.dpi 144", settings(144, std::nullopt, std::nullopt, ""), 1.5},
    {"Xft.dpi 192", settings(192, std::nullopt, std::nullopt, ""), 2},
    {"Xft.dpi 144 and QT_SCALE_FACTOR 1.5", settings(144, std::nullopt, 1.5, ""), 2.25},
    {"QT_SCALE_FACTOR 2 alone", settings(0, std::nullopt, 2, ""), 2},
    {"the screen's factor instead of Xft.dpi's", settings(192, 1.25, std::nullopt, ""), 1.25},
    {"a screen factor of 1, which Qt ignores", settings(192, 1, std::nullopt, ""), 2},
    {"Xft.dpi 120, rounded", settings(120, std::nullopt, std::nullopt, "Round"), 1},
    {"Xft.dpi 144, rounded", settings(144, std::nullopt, std::nullopt, "Round"), 2},
    {"Xft.dpi 144, up", settings(144, std::nullopt, std::nullopt, "Ceil"), 2},
    {"Xft.dpi 144, down", settings(144, std::nullopt, std::nullopt, "Floor"), 1},
    {"Xft.dpi 144, rounded preferring down", settings(144, std::nullopt, std::nullopt, "RoundPreferFloor"), 1},
    {"Xft.dpi 168, rounded preferring down", settings(168, std::nullopt, std::nullopt, "RoundPreferFloor"), 2},
    {"Xft.dpi 144, passed through", settings(144, std::nullopt, std::nullopt, "PassThrough"), 1.5},
};

TEST(WindowScale, TheDesktopsScaleIsWhatQtTakesFromXftDpiAndItsVariables)
{
    for (const DesktopCase& c : desktopCases)
        EXPECT_DOUBLE_EQ(desktopScale(c.given), c.scale) << c.settings;
}

// Qt multiplies the global factor by the screen's: the product must be the scale exactly, not nearly.
TEST(WindowScale, TheGlobalFactorTimesTheScreensIsTheScaleExactly)
{
    for (const int dpi : {96, 110, 120, 132, 144, 168, 192, 240, 288})
        for (const double scale : {1.0, 2.0, 3.0}) {
            // A factor such as 110 / 96 has no exact binary form, so a plain division followed by
            // this multiplication may miss the scale by a last bit. EXPECT_EQ allows no such
            // error, unlike EXPECT_DOUBLE_EQ.
            const double fromDpi = dpi / 96.0;
            EXPECT_EQ(globalFactorFor(scale, fromDpi) * fromDpi, scale) << "Xft.dpi " << dpi << ", scale " << scale;
        }
}

TEST(WindowScale, TheScreensFactorIsReadFromQtScreenScaleFactorsByNameOrAsTheFirst)
{
    // Looked up for the screen eDP-1. An entry without a name counts by position, so "2;1.5" gives
    // 2; a list that names only other screens, or a value that is not a number, gives none.
    const struct {
        const char* factors;
        double found;  // 0: none
    } cases[] = {{"", 0}, {"2", 2}, {"2;1.5", 2}, {"eDP-1=2;HDMI-1=1.5;", 2}, {"HDMI-1=1.5", 0}, {"eDP-1=x", 0}};
    // An empty optional becomes 0 so that one comparison covers both found and not found.
    for (const auto& c : cases)
        EXPECT_EQ(screenFactorOf(c.factors, QStringLiteral("eDP-1")).value_or(0), c.found) << c.factors;
}

}  // namespace
