// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The window at the scale it chose on one screen, as the program starts it:
// the screen's facts read, the scale fitted, then Qt started. One screen per
// run (Qt reads its scale once), given on the command line by CTest's table:
//   test_window_scale PLATFORM WIDTHxHEIGHT XFT_DPI PANEL EXPECTED_SCALE
// On xcb (under run_under_xvfb with openbox) the test sets Xft.dpi on its
// server and puts a dock of PANEL pixels at the bottom; on offscreen the
// screen is a configuration file of that size and logical DPI.

#include "ui/WindowScale.h"
#include "maze/RandomSource.h"
#include "ui/ScreenScale.h"
#include "ui/Unit1.h"
#include "ui/WindowPlace.h"

#include "toolkit/ImageControl.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Row {
    QString platform;
    QSize screen;
    int dpi = 0;
    int panel = 0;
    double expected = 1;
};
Row row;
xcb_connection_t* x11 = nullptr;  // the test's own connection, which holds the dock

std::string described()
{
    return (row.platform + QStringLiteral(" %1 x %2, Xft.dpi %3, panel %4")
                               .arg(row.screen.width())
                               .arg(row.screen.height())
                               .arg(row.dpi)
                               .arg(row.panel))
        .toStdString();
}

xcb_atom_t atom(const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x11, xcb_intern_atom(x11, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void setCardinals(xcb_window_t w, const char* name, std::initializer_list<std::uint32_t> values)
{
    const std::vector<std::uint32_t> v(values);
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, w, atom(name), XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(v.size()), v.data());
}

// A panel of the given height along the screen's bottom, as a desktop's panel
// tells the window manager: a dock window with _NET_WM_STRUT_PARTIAL.
void putDock(const xcb_screen_t* screen, int height)
{
    const xcb_window_t dock = xcb_generate_id(x11);
    const int width = screen->width_in_pixels;
    const int top = screen->height_in_pixels - height;
    xcb_create_window(x11, XCB_COPY_FROM_PARENT, dock, screen->root, 0, static_cast<std::int16_t>(top),
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dockType = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(x11, XCB_PROP_MODE_REPLACE, dock, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dockType);
    const auto h = static_cast<std::uint32_t>(height);
    const auto right = static_cast<std::uint32_t>(width - 1);
    setCardinals(dock, "_NET_WM_STRUT_PARTIAL", {0, 0, 0, h, 0, 0, 0, 0, 0, 0, 0, right});
    setCardinals(dock, "_NET_WM_STRUT", {0, 0, 0, h});
    xcb_map_window(x11, dock);
    xcb_flush(x11);
}

// The X side: Xft.dpi and the dock on the test's server, until the window
// manager's work area leaves the panel out; then the screen as the program reads it.
std::optional<DesktopScreen> x11Screen()
{
    x11 = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x11) != 0)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11)).data;
    if (row.dpi > 0) {
        const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(row.dpi) + '\n';
        xcb_change_property(x11, XCB_PROP_MODE_REPLACE, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(resources.size()), resources.constData());
    }
    if (row.panel > 0)
        putDock(screen, row.panel);
    xcb_flush(x11);
    std::optional<DesktopScreen> read;
    for (int tries = 0; tries < 100; ++tries) {
        read = readDesktopScreen(x11);
        if (read && read->workArea.height() == row.screen.height() - row.panel && read->xftDpi == row.dpi)
            break;
        QTest::qSleep(50);
    }
    return read;
}

// The offscreen side: a screen of that size and logical DPI, as Qt's offscreen platform takes it.
std::optional<DesktopScreen> offscreenScreen(const QString& folder)
{
    const QString config = folder + QStringLiteral("/screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    const int dpi = row.dpi > 0 ? row.dpi : 96;
    file.write(
        QStringLiteral("{\"screens\": [{\"name\": \"scaled\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                       "\"logicalDpi\": %3, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
            .arg(row.screen.width())
            .arg(row.screen.height())
            .arg(dpi)
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    const QRect whole(QPoint(0, 0), row.screen);
    return DesktopScreen{.monitor = whole, .name = QStringLiteral("scaled"), .workArea = whole, .xftDpi = row.dpi};
}

// The top-level window the window manager put around the given one, in device pixels of the root.
QRect x11Frame(xcb_window_t w)
{
    for (;;) {
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(x11, xcb_query_tree(x11, w), nullptr), &std::free);
        if (!tree || tree->parent == tree->root)
            break;
        w = tree->parent;
    }
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(x11, xcb_get_geometry(x11, w), nullptr), &std::free);
    if (!g)
        return {};
    const int border = 2 * g->border_width;
    return {g->x, g->y, g->width + border, g->height + border};
}

// Whether the window manager has put its frame around the window.
bool reparented(xcb_window_t w)
{
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(x11, xcb_query_tree(x11, w), nullptr), &std::free);
    return tree && tree->parent != tree->root;
}

class ScaledScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.random = &random;
        form = std::make_unique<TForm1>(env);
        form->show();
        // The frame is fitted to the designed outer size once the window manager's frame is known.
        // On X11 the frame the window manager drew, in device pixels: the designed
        // outer size, or a little less where the frame's margins, rounded up to
        // logical pixels, take more than they are (never more, which could leave the screen).
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (x11 == nullptr)
                    return form->frameGeometry().size() == DesignedOuterSize;
                const auto window = static_cast<xcb_window_t>(form->winId());
                if (!reparented(window))
                    return false;  // not framed yet: the client alone has the designed size
                const QSize device = x11Frame(window).size();
                const QSize outer = deviceOuter();
                const int slack = 2 * static_cast<int>(std::ceil(scale()));
                return device.width() <= outer.width() && device.width() >= outer.width() - slack &&
                       device.height() <= outer.height() && device.height() >= outer.height() - slack;
            },
            8000))
            << described() << ": the frame " << x11Frame(static_cast<xcb_window_t>(form->winId())).width() << " x "
            << x11Frame(static_cast<xcb_window_t>(form->winId())).height() << ", Qt's client " << form->width() << " x "
            << form->height() << ", " << (frameExtents(*form) ? "extents known" : "no extents");
        QTest::qWait(200);
    }

    // The window's own ratio: a widget's is rounded to 1/65536.
    double scale() const { return form->windowHandle()->devicePixelRatio(); }
    QSize deviceOuter() const
    {
        return {qRound(DesignedOuterSize.width() * scale()), qRound(DesignedOuterSize.height() * scale())};
    }

    MtRandom random{42};
    TForm1Env env;
    std::unique_ptr<TForm1> form;
};

TEST_F(ScaledScreen, RunsAtTheFittedScaleWithTheWholeFrameInTheAvailableArea)
{
    EXPECT_DOUBLE_EQ(scale(), row.expected) << described() << " on the screen " << form->screen()->name().toStdString();
    // The work area as the X server holds it (the offscreen screen has none), in device pixels.
    const std::optional<DesktopScreen> server = readDesktopScreen(x11);
    const QRect availableDevice =
        server ? server->workArea.intersected(server->monitor) : QRect(QPoint(0, 0), row.screen);
    EXPECT_EQ(availableDevice.height(), row.screen.height() - row.panel) << described();
    const QRect available = form->screen()->availableGeometry();
    const QRect logical = form->frameGeometry();
    const QRect frame = x11 != nullptr
                            ? x11Frame(static_cast<xcb_window_t>(form->winId()))
                            : QRect(QPoint(qRound(logical.x() * scale()), qRound(logical.y() * scale())),
                                    QSize(qRound(logical.width() * scale()), qRound(logical.height() * scale())));
    EXPECT_TRUE(availableDevice.contains(frame))
        << described() << ": frame " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
        << frame.y() << "; Qt's frame " << logical.width() << " x " << logical.height() << " at " << logical.x() << ", "
        << logical.y() << ", client " << form->width() << " x " << form->height();
    // Where it fits, at the designed place.
    if (available.contains(QRect(DesignedOuterPlace, DesignedOuterSize))) {
        EXPECT_EQ(logical.topLeft(), DesignedOuterPlace) << described();
    }
    // The stop button's place and the maze's bottom-right corner are inside the frame's client area.
    const QRect client(form->mapToGlobal(QPoint(0, 0)), form->size());
    EXPECT_TRUE(client.contains(QRect(form->mapToGlobal(QPoint(15, 615)), QSize(181, 25)))) << described();
    EXPECT_TRUE(client.contains(QRect(form->mapToGlobal(QPoint(210, 5)), QSize(651, 641)))) << described();
}

