// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The log's scroll bar draws itself its own way (in bands of rows, only the
// parts that changed); whatever its state, it must show what Qt's own scroll
// bar shows.
#include "toolkit/ThumbScrollBar.h"
#include "support/Pixels.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

namespace {

struct BarCase {
    const char* name;
    int height;
    int maximum;
    int pageStep;
    int value;
    bool enabled;
};

// A bar as the log holds it: the vertical bar of a scroll area.
QScrollBar* inArea(QWidget& window, QScrollBar* bar, const BarCase& c, int left)
{
    auto* area = new QAbstractScrollArea(&window);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBar(bar);
    area->setGeometry(left, 0, 60, c.height);
    return bar;
}

void setUp(QScrollBar& bar, const BarCase& c)
{
    bar.setRange(0, c.maximum);
    bar.setPageStep(c.pageStep);
    bar.setValue(c.value);
    bar.setEnabled(c.enabled);
}

// The bar under test and Qt's own beside it in one window, set up alike.
struct BarPair {
    QWidget window;
    QScrollBar* thumb;
    QScrollBar* plain;

    BarPair(const BarCase& c, int windowHeight)
    {
        // Away from the pointer: a bar under it shows its hovered part.
        QCursor::setPos(0, 0);
        window.setGeometry(300, 300, 130, windowHeight);
        thumb = inArea(window, new ThumbScrollBar(Qt::Vertical), c, 0);
        plain = inArea(window, new QScrollBar(Qt::Vertical), c, 70);
        setUp(*thumb, c);
        setUp(*plain, c);
        window.show();
    }
    // Does the same to both bars and lets the window repaint.
    template <typename Change>
    void change(Change&& change)
    {
        change(*thumb);
        change(*plain);
        QApplication::processEvents();
    }
    QImage part(const QImage& image, const QScrollBar* bar) const
    {
        return image.copy(QRect(bar->mapTo(&window, QPoint()), bar->size()));
    }
    // Where the two bars show different pixels in `shown`, a grab of the window.
    QRect differing(const QImage& shown) const { return px::differingPart(part(shown, thumb), part(shown, plain)); }
};

TEST(ThumbScrollBar, ShowsWhatQtsOwnBarShows)
{
    const BarCase cases[] = {
        {"empty range", 140, 0, 10, 0, true},
        {"thumb at the end", 140, 8, 17, 8, true},
        {"thumb at the start", 140, 8, 17, 0, true},
        {"thumb in the middle of a tall bar", 400, 300, 17, 150, true},
        {"small thumb across a band's edge", 300, 2000, 10, 640, true},
        {"bar shorter than a band", 50, 8, 17, 4, true},
        {"height not a multiple of a band", 201, 30, 17, 29, true},
        {"disabled", 140, 8, 17, 8, false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarPair bars(c, c.height);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bars.window));
        EXPECT_EQ(bars.differing(bars.window.grab().toImage()), QRect());
        // And again once the thumb has moved, and once it is back where a bar was drawn before.
        for (const int value : {c.maximum / 2, c.value}) {
            bars.change([value](QScrollBar& bar) { bar.setValue(value); });
            EXPECT_EQ(bars.differing(bars.window.grab().toImage()), QRect()) << "value " << value;
        }
    }
}

// A bar drawn once and shown again must not come back in an old look when
// something other than its thumb has changed.
TEST(ThumbScrollBar, ShowsANewLookWithTheThumbInPlace)
{
    struct LookChange {
        const char* name;
        void (*change)(QScrollBar&);
    };
    const LookChange changes[] = {
        {"palette",
         [](QScrollBar& bar) {
             QPalette palette = bar.palette();
             palette.setColor(QPalette::Button, Qt::darkGreen);
             palette.setColor(QPalette::Window, Qt::yellow);
             bar.setPalette(palette);
         }},
        {"disabled", [](QScrollBar& bar) { bar.setEnabled(false); }},
        {"taller", [](QScrollBar& bar) { bar.parentWidget()->parentWidget()->resize(60, 200); }},
        {"wider range", [](QScrollBar& bar) { bar.setMaximum(80); }},
        {"larger page", [](QScrollBar& bar) { bar.setPageStep(40); }},
    };
    const BarCase c{"log of 20 lines", 140, 10, 10, 4, true};
    for (const LookChange& look : changes) {
        SCOPED_TRACE(look.name);
        BarPair bars(c, 200);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bars.window));
        const QImage before = bars.window.grab().toImage();
        bars.change(look.change);
        const QImage after = bars.window.grab().toImage();
        // The change shows on Qt's bar, so a stale look would differ from it.
        EXPECT_NE(px::differingPart(bars.part(before, bars.plain), bars.part(after, bars.plain)), QRect());
        EXPECT_EQ(bars.differing(after), QRect());
    }
}

}  // namespace
