// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include "maze/Generator.h"

#include <QLineEdit>

#include <algorithm>

#include <map>
#include <optional>
#include <tuple>

namespace {

// What the user does in the delay of a given entry (counted over all runs).
enum class Do { Numbered, Path, Stop, Build };

struct Step {
    int at;
    Do what;
    std::optional<std::pair<int, int>> start = {};    // typed into the start boxes first
    std::optional<std::pair<int, int>> monster = {};  // set in the monster boxes first
};

using Marks = std::map<std::pair<int, int>, int>;  // cells not listed: 0 in the area

struct Nest {
    const char* name;
    std::vector<std::string> picture;  // empty: the open maze built with wall count 0
    int dimension;
    std::pair<int, int> monster;
    std::pair<int, int> start;
    std::vector<Step> steps;
    int dispatches;  // entries of all runs together
    QStringList messages;
    QStringList log;
    Marks marks;
    int unstoppableFrom = 0;             // from this dispatch on btnStoj hidden, btnVytvor enabled
    std::pair<int, int> searchOff = {};  // dispatches during which both search buttons are disabled
};

void PrintTo(const Nest& n, std::ostream* os)
{
    *os << n.name;
}

Marks snakeMarks()
{
    Marks m;
    const auto path = snake(5);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        m[path[i]] = static_cast<int>(i) + 1;
    m[{5, 5}] = Netvor;
    return m;
}

const QString Mam = QStringLiteral("mam");
const QString Zastavene = QStringLiteral("Zastavene pouzivatelom");
const QString NedaNajst = QStringLiteral("Netvor sa neda najst");
const QString ZastavenePath = QStringLiteral("Zastavené používateľom");

// Row 1 one corridor, the monster at its left end; every other cell closed in.
const std::vector<std::string> Corridor = sNetvorom(sChodbou(uzavrete(5), 1, 1, 5), 1, 1);

// Open but for the closed-in cell (1, 5); the monster at (5, 1).
const std::vector<std::string> Pocket = sNetvorom(sStenou(sStenou(otvorene(5), 1, 5, Hore), 1, 5, Vpravo), 5, 1);

// Built as 6 x 6, searched with N = 5: the monster (5, 1) is reached only
// from (6, 1), outside the area, whose mark the clearing before a run does
// not reach. From the start (5, 2) the way goes right to (6, 2), then, after
// a dead end through (6, 3) and (5, 3), up to (6, 1) and left into the monster.
const std::vector<std::string> BeyondTheArea({
    "+--+--+--+--+--+--+",
    "|  |  |  |  | M   |",
    "+--+--+--+--+--+  +",
    "|  |  |  |  |     |",
    "+--+--+--+--+  +  +",
    "|  |  |  |  |     |",
    "+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |",
    "+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |",
    "+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |",
    "+--+--+--+--+--+--+",
});

QStringList words(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* w : list)
        out << QString::fromLatin1(w);
    return out;
}

const Nest Cases[] = {
    {"InnerFinds", {}, 5, {5, 5}, {1, 1}, {{3, Do::Numbered}}, 3 + 25, {Mam}, snakeLog(5), snakeMarks()},
    {"InnerStoppedAfterItsFind",
     {},
     5,
     {5, 5},
     {1, 1},
     {{3, Do::Numbered}, {28, Do::Stop}},
     28,
     {Mam, Zastavene, Zastavene},
     snakeLog(5),
     snakeMarks()},
    // One click ends both runs and each reports it.
    {"InnerStopped",
     {},
     5,
     {5, 5},
     {1, 1},
     {{3, Do::Numbered}, {5, Do::Stop}},
     5,
     {Zastavene, Zastavene},
     {},
     {{{5, 5}, Netvor}}},
    // The inner run from the closed-in (5, 5) clears the outer path's marks;
    // the outer goes on and enters (4, 1) and (3, 1) a second time.
    {"InnerExhausted",
     Corridor,
     5,
     {1, 1},
     {3, 1},
     {{2, Do::Numbered, std::pair{5, 5}}},
     8,
     {NedaNajst, Mam},
     words({"vpravo", "vlavo", "vlavo", "vlavo", "vlavo"}),
     {{{5, 1}, 3}, {{4, 1}, 4}, {{3, 1}, 5}, {{2, 1}, 6}, {{1, 1}, Netvor}},
     4},
    {"InnerPathSearchStopped",
     {},
     5,
     {5, 5},
     {1, 1},
     {{3, Do::Path}, {6, Do::Stop}},
     6,
     {ZastavenePath, Zastavene},
     {},
     {{{5, 5}, Netvor}},
     0,
     {4, 6}},
    // After an exhausted inner run, a build with wall count 0 opens the pocket
    // and moves the monster into it; the outer goes on over the new walls.
    {"BuildInsideTheOuterWalk",
     Pocket,
     5,
     {5, 1},
     {1, 1},
     {{2, Do::Numbered, std::pair{1, 5}}, {2, Do::Build, std::nullopt, std::pair{1, 5}}},
     3 + 19,
     {NedaNajst, Mam},
     words({"vpravo", "vpravo", "vpravo", "dole", "vlavo", "vlavo", "vlavo", "vlavo", "dole", "vpravo", "vpravo",
            "vpravo", "vpravo", "dole", "vlavo", "vlavo", "vlavo", "vlavo", "dole"}),
     {{{3, 1}, 3},
      {{4, 1}, 4},
      {{5, 1}, 5},
      {{5, 2}, 6},
      {{4, 2}, 7},
      {{3, 2}, 8},
      {{2, 2}, 9},
      {{1, 2}, 10},
      {{1, 3}, 11},
      {{2, 3}, 12},
      {{3, 3}, 13},
      {{4, 3}, 14},
      {{5, 3}, 15},
      {{5, 4}, 16},
      {{4, 4}, 17},
      {{3, 4}, 18},
      {{2, 4}, 19},
      {{1, 4}, 20},
      {{1, 5}, Netvor}},
     4},
    // An inner run that ends without a find while the outer stands on the
    // monster: the outer backs out of the monster's cell, which keeps its -1,
    // and finds it again from (6, 1) instead of reporting it unreachable.
    {"InnerExhaustedWhileTheOuterStandsOnTheMonster",
     BeyondTheArea,
     5,
     {5, 1},
     {5, 2},
     {{6, Do::Numbered, std::pair{1, 1}}},
     13,
     {Mam, NedaNajst, Mam},
     words({"dole", "vpravo", "hore", "hore", "vlavo"}),
     {{{5, 3}, 2}, {{6, 3}, 3}, {{6, 2}, 4}, {{6, 1}, 5}, {{5, 1}, Netvor}},
     8},
};