// Black runs across the lines of a seeded maze on the screen, each way.
TEST_F(ScaledScreen, TheMazesLinesHaveOneDeviceWidthAndTheSurfaceEndsOnWholePixels)
{
    if (std::abs(scale() - std::round(scale())) < 1e-9)
        GTEST_SKIP() << "a whole-number scale: the design's pixels, each scale x scale";
    if (x11 == nullptr)
        GTEST_SKIP() << "a screenshot is the X server's";
    if (row.panel > 0)
        GTEST_SKIP() << "the lines are measured on the screens without a panel";
    form->btnVytvor->click();
    form->btnKresli->click();
    form->Image1->repaintNow();
    QTest::qWait(200);
    // A little more than the control, and within it what the control painted:
    // the surface is white at its edges, the window around it grey.
    // Once the server shows it all: two screenshots alike.
    const auto grab = [&] { return form->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32); };
    QImage screen = grab();
    for (int tries = 0; tries < 10; ++tries) {
        QTest::qWait(150);
        QImage again = grab();
        if (again == screen)
            break;
        screen = again;
    }
    // The client's corner on the root window, as the server has it, and the control's place in it.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> client(
        xcb_translate_coordinates_reply(
            x11,
            xcb_translate_coordinates(x11, static_cast<xcb_window_t>(form->winId()),
                                      xcb_setup_roots_iterator(xcb_get_setup(x11)).data->root, 0, 0),
            nullptr),
        &std::free);
    ASSERT_TRUE(client);
    const QPoint inWindow = form->Image1->mapTo(form.get(), QPoint(0, 0));
    const QRect near(client->dst_x + static_cast<int>(inWindow.x() * scale()) - 4,
                     client->dst_y + static_cast<int>(inWindow.y() * scale()) - 4, static_cast<int>(651 * scale()) + 8,
                     static_cast<int>(641 * scale()) + 8);
    const QImage around = screen.copy(near);
    ASSERT_FALSE(around.isNull());
    const QRgb background = around.pixel(0, around.height() / 2);
    QRect painted;
    for (int y = 0; y < around.height(); ++y)
        for (int x = 0; x < around.width(); ++x)
            if (around.pixel(x, y) != background)
                painted |= QRect(x, y, 1, 1);
    // As wide and high as Qt's clip of the control: from the device pixel
    // nearest its corner to the one nearest its far end, no row or column
    // left to the window's grey or of another colour.
    const QPointF start = QPointF(inWindow) * scale();
    const QPointF end = QPointF(inWindow + QPoint(651, 641)) * scale();
    EXPECT_EQ(painted.width(), qRound(end.x()) - qRound(start.x())) << described();
    EXPECT_EQ(painted.height(), qRound(end.y()) - qRound(start.y())) << described();
    const QImage image = around.copy(painted);
    const auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    std::map<int, int> across;  // run length: how many
    const auto count = [&](int length, int along, bool rows) {
        for (int a = 0; a < along; ++a) {
            int run = 0;
            for (int b = 0; b <= length; ++b) {
                if (b < length && (rows ? black(b, a) : black(a, b))) {
                    ++run;
                } else if (run > 0) {
                    // Lines seen across; the arms of the other direction's lines are 5 pixels or more.
                    if (run < 5)
                        ++across[run];
                    run = 0;
                }
            }
        }
    };
    count(image.width(), image.height(), true);
    count(image.height(), image.width(), false);
    ASSERT_FALSE(across.empty()) << described();
    EXPECT_EQ(across.size(), 1u) << described() << ": " << across.begin()->first << "-pixel runs and others";
    EXPECT_EQ(across.begin()->first, 1) << described();
    // Only the maze's colours: nothing blended.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255) || p == qRgb(255, 0, 0))
                << described() << ": " << std::hex << p << " at " << std::dec << x << ", " << y;
        }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PLATFORM WIDTHxHEIGHT XFT_DPI PANEL EXPECTED_SCALE\n", argv[0]);
        return 2;
    }
    const QStringList size = QString::fromLocal8Bit(argv[2]).split(u'x');
    row = {.platform = QString::fromLocal8Bit(argv[1]),
           .screen = QSize(size.value(0).toInt(), size.value(1).toInt()),
           .dpi = std::atoi(argv[3]),
           .panel = std::atoi(argv[4]),
           .expected = std::atof(argv[5])};
    const QTemporaryDir folder;
    const std::optional<DesktopScreen> screen = row.platform == u"xcb" ? x11Screen() : offscreenScreen(folder.path());
    if (!screen) {
        std::fprintf(stderr, "no screen for %s\n", described().c_str());
        return 1;
    }
    fitScaleToScreen(*screen);
    QApplication app(argc, argv);
    const int status = RUN_ALL_TESTS();
    if (x11 != nullptr)
        xcb_disconnect(x11);
    return status;
}
