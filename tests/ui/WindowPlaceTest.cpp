// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "ui/WindowPlace.h"

#include <QScreen>

#include <ostream>
#include <string>

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << p.x() << ", " << p.y();
}

namespace {

struct PlaceCase {
    const char* screen = nullptr;
    QRect available;   // in the screen's own pixels, panels and docks left out
    double scale = 1;  // QT_SCALE_FACTOR: the area in logical pixels is this much smaller
    QSize frame;       // logical pixels
    QPoint place;      // logical pixels
};

constexpr QSize Designed = DesignedOuterSize;

const PlaceCase placeCases[] = {
    // The whole frame fits at the designed place: it stays there.
    {"1600 x 1000", {0, 0, 1600, 1000}, 1, Designed, {444, 121}},
    {"1920 x 1080, a 40 px panel at the bottom", {0, 0, 1920, 1040}, 1, Designed, {444, 121}},
    {"just the frame's corner, 1327 x 804", {0, 0, 1327, 804}, 1, Designed, {444, 121}},
    // It does not: the least move that brings it inside.
    {"1366 x 768 laptop", {0, 0, 1366, 768}, 1, Designed, {444, 85}},
    {"1366 x 768, a 48 px panel at the bottom", {0, 0, 1366, 720}, 1, Designed, {444, 37}},
    {"1366 x 768, a 27 px panel at the top", {0, 27, 1366, 741}, 1, Designed, {444, 85}},
    {"1280 x 1024", {0, 0, 1280, 1024}, 1, Designed, {397, 121}},
    {"1024 x 768", {0, 0, 1024, 768}, 1, Designed, {141, 85}},
    {"1920 x 1080, a 500 px dock on the left", {500, 0, 1420, 1080}, 1, Designed, {500, 121}},
    {"a second 1280 x 1024 screen right of a 1920 px one", {1920, 0, 1280, 1024}, 1, Designed, {1920, 121}},
    // Longer than the area along an axis: that axis's near edge.
    {"800 x 600, smaller than the frame", {0, 0, 800, 600}, 1, Designed, {0, 0}},
    {"768 x 1366 portrait", {0, 0, 768, 1366}, 1, Designed, {0, 121}},
    {"1920 x 600", {0, 0, 1920, 600}, 1, Designed, {444, 0}},
    {"800 x 600 with a 30 px panel at the top", {0, 30, 800, 570}, 1, Designed, {0, 30}},
    {"a frame larger than a 1600 x 1000 screen", {0, 0, 1600, 1000}, 1, {2000, 1200}, {0, 0}},
    // At scale 1.5 the same rule in logical pixels, and inside in device pixels
    // too, where Qt rounds the place and the size each by itself.
    {"2400 x 1500 at 1.5", {0, 0, 2400, 1500}, 1.5, Designed, {444, 121}},
    {"3840 x 2160 at 1.5", {0, 0, 3840, 2160}, 1.5, Designed, {444, 121}},
    {"1920 x 1080 projector at 1.5", {0, 0, 1920, 1080}, 1.5, Designed, {396, 36}},
    {"1920 x 1080 at 1.5, a 60 px panel at the bottom", {0, 0, 1920, 1020}, 1.5, Designed, {396, 0}},
    {"1366 x 768 at 1.5, smaller than the frame in height", {0, 0, 1365, 768}, 1.5, Designed, {26, 0}},
    {"1200 x 900 at 1.5, smaller than the frame", {0, 0, 1200, 900}, 1.5, Designed, {0, 0}},
};

QRect logical(const QRect& r, double scale)
{
    return {qRound(r.x() / scale), qRound(r.y() / scale), qRound(r.width() / scale), qRound(r.height() / scale)};
}

TEST(WindowPlace, DesignedPlaceWhenTheFrameFitsElseTheLeastMoveInside)
{
    for (const PlaceCase& c : placeCases) {
        const QRect area = logical(c.available, c.scale);
        const QPoint place = windowPlace(area, c.frame, c.scale);
        EXPECT_EQ(place, c.place) << c.screen;
        // Wherever the frame fits into the area, it lies wholly inside it.
        if (c.frame.width() <= area.width() && c.frame.height() <= area.height()) {
            EXPECT_TRUE(area.contains(QRect(place, c.frame))) << c.screen;
        }
    }
}

// The window itself on the screen it is shown on, whatever that screen's size
// and scale (the test runs on several offscreen screens: tests/CMakeLists.txt).
using WindowOnScreen = WindowTest;

TEST_F(WindowOnScreen, StandsAtItsDesignedPlaceOrWhollyInsideTheScreen)
{
    const QRect area = form->screen()->availableGeometry();
    const std::string screen = std::to_string(area.width()) + " x " + std::to_string(area.height()) + " at " +
                               std::to_string(area.x()) + ", " + std::to_string(area.y());
    const QRect placed(windowPlace(area, DesignedOuterSize, form->screen()->devicePixelRatio()), DesignedOuterSize);
    // The frame, where the platform has one, is known only after the window is mapped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == placed; }, 2000)) << "on " << screen;
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.size(), DesignedOuterSize);
    if (area.contains(QRect(DesignedOuterPlace, DesignedOuterSize))) {
        EXPECT_EQ(frame.topLeft(), QPoint(444, 121)) << "on " << screen;
    }
    // Along each axis: inside the area, or from its near edge where the frame is longer.
    if (frame.width() <= area.width()) {
        EXPECT_TRUE(frame.left() >= area.left() && frame.right() <= area.right()) << "on " << screen;
    } else {
        EXPECT_EQ(frame.left(), area.left()) << "on " << screen;
    }
    if (frame.height() <= area.height()) {
        EXPECT_TRUE(frame.top() >= area.top() && frame.bottom() <= area.bottom()) << "on " << screen;
    } else {
        EXPECT_EQ(frame.top(), area.top()) << "on " << screen;
    }
}

}  // namespace
