// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/Pixels.h"

#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using px::Black;
using px::Blue;
using px::Green;
using px::Red;
using px::White;

// Records the region of every paint event the control gets.
class PaintRecorder : public QObject {
public:
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// A shown green window with a 100 x 80 image control at (10, 20).
class ImageControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 150);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, Green);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        image = new ImageControl(window.get());
        image->setGeometry(10, 20, 100, 80);
        window->show();
        settle();
    }

    static void settle() { QApplication::processEvents(); }

    // The window's backing store, the pixels the screen gets.
    const QImage& store() const
    {
        QPaintDevice* device = window->backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), QInternal::Image);
        return *static_cast<QImage*>(device);
    }

    // What the screen shows of the control's area, one pixel per device pixel.
    QImage onScreen(QSize size = {}) const
    {
        const qreal ratio = store().devicePixelRatio();
        const QRect area(image->pos() * ratio, (size.isEmpty() ? image->size() : size) * ratio);
        return store().copy(area).convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<QWidget> window;
    ImageControl* image = nullptr;
};

TEST_F(ImageControlTest, DrawsNothingBeforeTheSurfaceExists)
{
    EXPECT_FALSE(image->hasCanvas());
    const QImage screen = onScreen();
    EXPECT_EQ(px::count(screen, Green), screen.width() * screen.height()) << "the window's background shows through";
    const QImage grabbed = window->grab().toImage().copy(image->geometry()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(px::count(grabbed, Green), 100 * 80);
}

TEST_F(ImageControlTest, CreatesAWhiteSurfaceOfItsSizeAndShowsItUnscaledAtItsTopLeft)
{
    Canvas& canvas = image->canvas();
    ASSERT_TRUE(image->hasCanvas());
    EXPECT_EQ(&image->canvas(), &canvas) << "one surface for the control's life";
    EXPECT_EQ(canvas.size(), QSize(100, 80));
    EXPECT_EQ(px::count(canvas.image(), White), 100 * 80);

    // Corner pixels and a one-pixel checker show where every surface pixel lands.
    const std::pair<QPoint, QColor> marks[] = {{{0, 0}, Red}, {{99, 0}, Blue}, {{0, 79}, Black}, {{99, 79}, Red}};
    for (const auto& [p, colour] : marks) {
        canvas.setBrushColor(colour);
        canvas.fillRect(p.x(), p.y(), p.x() + 1, p.y() + 1);
    }
    canvas.setBrushColor(Black);
    for (int y = 30; y < 40; ++y)
        for (int x = 40 + y % 2; x < 60; x += 2)
            canvas.fillRect(x, y, x + 1, y + 1);
    settle();
    EXPECT_EQ(onScreen(), canvas.image());
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.image());

    // A control grown later keeps its surface; beyond it the window shows
    // through, also when the window (and so its backing store) is resized.
    image->resize(120, 90);
    window->resize(210, 160);
    settle();
    EXPECT_EQ(canvas.size(), QSize(100, 80));
    const QImage screen = onScreen(QSize(120, 90));
    EXPECT_EQ(screen.copy(0, 0, 100, 80), canvas.image());
    EXPECT_EQ(px::count(screen, Green), 120 * 90 - 100 * 80);
}

// A window repaint skips an opaque child that nothing marked, so each canvas
// operation must mark what it changed.
TEST_F(ImageControlTest, EveryCanvasOperationMarksTheControlForTheWindowsRepaint)
{
    const std::pair<const char*, std::function<void(Canvas&)>> operations[] = {
        {"fillRect", [](Canvas& c) { c.fillRect(20, 20, 37, 37); }},
        {"rectangle", [](Canvas& c) { c.rectangle(20, 20, 49, 49); }},
        {"ellipse", [](Canvas& c) { c.ellipse(22, 22, 46, 46); }},
        {"lineTo",
         [](Canvas& c) {
             c.moveTo(60, 35);
             c.lineTo(20, 35);
         }},
        {"wideLineTo",
         [](Canvas& c) {
             c.setPenWidth(5);
             c.moveTo(65, 35);
             c.lineTo(35, 35);
         }},
        {"textOut", [](Canvas& c) { c.textOut(27, 27, QStringLiteral("57")); }},
    };
    Canvas& canvas = image->canvas();
    settle();
    for (const auto& [name, run] : operations) {
        SCOPED_TRACE(name);
        canvas.setPenWidth(1);
        canvas.setBrushColor(White);
        canvas.fillRect(0, 0, 100, 80);
        settle();
        canvas.setPenColor(Blue);
        canvas.setBrushColor(Red);
        canvas.setFontColor(White);
        run(canvas);
        ASSERT_NE(px::count(canvas.image(), White), 100 * 80);
        window->repaint();
        EXPECT_EQ(onScreen(), canvas.image());
    }
}

