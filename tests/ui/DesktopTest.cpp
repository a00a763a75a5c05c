// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The program among the desktop's windows: its icon and desktop file name, and
// message boxes that belong to the window.

#include "SearchHarness.h"
#include "WindowFixture.h"

#include "toolkit/MessageBox.h"
#include "ui/DesktopEntry.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// The icon theme's sizes, with the width of the maze's walls as each is drawn.
struct ThemeSize {
    int size;
    int wall;
};
constexpr ThemeSize ThemeSizes[] = {{16, 1}, {22, 1}, {24, 1}, {32, 2}, {48, 2}, {64, 2}, {128, 4}, {256, 8}};

bool isColour(QRgb pixel, QRgb colour)
{
    return qAlpha(pixel) == 255 && (pixel & 0xffffff) == (colour & 0xffffff);
}

// Whether the region holds a square of side x side pixels all of the colour.
bool solidSquare(const QImage& image, QRgb colour, int side, const QRect& region)
{
    for (int top = region.top(); top + side - 1 <= region.bottom(); ++top)
        for (int left = region.left(); left + side - 1 <= region.right(); ++left) {
            bool solid = true;
            for (int y = top; solid && y < top + side; ++y)
                for (int x = left; solid && x < left + side; ++x)
                    solid = isColour(image.pixel(x, y), colour);
            if (solid)
                return true;
        }
    return false;
}

// Whether some pixel of the one colour lies within `reach` pixels (across or
// along a diagonal) of a pixel of the other.
bool within(const QImage& image, QRgb one, QRgb other, int reach)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isColour(image.pixel(x, y), one))
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (image.valid(x + dx, y + dy) && isColour(image.pixel(x + dx, y + dy), other))
                        return true;
        }
    return false;
}

TEST(DesktopEntry, TheWindowCarriesTheProgramsIconAndDesktopFileName)
{
    useDesktopEntry();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.bludisko.bludisko"));
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull()) << "Qt's generic glyph";
    TForm1 form;
    EXPECT_EQ(form.windowIcon().cacheKey(), icon.cacheKey());
    // The maze, from the theme or built in: its red monster and the blue path that reaches it.
    const QImage small = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(within(small, qRgb(0, 0, 255), qRgb(255, 0, 0), 2)) << "no path up to a monster at 16 px";
}

// Every size is its own picture, not a scaled copy: the start disc, the path
// and the monster all there, and the path reaching the monster.
TEST(DesktopEntry, TheBuiltInIconHasEveryThemeSizeEachShowingTheWholeWalk)
{
    const QIcon icon = builtInIcon();
    QList<QSize> sizes;
    for (const ThemeSize& t : ThemeSizes)
        sizes << QSize(t.size, t.size);
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const auto& [s, wall] : ThemeSizes) {
        const QImage image = QImage(QStringLiteral(":/icons/%1.png").arg(s)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(s, s)) << s << " px";
        EXPECT_TRUE(within(image, qRgb(0, 0, 255), qRgb(255, 0, 0), 2)) << s << " px: the path stops short";
        // The discs: solid squares thicker than any wall, the start in the top-left
        // quarter, the monster in the bottom-right one.
        const int half = s / 2;
        EXPECT_TRUE(solidSquare(image, qRgb(0, 0, 0), wall + 1, QRect(0, 0, half, half))) << s << " px: no start disc";
        EXPECT_TRUE(solidSquare(image, qRgb(255, 0, 0), wall + 1, QRect(half, half, half, half)))
            << s << " px: no monster";
    }
}

// Runs whileOpen on every modal box while it is up, then closes it.
class EveryBox {
public:
    explicit EveryBox(std::function<void(QWidget&)> whileOpen) : whileOpen_(std::move(whileOpen))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            ++seen;
            whileOpen_(*modal);
            modal->close();
        });
        poll_.start(10);
    }

    int seen = 0;

private:
    std::function<void(QWidget&)> whileOpen_;
    QTimer poll_;
};

using BoxesOfTheWindow = SearchWindow;

TEST_F(BoxesOfTheWindow, EveryBoxIsAChildOfTheWindowAndTransientForIt)
{
    struct BoxCase {
        const char* name;
        std::function<void()> open;
        QString text;
    };
    const BoxCase cases[] = {
        {"the error box",
         [this] {
             typeInto(form->Edit1, QStringLiteral("12x"));
             click(form->btnVytvor);
         },
         QStringLiteral("'12x' is not a valid integer value.")},
        {"the path search's find",
         [this] {
             openMaze(5, {2, 1}, {1, 1});
             click(form->btnHladaj1);
         },
         QStringLiteral("Mám")},
        {"the numbered search's outcome",
         [this] {
             openMaze(5, {2, 1}, {1, 1});
             click(form->btnHladaj2);
         },
         QStringLiteral("mam")},
    };
    for (const BoxCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(open({.realBoxes = true}));
        QStringList texts;
        EveryBox boxes([&](QWidget& box) {
            const auto* shown = qobject_cast<MessageBox*>(&box);
            ASSERT_NE(shown, nullptr) << c.name;
            texts << shown->message();
            EXPECT_EQ(box.parentWidget(), form.get()) << c.name;
            EXPECT_TRUE(box.isWindow()) << c.name;
            ASSERT_NE(box.windowHandle(), nullptr) << c.name;
            EXPECT_EQ(box.windowHandle()->transientParent(), form->windowHandle()) << c.name;
        });
        c.open();
        EXPECT_TRUE(texts.contains(c.text)) << c.name << ": " << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace
