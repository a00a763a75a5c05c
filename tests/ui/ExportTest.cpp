// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The exported picture against the window's maze image for the same settings,
// the worksheet's crop and scale, the PDF page, and the presets as the window
// takes them.

#include "cli/Export.h"
#include "SearchHarness.h"
#include "cli/Worksheet.h"
#include "maze/RandomSource.h"
#include "search/Trace.h"
#include "support/RecordingPrompter.h"
#include "toolkit/ImageControl.h"
#include "toolkit/NumberBox.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window built with the program's seeded generator, its boxes set by the presets.
struct SeededWindow {
    // The presets go in after the form is shown, and the slider is set to 0 after them, so a speed
    // in the options does not last here. Without a seed the generator starts from 1.
    explicit SeededWindow(const Options& options)
        : random(options.seed.value_or(1u)), form(std::make_unique<TForm1>(env()))
    {
        form->show();
        applyPresets(*form, options);
        form->TrackBar1->setValue(0);
    }
    // Gives the form plain pointers to this struct's own members, so the struct must stay in place
    // for as long as the form lives.
    TForm1Env env()
    {
        TForm1Env e;
        e.grid = &grid;
        e.najdeny = &najdeny;
        e.zastaveny = &zastaveny;
        e.prompter = &prompter;
        e.random = &random;
        return e;
    }
    // What the image control shows, as the screen gets it.
    QImage shown() const { return form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    MtRandom random;
    // Declared last: it is built once the members env() points to exist, and destroyed before
    // them.
    std::unique_ptr<TForm1> form;
};

// What a case leaves unset (nullopt, a null wall count) the export and the
// window each take from their own defaults, so a difference between them shows.
Options settings(std::uint32_t seed, std::optional<int> size, const char* walls, ExportSearch search,
                 std::optional<RiadokStlpec> start = std::nullopt)
{
    // The seed is set in each result, which lets the tests dereference options.seed unchecked.
    Options o;
    o.seed = seed;
    o.size = size;
    // A null pointer keeps the default wall count, while "0" asks for a maze with no walls added.
    if (walls != nullptr)
        o.walls = QString::fromUtf8(walls);
    o.search = search;
    o.start = start;
    return o;
}

// A seed whose maze of the window's defaults (10 x 10, 50 walls) has the monster within reach.
constexpr std::uint32_t SeedOfDefaults = 5;

struct ExportCase {
    const char* name;
    Options options;
};

// GoogleTest calls this to describe a failing parameter; the name says more than a dump of the
// struct's bytes.
void PrintTo(const ExportCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportAgainstWindow : public ::testing::TestWithParam<ExportCase> {};

// Runs the same settings twice, once by clicking through the window and once through runExport,
// and compares the raw surfaces before the cropped sheets. Unreachable cases must give a picture
// too, as pictured() is asserted for each case.
TEST_P(ExportAgainstWindow, PictureIsTheWindowsMazeImageCroppedWithAWhiteMargin)
{
    const Options& options = GetParam().options;
    SeededWindow window(options);
    // The order is that of a user: build, draw, then search. Nothing waits after the search click,
    // so the picture is taken as soon as that click returns.
    QTest::mouseClick(window.form->btnVytvor, Qt::LeftButton);
    QTest::mouseClick(window.form->btnKresli, Qt::LeftButton);
    if (options.search == ExportSearch::Path)
        QTest::mouseClick(window.form->btnHladaj1, Qt::LeftButton);
    else if (options.search == ExportSearch::Numbered)
        QTest::mouseClick(window.form->btnHladaj2, Qt::LeftButton);

    // A fresh generator from the same seed, so the export starts at the beginning of the sequence
    // however far the window has advanced its own.
    MtRandom random(*options.seed);
    const ExportRun run = runExport(options, random, nullptr);
    ASSERT_TRUE(run.end.pictured());
    EXPECT_EQ(run.surface, window.shown());

    // Taken from n() rather than from size, which is unset in the WindowDefaults case.
    const int n = options.n();
    const QImage sheet = worksheetPicture(run.surface, n);
    // The sheet is the maze's 30 * n - 1 pixels plus a margin of 10 on each side. For n = 12 that
    // is 359 + 20 = 379, with the maze on pixels 10 to 368.
    ASSERT_EQ(sheet.size(), QSize(30 * n + 19, 30 * n + 19));
    const QImage fromWindow = worksheetPicture(window.shown(), n);
    EXPECT_EQ(sheet, fromWindow);
    // Here i runs along an edge and m is the depth into the margin, so the four points walk the
    // top, left, bottom and right edges together. One i serves both directions because the sheet
    // is square.
    for (int i = 0; i < sheet.width(); ++i)
        for (int m = 0; m < 10; ++m)
            for (const QPoint p :
                 {QPoint(i, m), QPoint(m, i), QPoint(i, sheet.height() - 1 - m), QPoint(sheet.width() - 1 - m, i)})
                ASSERT_EQ(sheet.pixel(p), qRgb(255, 255, 255)) << "margin at " << p.x() << ", " << p.y();
    // The maze's corner is its first black pixel, right after the margin.
    EXPECT_EQ(sheet.pixel(10, 10), qRgb(0, 0, 0));
    // The opposite corner is the last pixel before the margin: 379 - 11 = 368 for n = 12.
    EXPECT_EQ(sheet.pixel(sheet.width() - 11, sheet.height() - 11), qRgb(0, 0, 0));

    // A bare maze has no outcome to compare. Otherwise the export's outcome must be the first
    // message the window showed, and the list is checked first because first() needs an element.
    if (options.search != ExportSearch::None) {
        ASSERT_FALSE(window.prompter.messages.isEmpty());
        EXPECT_EQ(run.outcome, window.prompter.messages.first());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ExportAgainstWindow,
    ::testing::Values(ExportCase{"BareMaze", settings(42, 12, "90", ExportSearch::None)},
                      ExportCase{"PathFound", settings(42, 12, "90", ExportSearch::Path)},
                      ExportCase{"NumberedFound", settings(42, 12, "90", ExportSearch::Numbered, {{3, 5}})},
                      ExportCase{"PathUnreachable", settings(1, 5, "30", ExportSearch::Path)},
                      ExportCase{"NumberedUnreachable", settings(1, 5, "30", ExportSearch::Numbered)},
                      ExportCase{"LargestMaze", settings(7, 20, "0", ExportSearch::Numbered, {{2, 20}})},
                      ExportCase{"WindowDefaults", settings(SeedOfDefaults, std::nullopt, nullptr, ExportSearch::Path)},
                      ExportCase{"DefaultsAtSize5", settings(SeedOfDefaults, 5, nullptr, ExportSearch::Numbered)}),
    [](const auto& info) { return std::string(info.param.name); });

// The window driven for E entries of a search, against the export at step E:
// the same picture, the newest entry's number included, which the window
// paints in that entry's delay.
struct StepCase {
    const char* name;
    Options options;
    // Has to be a number of entries the search really reaches; otherwise no picture is taken and
    // the test fails.
    std::int64_t steps;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportAtStep : public ::testing::TestWithParam<StepCase> {};

// Stops both sides at the same entry: the window by a callback that clicks the stop button, the
// export by its steps option. The case's steps go into a copy of the options, since the parameter
// is const.
TEST_P(ExportAtStep, PictureIsTheWindowsImageAfterAsManyEntries)
{
    Options options = GetParam().options;
    options.steps = GetParam().steps;
    SeededWindow window(options);
    QTest::mouseClick(window.form->btnVytvor, Qt::LeftButton);
    QTest::mouseClick(window.form->btnKresli, Qt::LeftButton);
    QImage atStep;
    // Called while the search is running inside the click below; only the call numbered like the
    // step asked for does anything.
    EachDispatch each([&](int k) {
        if (k != options.steps)
            return;
        // The picture has to be taken before the stop click, because a stopped search unwinds and
        // may draw over it.
        atStep = window.shown();
        QTest::mouseClick(window.form->btnStoj, Qt::LeftButton);
    });
    // Must be started before the search click, which does not return until the search is over.
    each.start();
    QTest::mouseClick(options.search == ExportSearch::Path ? window.form->btnHladaj1 : window.form->btnHladaj2,
                      Qt::LeftButton);
    ASSERT_FALSE(atStep.isNull()) << "the search ended before step " << options.steps;

    MtRandom random(*options.seed);
    const ExportRun run = runExport(options, random, nullptr);
    ASSERT_EQ(run.end.how, HeadlessEnd::How::AtStep);
    EXPECT_EQ(run.end.entries, options.steps);
    EXPECT_EQ(run.outcome, QStringLiteral("stopped at step %1").arg(options.steps));
    // An empty rectangle means no pixel differs; on failure the rectangle printed shows where the
    // pictures part.
    EXPECT_EQ(px::differingPart(run.surface, atStep), QRect());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ExportAtStep,
    ::testing::Values(StepCase{"PathEarly", settings(1, 5, "30", ExportSearch::Path), 7},
                      StepCase{"PathAfterBackOuts", settings(1, 5, "30", ExportSearch::Path), 9},
                      StepCase{"NumberedAfterBackOuts", settings(1, 5, "30", ExportSearch::Numbered), 9},
                      StepCase{"PathLargest", settings(1, 20, "150", ExportSearch::Path), 1500},
                      StepCase{"NumberedLargest", settings(1, 20, "150", ExportSearch::Numbered, RiadokStlpec{4, 9}),
                               300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Worksheet, ScaleMakesEveryPixelABlockWithoutSmoothing)
{
    Options options = settings(42, 6, "20", ExportSearch::Path);
    MtRandom random(42u);
    const QImage sheet = worksheetPicture(runExport(options, random, nullptr).surface, 6);
    // Integer division maps each block back to its source pixel: at scale 3, columns 0 to 2 come
    // from column 0 and 3 to 5 from column 1. Smoothing would mix neighbours at the block edges.
    // Scale 1 must return the sheet unchanged.
    for (int scale : {1, 3, 8}) {
        QImage png;
        ASSERT_TRUE(png.loadFromData(pngBytes(sheet, scale), "PNG"));
        ASSERT_EQ(png.size(), sheet.size() * scale);
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                ASSERT_EQ(png.pixel(x, y), sheet.pixel(x / scale, y / scale))
                    << "scale " << scale << " at " << x << ", " << y;
    }
}

TEST(Worksheet, PdfIsOneA4Page)
{
    Options options = settings(42, 20, "200", ExportSearch::Numbered);
    MtRandom random(42u);
    const QByteArray pdf = pdfBytes(worksheetPicture(runExport(options, random, nullptr).surface, 20));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // Latin-1 turns each byte into one character, so binary parts of the PDF cannot break the
    // search for its plain-text entries.
    const QString text = QString::fromLatin1(pdf);
    // The [^s] keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]")).match(text);
    ASSERT_TRUE(box.hasMatch()) << text.left(2000).toStdString();
    // A4 is 210 x 297 mm: 595.3 x 841.9 points.
    EXPECT_NEAR(box.captured(1).toDouble(), 595.3, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 841.9, 1.0);
}

// ---------------------------------------------------------------------------
// The presets in the window.

TEST(Presets, SizeFirstThenPositionsAsTheArrowsWouldSetThem)
{
    // The positions lie on the edge of a 6 x 6 maze, so they fit only if the boxes' maximum
    // already matches the size.
    Options o;
    o.size = 6;
    o.monster = RiadokStlpec{6, 2};
    o.start = RiadokStlpec{4, 6};
    o.walls = QStringLiteral(" +12");
    o.speed = 0;
    SeededWindow window(o);
    TForm1& f = *window.form;
    EXPECT_EQ(f.dimension(), 6);
    for (NumberBox* box : {f.SEd_netvor_y, f.SEd_netvor_x, f.SEd_y, f.SEd_x})
        EXPECT_EQ(box->maxValue(), 6);
    // The row goes to the y box and the column to the x box, so the monster at {6, 2} shows 6 in y
    // and 2 in x. Unequal numbers expose a swap.
    EXPECT_EQ(f.SEd_netvor_y->value(), 6);
    EXPECT_EQ(f.SEd_netvor_x->value(), 2);
    EXPECT_EQ(f.SEd_y->value(), 4);
    EXPECT_EQ(f.SEd_x->value(), 6);
    // The text is kept as typed, leading space and plus sign included.
    EXPECT_EQ(f.Edit1->text(), QStringLiteral(" +12"));
    EXPECT_EQ(f.TrackBar1->value(), 0);
    EXPECT_TRUE(window.prompter.errors.isEmpty());
}

TEST(Presets, SmallerSizeAloneLowersTheMonsterAsItsStepsDo)
{
    // Only the size is given, so the monster's boxes must come down to the new maximum of 5 by
    // themselves, while the start's row stays at 1.
    Options o;
    o.size = 5;
    SeededWindow window(o);
    EXPECT_EQ(window.form->SEd_netvor_y->value(), 5);
    EXPECT_EQ(window.form->SEd_netvor_x->value(), 5);
    EXPECT_EQ(window.form->SEd_y->value(), 1);
}

TEST(Presets, DrawClicksBuildThenDrawButARefusedCountDrawsNothing)
{
    for (const char* walls : {"90", "12x"}) {
        Options o;
        o.walls = QString::fromUtf8(walls);
        o.draw = true;
        o.seed = 42;
        WindowSession session(o);
        // Built with empty options so that what the form shows comes from the session alone. Being
        // declared after the session, the window is destroyed before it.
        SeededWindow window(Options{});
        session.applyTo(*window.form);
        // Lets the event loop run before the checks, for clicks that applyTo leaves to it.
        QTest::qWait(50);
        const bool refused = std::string(walls) == "12x";
        EXPECT_EQ(window.prompter.errors,
                  refused ? QStringList{QStringLiteral("'12x' is not a valid integer value.")} : QStringList{})
            << walls;
        // A drawn maze shows the panel and leaves the draw button disabled; after a refused count
        // the panel stays hidden and the button enabled.
        EXPECT_EQ(window.form->Panel1->isVisible(), !refused) << walls;
        EXPECT_EQ(window.form->btnKresli->isEnabled(), refused) << walls;
    }
}

// An export from seed 42 supplies both the maze file and the expected picture. The file is then
// opened through the command line and drawn in a window whose own generator starts from 1, so a
// match has to come from the file and not from a new build.
TEST(Presets, MazeFileOpensAsTheMenuWouldAndDrawDrawsItWithoutABuild)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.txt"));
    Options built = settings(42, 7, "40", ExportSearch::None);
    built.monster = RiadokStlpec{2, 6};
    MtRandom random(42u);
    const ExportRun fromSeed = runExport(built, random, nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(fromSeed.mazeFile));
    // Closing flushes the text to disk before the session reads the file by its path.
    file.close();

    const ParsedCommandLine parsed =
        parseCommandLine({QStringLiteral("bludisko"), QStringLiteral("--maze"), path, QStringLiteral("--draw")});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error.toStdString();
    WindowSession session(parsed.options);
    SeededWindow window(Options{});
    session.applyTo(*window.form);
    // Checked before the event loop runs: the size and the monster from the file must be in place
    // when applyTo returns, while the drawing is checked only after the wait.
    EXPECT_EQ(window.form->dimension(), 7);
    EXPECT_EQ(window.form->SEd_netvor_y->value(), 2);
    EXPECT_EQ(window.form->SEd_netvor_x->value(), 6);
    QTest::qWait(50);
    EXPECT_TRUE(window.prompter.errors.isEmpty()) << window.prompter.errors.join(u'\n').toStdString();
    EXPECT_TRUE(window.form->Panel1->isVisible());
    EXPECT_EQ(window.shown(), fromSeed.surface);
}

}  // namespace