TEST_F(ImageControlTest, RepaintNowShowsTheSurfaceByPaintingOnlyWhatChanged)
{
    Canvas& canvas = image->canvas();
    settle();
    PaintRecorder recorder;
    image->installEventFilter(&recorder);

    canvas.setBrushColor(Blue);
    canvas.fillRect(35, 35, 52, 52);
    image->repaintNow();
    EXPECT_EQ(onScreen(), canvas.image()) << "on the screen before repaintNow returns";
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0], QRegion(35, 35, 17, 17));

    // The number goes on after the repaint: it shows with the next paint,
    // which again covers only the number.
    recorder.regions.clear();
    canvas.setFontColor(White);
    canvas.textOut(37, 37, QStringLiteral("7"));
    EXPECT_NE(onScreen(), canvas.image());
    settle();
    EXPECT_EQ(onScreen(), canvas.image());
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_TRUE(QRect(30, 30, 20, 25).contains(recorder.regions[0].boundingRect()))
        << recorder.regions[0].boundingRect().x() << "," << recorder.regions[0].boundingRect().y() << " "
        << recorder.regions[0].boundingRect().width() << "x" << recorder.regions[0].boundingRect().height();

    // Something hidden from our bookkeeping (a grab) still reaches the screen.
    canvas.setBrushColor(Red);
    canvas.fillRect(60, 10, 70, 20);
    (void)image->grab();
    image->repaintNow();
    EXPECT_EQ(onScreen(), canvas.image());
    image->removeEventFilter(&recorder);
}

TEST_F(ImageControlTest, TheSurfaceHasTheScreensPixelLayout)
{
    // Anything else would be converted on every paint. X11 backing stores are
    // ARGB32_Premultiplied, the same 0xffRRGGBB words, which Qt copies as they are.
    EXPECT_EQ(image->canvas().image().format(), QImage::Format_RGB32);
    const QImage::Format screen = store().format();
    EXPECT_TRUE(screen == QImage::Format_RGB32 || screen == QImage::Format_ARGB32_Premultiplied) << screen;
}

// QT_SCALE_FACTOR is read once, when the application starts, so the scaled
// case runs in a child process of this same test program.
TEST(ImageControlScaled, ShowsEachSurfacePixelAsACrispTwoByTwoBlock)
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("2")) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ImageControlScaled.ShowsEachSurfacePixelAsACrispTwoByTwoBlock")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
        return;
    }

    QWidget window;
    window.resize(120, 100);
    auto* image = new ImageControl(&window);
    image->setGeometry(10, 20, 60, 50);
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(image->devicePixelRatio(), 2);

    Canvas& canvas = image->canvas();
    canvas.setBrushColor(Black);
    for (int y = 0; y < 50; ++y)
        for (int x = y % 2; x < 60; x += 2)
            canvas.fillRect(x, y, x + 1, y + 1);
    canvas.setBrushColor(Red);
    canvas.ellipse(10, 10, 34, 34);
    canvas.setPenColor(Blue);
    canvas.setPenWidth(5);
    canvas.moveTo(5, 40);
    canvas.lineTo(55, 40);
    image->repaintNow();

    QPaintDevice* device = window.backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& store = *static_cast<QImage*>(device);
    const QImage screen = store.copy(QRect(image->pos() * 2, image->size() * 2)).convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grabbed.size(), QSize(120, 100));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb want = canvas.image().pixel(x, y);
            for (int k = 0; k < 4; ++k) {
                const int sx = 2 * x + k % 2, sy = 2 * y + k / 2;
                ASSERT_EQ(screen.pixel(sx, sy), want) << "screen at " << sx << "," << sy;
                ASSERT_EQ(grabbed.pixel(sx, sy), want) << "grab at " << sx << "," << sy;
            }
        }
}

}  // namespace
