// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The two renderings on a bare target, with no window: the order of each
// one's entry and backtrack steps, read from what the surface, the log and the
// mark hold at each repaint.

#include "render/NumberedRendering.h"
#include "render/TrailRendering.h"
#include "toolkit/Canvas.h"
#include "toolkit/MemoLog.h"
#include "view/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace geometria;

// A target whose repaints and boxes are written into a trace, each repaint
// with the state of cell (2, 1) at that moment.
struct BareTarget {
    Canvas canvas{{651, 641}};
    TBludisko grid;
    MemoLog log;
    std::vector<std::string> trace;

    RenderTarget target()
    {
        return {canvas,
                grid,
                &log,
                [this] { trace.emplace_back("delay"); },
                [this] { trace.push_back("window: " + state()); },
                [this] { trace.push_back("image: " + state()); },
                [this](const QString& text) { trace.push_back("message " + text.toStdString()); }};
    }

    // What cell (2, 1) shows and holds: the colour at its centre, its square
    // (none, bare or carrying a number), the log's line count and the mark.
    std::string state() const
    {
        const auto colour = [this](int px, int py) { return canvas.image().pixel(px, py) & 0xFFFFFF; };
        const auto name = [](QRgb c) { return c == 0x0000FF ? "blue" : c == 0xFFFFFF ? "white" : "other"; };
        std::string square = "none";
        if (colour(lavy(2) + 5, horny(1) + 5) == 0x0000FF) {
            square = "bare";
            for (int py = horny(1) + 5; py < horny(1) + 22; ++py)
                for (int px = lavy(2) + 5; px < lavy(2) + 22; ++px)
                    if (colour(px, py) == 0xFFFFFF)
                        square = "numbered";
        }
        return std::string("centre ") + name(colour(stredX(2), stredY(1))) + ", square " + square + ", log " +
               std::to_string(log.count()) + ", mark " + std::to_string(grid(2, 1).cislo);
    }
};

struct Case {
    const char* name;
    std::function<std::unique_ptr<Rendering>(RenderTarget)> make;
    std::vector<std::string> trace;
    std::string afterEntry;  // cell (2, 1) once its entry has returned
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Renderings : public ::testing::TestWithParam<Case> {};

// Enters (1, 1), moves right into (2, 1), backs out of both, as the walk does
// (it frees a mark before the backtrack); then the found text.
TEST_P(Renderings, EntryAndBacktrackStepsComeInTheirOrder)
{
    BareTarget t;
    t.canvas.fillRect(0, 0, 651, 641);
    t.canvas.moveTo(stredX(1), stredY(1));
    t.canvas.setPenWidth(5);
    const auto rendering = GetParam().make(t.target());

    rendering->entry(1, 1, 1, Zaciatok);
    rendering->delay();
    rendering->entry(2, 1, 2, Vpravo);
    EXPECT_EQ(t.state(), GetParam().afterEntry);
    t.grid(2, 1).cislo = Volna;
    rendering->backtrack(2, 1, Vpravo);
    t.grid(1, 1).cislo = Volna;
    rendering->backtrack(1, 1, Zaciatok);
    rendering->found();

    EXPECT_EQ(t.trace, GetParam().trace);
    EXPECT_EQ(t.log.count(), 0);
}

const Case cases[] = {
    {"Trail",
     [](RenderTarget t) { return std::make_unique<TrailRendering>(std::move(t)); },
     {
         "window: centre white, square none, log 0, mark 0",
         "delay",
         // The segment and the log line are on the screen before the mark is set.
         "window: centre blue, square none, log 1, mark 0",
         "window: centre white, square none, log 0, mark 0",
         "window: centre white, square none, log 0, mark 0",
         "message Mám",
     },
     "centre blue, square none, log 1, mark 2"},
    {"Numbered",
     [](RenderTarget t) { return std::make_unique<NumberedRendering>(std::move(t)); },
     {
         "image: centre white, square none, log 0, mark 0",
         "delay",
         // The square is on the screen without its number; the log line came first.
         "image: centre blue, square bare, log 1, mark 2",
         "image: centre white, square none, log 0, mark 0",
         "image: centre white, square none, log 0, mark 0",
         "message mam",
     },
     "centre blue, square numbered, log 1, mark 2"},
};

INSTANTIATE_TEST_SUITE_P(Both, Renderings, ::testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A numbered entry into the monster's cell keeps its disc: no mark, square or repaint.
TEST(NumberedRendering, MonstersCellGetsNoSquare)
{
    BareTarget t;
    t.canvas.fillRect(0, 0, 651, 641);
    t.grid(2, 1).cislo = Netvor;
    NumberedRendering rendering(t.target());
    rendering.entry(2, 1, 2, Vpravo);
    EXPECT_EQ(t.grid(2, 1).cislo, Netvor);
    EXPECT_TRUE(t.trace.empty());
    EXPECT_EQ(t.state(), "centre white, square none, log 1, mark -1");
}

// Each command's message for each outcome; none after a find.
TEST(SearchTexts, OutcomeMessages)
{
    struct Row {
        const char* name = nullptr;
        const SearchTexts& texts;
        Vysledok outcome{};
        std::optional<QString> message;
    };
    const Row rows[] = {
        {"path, stopped", TrailRendering::texts, Vysledok::Zastaveny, QStringLiteral("Zastavené používateľom")},
        {"path, unreachable", TrailRendering::texts, Vysledok::Nedosiahnutelny, QStringLiteral("Netvor sa nedá nájsť")},
        {"path, found", TrailRendering::texts, Vysledok::Najdeny, std::nullopt},
        {"numbered, stopped", NumberedRendering::texts, Vysledok::Zastaveny, QStringLiteral("Zastavene pouzivatelom")},
        {"numbered, unreachable", NumberedRendering::texts, Vysledok::Nedosiahnutelny,
         QStringLiteral("Netvor sa neda najst")},
        {"numbered, found", NumberedRendering::texts, Vysledok::Najdeny, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.texts.outcome(r.outcome), r.message);
    }
}

}  // namespace