class Nesting : public SearchWindow, public ::testing::WithParamInterface<Nest> {
protected:
    void act(const Step& s)
    {
        if (s.start)
            setStart(*s.start);
        if (s.monster)
            setMonster(*s.monster);
        QPushButton* button = s.what == Do::Numbered ? form->btnHladaj2
                              : s.what == Do::Path   ? form->btnHladaj1
                              : s.what == Do::Stop   ? form->btnStoj
                                                     : form->btnVytvor;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
        click(button);
    }
};

TEST_P(Nesting, OuterRunGoesOnAsTheInnerRunLeftIt)
{
    const Nest& c = GetParam();
    if (c.picture.empty())
        openMaze(c.dimension, c.monster, c.start);
    else
        maze(c.picture, c.monster, c.start, c.dimension);
    form->Edit1->setText(QStringLiteral("0"));

    std::vector<std::pair<QString, bool>> seen;  // each message with the stop button's visibility
    prompter.onMessage = [&](const QString& text) { seen.emplace_back(text, form->btnStoj->isVisible()); };
    EachDispatch each([&](int k) {
        SCOPED_TRACE(k);
        const auto monster = std::pair{form->SEd_netvor_x->value(), form->SEd_netvor_y->value()};
        EXPECT_EQ(grid(monster.first, monster.second).cislo, Netvor) << "the walk never overwrites the monster\n"
                                                                     << picture();
        if (c.unstoppableFrom > 0 && k >= c.unstoppableFrom) {
            EXPECT_TRUE(form->btnStoj->isHidden());
            EXPECT_TRUE(form->btnVytvor->isEnabled());
        }
        if (k >= c.searchOff.first && k <= c.searchOff.second) {
            EXPECT_FALSE(form->btnHladaj1->isEnabled());
            EXPECT_FALSE(form->btnHladaj2->isEnabled());
        }
        for (const Step& s : c.steps)
            if (s.at == k)
                act(s);
    });
    each.start();
    click(form->btnHladaj2);

    EXPECT_EQ(each.count(), c.dispatches);
    EXPECT_EQ(prompter.messages, c.messages);
    for (const auto& [text, stojVisible] : seen) {
        // A path search reports before it hides the stop button, a numbered search after.
        if (text == ZastavenePath) {
            EXPECT_TRUE(stojVisible);
        }
        if (text == Zastavene || text == NedaNajst) {
            EXPECT_FALSE(stojVisible) << text.toStdString();
        }
    }
    EXPECT_EQ(log(), c.log);
    const QFont font = form->Image1->canvas().font();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            if (!c.marks.contains({x, y})) {
                EXPECT_EQ(grid(x, y).cislo, Volna) << x << "," << y << "\n" << picture();
            }
    for (const auto& [cell, mark] : c.marks) {
        const auto [x, y] = cell;
        EXPECT_EQ(grid(x, y).cislo, mark) << x << "," << y << "\n" << picture();
        if (mark > 0) {
            EXPECT_EQ(squareOf(surface(), x, y), numberedSquare(font, mark)) << "square " << mark;
        }
    }
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            if (grid(x, y).cislo <= 0) {
                EXPECT_EQ(px::count(surface(), square(x, y), px::Blue), 0) << "no square left at " << x << "," << y;
            }
    const bool built = std::any_of(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.what == Do::Build; });
    if (built) {
        EXPECT_EQ(pocetVnutornychStien(grid, 5), 0) << "the walk went on over the build's walls\n" << picture();
        EXPECT_TRUE(form->btnKresli->isEnabled());
    }
    EXPECT_EQ(form->Panel1->isHidden(), built) << "only a build hides the search panel";
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_TRUE(form->btnVytvor->isEnabled());
    EXPECT_TRUE(form->btnHladaj1->isEnabled());
    EXPECT_TRUE(form->btnHladaj2->isEnabled());
    EXPECT_EQ(quits, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Nesting, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchWindow, HundredNestedNumberedSearchesRunToTheInnermostFind)
{
    openMaze(5, {5, 5}, {1, 1});
    constexpr int Depth = 100;
    EachDispatch each([&](int k) {
        // Each of the first 99 runs starts the next in the delay of its first entry.
        if (k < Depth)
            click(form->btnHladaj2);
    });
    each.start();
    click(form->btnHladaj2);

    EXPECT_EQ(each.count(), Depth - 1 + 25);
    EXPECT_EQ(prompter.messages, QStringList{Mam}) << "the outer runs return on the inner find, silently";
    EXPECT_EQ(log(), snakeLog(5));
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_TRUE(form->btnVytvor->isEnabled());
}

}  // namespace
