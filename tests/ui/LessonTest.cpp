// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// What a blind student hears of a search: the walk, the maze's cells, the outcome.

#include "SearchHarness.h"
#include "support/AccessibleEvents.h"
#include "support/AsciiMaze.h"
#include "toolkit/Announcer.h"
#include "toolkit/ImageControl.h"
#include "ui/HlasBehu.h"
#include "ui/TabulkaBludiska.h"

#include <QAccessible>
#include <QPushButton>
#include <QSlider>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Collects the spoken phrases in the order they were sent. A phrase counts when a show event comes
// from an Announcer; qobject_cast yields null for a null object as well as for one of another
// class, so both are skipped.
QStringList told(const AccessibleEvents& events)
{
    QStringList phrases;
    for (const AccessibleEvents::Event& e : events.of(QAccessible::ObjectShow))
        if (qobject_cast<Announcer*>(e.object.data()))
            phrases << e.name;
    return phrases;
}

// ---- the phrases -------------------------------------------------------------------------------------------------

struct Veta {
    // Feeds the generated test name, so it must stay unique once its punctuation has been
    // replaced.
    const char* name;
    // Holds the finished sentence, not a recipe for it: the phrase functions run while the
    // parameter table is built, before the test body starts.
    QString said;
    QString want;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Veta. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Veta& c, std::ostream* os)
{
    *os << c.name;
}

class Phrases : public ::testing::TestWithParam<Veta> {};

TEST_P(Phrases, SayWhatTheStudentNeedsAndNoMore)
{
    EXPECT_EQ(GetParam().said, GetParam().want);
}

// The column x comes before the row y here, while the sentences speak the row first: stav(1, 1, 2,
// 3, Zaciatok) is heard as "3 2". The count of back-outs, spat, defaults to 0, which leaves the
// "späť" part out.
StavBehu stav(int vstupy, int krok, int x, int y, int smer, int spat = 0)
{
    return {.vstupy = vstupy, .krok = krok, .x = x, .y = y, .smer = smer, .spat = spat};
}

// A named object because popisZastavenia takes a pointer, where null means that no search runs.
// Its x 4 and y 5 come out as "riadok 5, stĺpec 4".
const StavBehu PriZastaveni = stav(12, 7, 4, 5, Hore);

// The lengths 1, 3 and 9 cover the three Slovak plural forms: krok, kroky, krokov. The last two
// arguments of vetaVysledku decide the prefix: search 1 with false has none, search 2 gives
// "Vnorené hľadanie 2:", and search 1 with true gives "Hľadanie 1:". After a prefix the sentence
// goes on in lower case.
INSTANTIATE_TEST_SUITE_P(
    Lesson, Phrases,
    ::testing::Values(
        Veta{"start cell", vetaVstupu(stav(1, 1, 2, 3, Zaciatok)), QStringLiteral("začiatok, 3 2")},
        Veta{"a move, row before column", vetaVstupu(stav(5, 5, 2, 3, Vpravo)), QStringLiteral("vpravo, 3 2")},
        Veta{"left with its diacritics", vetaVstupu(stav(5, 5, 2, 3, Vlavo)), QStringLiteral("vľavo, 3 2")},
        Veta{"back-outs folded in", vetaVstupu(stav(9, 4, 2, 4, Dole, 3)), QStringLiteral("späť 3, dole, 4 2")},
        Veta{"fast: where it is now", vetaPrehladu(stav(1234, 56, 2, 3, Hore)),
             QStringLiteral("vstup 1234, krok 56, 3 2")},
        Veta{"stop button during a run", popisZastavenia(&PriZastaveni),
             QStringLiteral("Vstup 12, krok 7, riadok 5, stĺpec 4, naposledy hore")},
        Veta{"stop button with no run", popisZastavenia(nullptr), QString()},
        Veta{"found, 1 step", vetaVysledku(Vysledok::Najdeny, {}, 1, 1, false),
             QStringLiteral("Netvor nájdený, cesta má 1 krok")},
        Veta{"found, 3 steps", vetaVysledku(Vysledok::Najdeny, {}, 3, 1, false),
             QStringLiteral("Netvor nájdený, cesta má 3 kroky")},
        Veta{"found, 9 steps", vetaVysledku(Vysledok::Najdeny, {}, 9, 1, false),
             QStringLiteral("Netvor nájdený, cesta má 9 krokov")},
        Veta{"stopped", vetaVysledku(Vysledok::Zastaveny, stav(37, 5, 1, 1, Vpravo), 4, 1, false),
             QStringLiteral("Zastavené v kroku 5 po 37 vstupoch")},
        Veta{"stopped at the first entry", vetaVysledku(Vysledok::Zastaveny, stav(1, 1, 1, 1, Zaciatok), 0, 1, false),
             QStringLiteral("Zastavené v kroku 1 po 1 vstupe")},
        Veta{"unreachable", vetaVysledku(Vysledok::Nedosiahnutelny, stav(94, 1, 1, 1, Zaciatok), 0, 1, false),
             QStringLiteral("Netvor sa nedá nájsť po 94 vstupoch")},
        Veta{"nested", vetaVysledku(Vysledok::Nedosiahnutelny, stav(3, 1, 1, 1, Zaciatok), 0, 2, false),
             QStringLiteral("Vnorené hľadanie 2: netvor sa nedá nájsť po 3 vstupoch")},
        Veta{"the outer one of nested searches",
             vetaVysledku(Vysledok::Zastaveny, stav(4, 2, 1, 1, Vpravo), 0, 1, true),
             QStringLiteral("Hľadanie 1: zastavené v kroku 2 po 4 vstupoch")}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so other
        // characters become underscores: "found, 1 step" turns into "found__1_step".
        std::string name;
        // The cast matters because std::isalnum is undefined for a negative char.
        for (const char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// ---- the walk told -----------------------------------------------------------------------------------------------

// A rendering that draws nothing: it marks, as the searches do, and runs a
// test's action in each delay.
class Quiet final : public Rendering {
public:
    void entry(int, int, int krok, int) override { krokNow = krok; }
    void found() override {}
    void delay() override
    {
        // Calling an empty std::function throws, so a test that needs no action in the delays may
        // leave onDelay unset.
        if (onDelay)
            onDelay();
    }
    void backtrack(int, int, int) override {}
    int krokNow = 0;
    std::function<void()> onDelay;
};

// Marks as the real renderings do, so that the walk's check holds.
class Marking final : public Rendering {
public:
    // Keeps references to both arguments, so the grid and the inner rendering have to outlive this
    // object.
    Marking(TBludisko& grid, Rendering& inner) : grid_(grid), inner_(inner) {}
    void entry(int x, int y, int krok, int smer) override
    {
        // The inner rendering hears of the entry while the cell still lacks its new number; the
        // mark follows straight after, before the search goes on to the delay.
        inner_.entry(x, y, krok, smer);
        oznac(grid_(x, y), krok);
    }
    void found() override { inner_.found(); }
    void delay() override { inner_.delay(); }
    // Backing out is passed on without touching the grid from here.
    void backtrack(int x, int y, int smer) override { inner_.backtrack(x, y, smer); }

private:
    TBludisko& grid_;
    Rendering& inner_;
};

// (1, 1) to (2, 1) is a dead end; the way goes down and right along row 2.
const std::vector<std::string> DeadEndFirst = {
    "+--+--+--+",  //
    "|.    |  |",  //
    "+  +--+  +",  //
    "|.     M |",  //
    "+--+--+--+",
};

// Runs the real search without a window. Calls go from hladaj through Marking, which numbers the
// cells, to HlasBehu, which chooses the phrases, and on to Quiet, whose delay moves a hand-driven
// clock. No real time passes, so the phrases depend on nothing but the maze, the delay length and
// the clock step.
struct Walk {
    TBludisko grid;
    bool najdeny = false;
    // Handed to the search along with najdeny; a test sets it from within a delay to stop the
    // walk, as the stop button would.
    bool zastaveny = false;
    Quiet quiet;
    QStringList said;
    // Starts at the clock's zero and moves in the delays alone, so entry n happens n - 1 steps
    // after the first.
    std::chrono::steady_clock::time_point now{};

    // The walk from (1, 1) with every delay `ms` long and taking `step` of the clock.
    StavBehu run(const std::vector<std::string>& picture, int ms, std::chrono::milliseconds step)
    {
        zObrazka(grid, picture);
        // Copied before onDelay is replaced, so that the test's own action is kept and runs after
        // the clock has moved on for that delay.
        const auto previous = quiet.onDelay;
        quiet.onDelay = [&, previous] {
            now += step;
            if (previous)
                previous();
        };
        // The first lambda gives the delay length, which decides between telling each entry and a
        // periodic summary; the second receives the phrases; the third is the clock.
        HlasBehu hlas(
            quiet, [ms] { return ms; }, [&](const QString& veta) { said << veta; }, [&] { return now; });
        Marking marking(grid, hlas);
        // Starts at column 1, row 1 with step number 1 and no direction yet, hence Zaciatok.
        hladaj(grid, {najdeny, zastaveny}, marking, 1, 1, 1, Zaciatok);
        // Returned by value, since the voice itself ends with this call.
        return hlas.stav();
    }
};

// The entries are (1, 1), (2, 1), then after one back-out (1, 2), (2, 2) and the monster at (3,
// 2). That makes 5 entries but step 4, because the dead end gave its step number back. The fifth
// entry has no phrase: the outcome tells it.
TEST(LessonWalk, ASlowWalkTellsEveryEntryWithItsBackOutsAndNotTheMonsters)
{
    ASSERT_TRUE(AccessibleEvents::available());
    // Stands for a listening screen reader as long as it lives. It is otherwise unused here, but
    // without it the walk would say nothing.
    const AccessibleEvents on;
    Walk walk;
    const StavBehu end = walk.run(DeadEndFirst, 2000, 2000ms);
    EXPECT_EQ(walk.said, QStringList({QStringLiteral("Hľadanie začalo, 1 1"), QStringLiteral("vpravo, 1 2"),
                                      QStringLiteral("späť 1, dole, 2 1"), QStringLiteral("vpravo, 2 2")}))
        << spoj(DeadEndFirst);
    EXPECT_EQ(end.vstupy, 5);
    EXPECT_EQ(end.krok, 4);
}

// With a delay of 0 there is no time to speak each entry, so the start is told without its cell
// and a summary follows whenever three seconds have gone by.
TEST(LessonWalk, AFastWalkSaysWhereItIsEveryThreeSecondsAtMost)
{
    ASSERT_TRUE(AccessibleEvents::available());
    const AccessibleEvents on;
    Walk walk;
    // 1 s of the clock a step: the open 5 x 5 snake's 25 entries.
    walk.run(sNetvorom(otvorene(5), 5, 5), 0, 1000ms);
    ASSERT_FALSE(walk.said.isEmpty());
    EXPECT_EQ(walk.said.front(), QStringLiteral("Hľadanie začalo"));
    // Entries 4, 7, ..., 22 are where three seconds have passed since the
    // last phrase; the 25th, the monster's, is the outcome's to tell.
    EXPECT_EQ(walk.said.mid(1, 2),
              QStringList({QStringLiteral("vstup 4, krok 4, 1 4"), QStringLiteral("vstup 7, krok 7, 2 4")}));
    // One start phrase and seven summaries, at entries 4, 7, 10, 13, 16, 19 and 22. Entry 25 would
    // be due as well, at 24 s against 21 s, but it is the monster's.
    EXPECT_EQ(walk.said.size(), 1 + 7) << walk.said.join(u'|').toStdString();
}

TEST(LessonWalk, AStopsUnwindingIsNotTold)
{
    ASSERT_TRUE(AccessibleEvents::available());
    const AccessibleEvents on;
    Walk walk;
    int delays = 0;
    // The third delay belongs to the third entry, so three phrases have been told by then: the
    // start and two moves. The back-outs that follow the stop must neither speak nor change the
    // state, which still reads step 3 after 3 entries.
    walk.quiet.onDelay = [&] {
        if (++delays == 3)
            walk.zastaveny = true;
    };
    const StavBehu end = walk.run(sNetvorom(otvorene(5), 5, 5), 2000, 2000ms);
    EXPECT_EQ(walk.said.size(), 3) << walk.said.join(u'|').toStdString();
    EXPECT_EQ(end.krok, 3) << "the step it stopped at";
    EXPECT_EQ(vetaVysledku(Vysledok::Zastaveny, end, 0, 1, false), QStringLiteral("Zastavené v kroku 3 po 3 vstupoch"));
}

TEST(LessonWalk, WithNoScreenReaderNothingIsSaid)
{
    // A precondition, not the result: if accessibility were already active in this process, the
    // silence checked below would prove nothing. Maze and pace are those of the slow walk, which
    // does speak when someone listens.
    ASSERT_FALSE(QAccessible::isActive());
    Walk walk;
    walk.run(DeadEndFirst, 2000, 2000ms);
    EXPECT_TRUE(walk.said.isEmpty());
}

// ---- the maze's cells --------------------------------------------------------------------------------------------

struct Bunka {
    const char* name;
    // Column and row count from 1, as in the grid; cellName takes the row first and counts from 0.
    int x;
    int y;
    QString want;
};

void PrintTo(const Bunka& c, std::ostream* os)
{
    *os << c.name;
}

// Open sides of every kind; the monster on (3, 2), a mark 7 on (2, 2).
const std::vector<std::string> SmallMaze = {
    "+--+--+--+",  //
    "|     |  |",  //
    "+--+  +  +",  //
    "|  |7  M |",  //
    "+--+--+--+",
};

class CellNames : public ::testing::TestWithParam<Bunka> {};

TEST_P(CellNames, SayWhatTheDrawingShowsThere)
{
    TBludisko grid;
    zObrazka(grid, SmallMaze);
    TabulkaBludiska table(grid);
    table.nakreslene(3);
    // Sets the cell of the start disc, which is named ahead of the open sides.
    table.zaciatok(1, 1);
    // The monster at x 3, y 2 is thus asked for as cellName(1, 2).
    EXPECT_EQ(table.cellName(GetParam().y - 1, GetParam().x - 1), GetParam().want) << spoj(SmallMaze);
}

// The cases also fix what wins: the monster's cell is called "netvor", a numbered one gives its
// step, and a cell with no open side says "všade stena" instead of a list.
INSTANTIATE_TEST_SUITE_P(Lesson, CellNames,
                         ::testing::Values(Bunka{"StartDiscOneWayOut", 1, 1, QStringLiteral("začiatok, voľno vpravo")},
                                           Bunka{"TwoWays", 2, 1, QStringLiteral("voľno vľavo a dole")},
                                           Bunka{"DownOnly", 3, 1, QStringLiteral("voľno dole")},
                                           Bunka{"WalledIn", 1, 2, QStringLiteral("všade stena")},
                                           Bunka{"OnThePath", 2, 2,
                                                 QStringLiteral("na ceste, krok 7, voľno vpravo a hore")},
                                           Bunka{"TheMonster", 3, 2, QStringLiteral("netvor, voľno vľavo a hore")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LessonTable, TheWallsAreTheDrawnOnesThePathIsTheGridsNow)
{
    TBludisko grid;
    zObrazka(grid, SmallMaze);
    TabulkaBludiska table(grid);
    // Takes the walls as they are at this moment. Walls changed later stay unheard until the next
    // call, while path numbers are read from the grid each time.
    table.nakreslene(3);
    // A build changes the grid; the picture shows the old maze until the next drawing.
    grid(2, 1).steny[Dole] = true;
    // Heard at once, as step 3 instead of 7, whereas the wall set just above is not.
    grid(2, 2).cislo = 3;
    EXPECT_EQ(table.cellName(0, 1), QStringLiteral("voľno vľavo a dole"));
    EXPECT_EQ(table.cellName(1, 1), QStringLiteral("na ceste, krok 3, voľno vpravo a hore"));
    table.nakreslene(3);
    EXPECT_EQ(table.cellName(0, 1), QStringLiteral("voľno vľavo"));
}

using LessonWindow = SearchWindow;

TEST_F(LessonWindow, TheImageIsATableOfTheDrawnMazeWithCellsWhereTheyAreDrawn)
{
    ASSERT_TRUE(AccessibleEvents::available());
    const AccessibleEvents on;
    // Fetched once and used across both drawings below, so the same interface has to follow the
    // maze as it changes size.
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(form->Image1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->childCount(), 0) << "nothing drawn yet";
    maze(SmallMaze, {3, 2}, {1, 1}, 6);
    QAccessibleTableInterface* table = image->tableInterface();
    ASSERT_NE(table, nullptr);
    // Indices count from 0, so (5, 5) is the sixth row and column, present in a maze of 6 and gone
    // in one of 5. A screen reader may still hold such a cell after a redraw, which is why it must
    // report itself invalid rather than vanish.
    QAccessibleInterface* corner = table->cellAt(5, 5);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->isValid());
    maze(SmallMaze, {3, 2}, {1, 1}, 5);
    EXPECT_FALSE(corner->isValid()) << "past the maze drawn now";
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->cellAt(5, 5), nullptr);
    EXPECT_EQ(image->childCount(), 5 + 5 * 6) << "the column headers, then each row's header and cells";
    QAccessibleInterface* cell = table->cellAt(1, 2);  // row 2, column 3
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("netvor, voľno vľavo a hore"));
    // Cells are 30 pixels wide behind a margin of 30: column index 2 starts at 30 + 2 * 30 = 90,
    // row index 1 at 30 + 1 * 30 = 60.
    EXPECT_EQ(cell->rect(), QRect(form->Image1->mapToGlobal(QPoint(90, 60)), QSize(30, 30)));
    // Index 14: 5 column headers, one full row of 6, the header of this row, then two cells before
    // this one. The next two checks go back from the index and from the screen position to the
    // very same interface.
    EXPECT_EQ(image->indexOfChild(cell), 5 + 1 * 6 + 1 + 2);
    EXPECT_EQ(image->child(image->indexOfChild(cell)), cell);
    EXPECT_EQ(image->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QAccessibleTableCellInterface* inTable = cell->tableCellInterface();
    ASSERT_NE(inTable, nullptr);
    EXPECT_EQ(inTable->rowIndex(), 1);
    EXPECT_EQ(inTable->columnIndex(), 2);
    ASSERT_EQ(inTable->columnHeaderCells().size(), 1);
    EXPECT_EQ(inTable->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("stĺpec 3"));
    EXPECT_EQ(inTable->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(inTable->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("riadok 2"));
    // The headers stand in the empty margin above and left of the maze.
    EXPECT_EQ(image->child(0)->rect(), QRect(form->Image1->mapToGlobal(QPoint(30, 0)), QSize(30, 30)));
    // Child 5 is the first row's header, right after the column headers 0 to 4.
    EXPECT_EQ(image->child(5)->rect(), QRect(form->Image1->mapToGlobal(QPoint(0, 30)), QSize(30, 30)));
}

TEST_F(LessonWindow, DuringARunTheCellsReadThePathAsItIsDrawn)
{
    ASSERT_TRUE(AccessibleEvents::available());
    const AccessibleEvents on;
    maze(ThreeCellCorridor, {5, 5}, {1, 1});
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(form->Image1)->tableInterface();
    ASSERT_NE(table, nullptr);
    QStringList read;
    // The names have to be read inside the run, since the click returns after the search has ended
    // and its trail is gone. At the second dispatch the first two cells carry steps 1 and 2.
    EachDispatch each([&](int n) {
        if (n == 2)
            read << table->cellAt(0, 0)->text(QAccessible::Name) << table->cellAt(0, 1)->text(QAccessible::Name);
    });
    each.start();
    click(form->btnHladaj1);
    EXPECT_EQ(read, QStringList({QStringLiteral("začiatok, na ceste, krok 1, voľno vpravo"),
                                 QStringLiteral("na ceste, krok 2, voľno vpravo a vľavo")}));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("voľno vpravo a vľavo"))
        << "the trail is painted over";
}

// ---- the stop button and the outcome -----------------------------------------------------------------------------

TEST_F(LessonWindow, TheStopButtonSaysWhereTheWalkIsWhenRead)
{
    ASSERT_TRUE(AccessibleEvents::available());
    maze(ThreeCellCorridor, {5, 5}, {1, 1});
    // One real delay, longer than the start's quiet time of the description.
    form->TrackBar1->setValue(1600);
    AccessibleEvents events;
    QStringList read;
    EachDispatch each([&](int n) {
        if (n == 1) {
            // Read during the first entry's delay, once the description's quiet time is over. The
            // slider then goes to 0 so that the remaining entries do not wait as long.
            QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(form->btnStoj);
            read << stop->text(QAccessible::Name) << stop->text(QAccessible::Description);
            form->TrackBar1->setValue(0);
        }
    });
    each.start();
    click(form->btnHladaj1);
    // Stops the test before the indexing below if the dispatch did not happen.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], QStringLiteral("Zastav prehľadávanie"));
    EXPECT_EQ(read[1], QStringLiteral("Vstup 1, krok 1, riadok 1, stĺpec 1, naposledy začiatok"));
    EXPECT_TRUE(events.of(QAccessible::DescriptionChanged, form->btnStoj).isEmpty())
        << "read when asked, never sent at a step";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->btnStoj)->text(QAccessible::Description), QString())
        << "no search runs";
}

// Pins the quiet time at 1.5 s: 1400 ms after the start the description is still empty, and at
// 1500 ms it speaks. It says entry 1 but step 2, because entries are counted by calls while the
// step is the number passed in.
TEST(LessonWalk, TheStopButtonsDescriptionWaitsUntilTheFocusHasBeenRead)
{
    Quiet quiet;
    std::chrono::steady_clock::time_point now{};
    HlasBehu hlas(
        quiet, [] { return 0; }, [](const QString&) {}, [&] { return now; });
    hlas.entry(2, 1, 2, Vpravo);
    now += 1400ms;
    EXPECT_EQ(hlas.popis(), QString()) << "read with the focus as the run starts";
    now += 100ms;
    EXPECT_EQ(hlas.popis(), QStringLiteral("Vstup 1, krok 2, riadok 1, stĺpec 2, naposledy vpravo"));
}

struct Ending {
    const char* name;
    bool numbered;
    bool corridor;
    // The dispatch in which the stop button is clicked. Dispatches count from 1, so 0 means that
    // the search runs to its own end.
    int stopAt;
    QStringList boxes;
    QString phrase;
};

void PrintTo(const Ending& c, std::ostream* os)
{
    *os << c.name;
}

// SearchWindow is already a fixture, so the parameter comes in through WithParamInterface instead
// of TestWithParam, which would bring a second test base.
class Outcomes : public SearchWindow, public ::testing::WithParamInterface<Ending> {};

TEST_P(Outcomes, AreToldAfterTheirBoxOnce)
{
    ASSERT_TRUE(AccessibleEvents::available());
    const Ending& c = GetParam();
    if (c.corridor)
        maze(ThreeCellCorridor, {5, 5}, {1, 1});
    else
        openMaze(5, {5, 5}, {1, 1});
    AccessibleEvents events;
    QList<qsizetype> toldAtBox;
    // Counts the phrases told up to the moment the box opens. An outcome spoken too early would
    // make this 2 instead of 1 and would compete with the reader's announcement of the box.
    prompter.onMessage = [&](const QString&) { toldAtBox << told(events).size(); };
    EachDispatch each([&](int n) {
        if (n == c.stopAt)
            click(form->btnStoj);
    });
    each.start();
    click(c.numbered ? form->btnHladaj2 : form->btnHladaj1);
    // Also keeps the loop at the end meaningful: with no box shown it would have nothing to check
    // and would pass.
    EXPECT_EQ(prompter.messages, c.boxes);
    const QStringList phrases = told(events);
    ASSERT_FALSE(phrases.isEmpty());
    EXPECT_EQ(phrases.back(), c.phrase);
    EXPECT_EQ(phrases.count(c.phrase), 1);
    for (const qsizetype at : toldAtBox)
        EXPECT_EQ(at, 1) << "only the start was told while the box was open";
}

// The open maze of 5 x 5 is walked through all 25 cells, so the path has 24 moves, one less than
// the monster's step number. The corridor has 3 cells and the monster lies outside it, which gives
// "po 3 vstupoch" when the search is exhausted.
INSTANTIATE_TEST_SUITE_P(Lesson, Outcomes,
                         ::testing::Values(Ending{"PathFound",
                                                  false,
                                                  false,
                                                  0,
                                                  {QStringLiteral("Mám")},
                                                  QStringLiteral("Netvor nájdený, cesta má 24 krokov")},
                                           Ending{"PathStopped",
                                                  false,
                                                  true,
                                                  3,
                                                  {QStringLiteral("Zastavené používateľom")},
                                                  QStringLiteral("Zastavené v kroku 3 po 3 vstupoch")},
                                           Ending{"PathUnreachable",
                                                  false,
                                                  true,
                                                  0,
                                                  {QStringLiteral("Netvor sa nedá nájsť")},
                                                  QStringLiteral("Netvor sa nedá nájsť po 3 vstupoch")},
                                           Ending{"NumberedFound",
                                                  true,
                                                  false,
                                                  0,
                                                  {QStringLiteral("mam")},
                                                  QStringLiteral("Netvor nájdený, cesta má 24 krokov")},
                                           Ending{"NumberedStopped",
                                                  true,
                                                  true,
                                                  2,
                                                  {QStringLiteral("Zastavene pouzivatelom")},
                                                  QStringLiteral("Zastavené v kroku 2 po 2 vstupoch")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonWindow, NestedSearchesSayWhichOneEnded)
{
    ASSERT_TRUE(AccessibleEvents::available());
    maze(ThreeCellCorridor, {5, 5}, {1, 1});
    AccessibleEvents events;
    EachDispatch each([&](int n) {
        // The dispatch count goes on through the inner search, so this matches once, during the
        // outer search's second entry, and a third search is not started.
        if (n == 2)
            click(form->btnHladaj2);
    });
    each.start();
    click(form->btnHladaj2);
    const QStringList phrases = told(events);
    // The inner search tries the corridor's 3 cells; the outer one then goes on over them afresh.
    ASSERT_GE(phrases.size(), 2);
    // Looked for anywhere in the list, because the outer search still has its own outcome to tell
    // afterwards.
    EXPECT_TRUE(phrases.contains(QStringLiteral("Vnorené hľadanie 2: netvor sa nedá nájsť po 3 vstupoch")))
        << phrases.join(u'|').toStdString();
    // The inner search ends first, so the last phrase is the outer one's. Its number of entries is
    // left open here.
    EXPECT_TRUE(phrases.back().startsWith(QStringLiteral("Hľadanie 1: netvor sa nedá nájsť po ")))
        << phrases.join(u'|').toStdString();
}

}  // namespace
