// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

using HeldKeys = SearchWindow;

const QString Mam = QStringLiteral("mam");
const QString Zastavene = QStringLiteral("Zastavene pouzivatelom");

void sendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

// A fresh press and a release, as a key that is struck.
void strike(QWidget* to, int key)
{
    sendKey(to, QEvent::KeyPress, key, false);
    sendKey(to, QEvent::KeyRelease, key, false);
}

// What a held key sends while it stays down: an auto-repeated press, and on
// X11 without detectable repeat an auto-repeated release before it.
void repeat(QWidget* to, int key)
{
    sendKey(to, QEvent::KeyRelease, key, true);
    sendKey(to, QEvent::KeyPress, key, true);
}

struct Command {
    const char* name;
    QPushButton* TForm1::*button;
};

void PrintTo(const Command& c, std::ostream* os)
{
    *os << c.name;
}

class HeldOnACommand : public SearchWindow, public ::testing::WithParamInterface<Command> {};

// Every command button presses once on a held Enter or Space; the first press
// acts as a struck key does.
TEST_P(HeldOnACommand, AHeldKeyPressesTheButtonOnce)
{
    // The monster on the start: any search ends at its first entry.
    openMaze(5, {1, 1}, {1, 1});
    QPushButton* button = form.get()->*GetParam().button;
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        form->btnKresli->setEnabled(true);
        form->btnStoj->show();
        form->Panel1->show();
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        int clicks = 0;
        const auto counted = QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        sendKey(button, QEvent::KeyPress, key, false);
        for (int i = 0; i < 30; ++i)
            repeat(button, key);
        sendKey(button, QEvent::KeyRelease, key, false);
        QObject::disconnect(counted);
        EXPECT_EQ(clicks, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeldOnACommand,
                         ::testing::Values(Command{"Vytvor", &TForm1::btnVytvor}, Command{"Kresli", &TForm1::btnKresli},
                                           Command{"Hladaj1", &TForm1::btnHladaj1},
                                           Command{"Hladaj2", &TForm1::btnHladaj2}, Command{"Stoj", &TForm1::btnStoj}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Held {
    const char* name;
    int stopAt;  // dispatch in which "Zastav prehľadávanie" is clicked while the key is still held; 0: none
    int dispatches;
    QStringList messages;
};

void PrintTo(const Held& h, std::ostream* os)
{
    *os << h.name;
}

class HeldEnterDuringANumberedSearch : public SearchWindow, public ::testing::WithParamInterface<Held> {};

// Enter held on the focused "Hľadaj a čísluj": the first press starts the
// search, the repeats that reach the button during it start nothing more.
TEST_P(HeldEnterDuringANumberedSearch, StartsOneSearchOnly)
{
    const Held& h = GetParam();
    openMaze(5, {5, 5}, {1, 1});
    form->btnHladaj2->setFocus();
    int most = 0;
    EachDispatch each([&](int k) {
        most = std::max(most, form->searchesRunning());
        repeat(QApplication::focusWidget(), Qt::Key_Return);
        if (k == h.stopAt)
            click(form->btnStoj);
    });
    each.start();
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Return, false);
    sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Return, false);

    EXPECT_EQ(most, 1) << "a search started inside the first";
    EXPECT_EQ(each.count(), h.dispatches);
    EXPECT_EQ(prompter.messages, h.messages);
    EXPECT_EQ(zastaveny, h.stopAt > 0) << "a new level would have cleared the stop flag";
}

INSTANTIATE_TEST_SUITE_P(Runs, HeldEnterDuringANumberedSearch,
                         ::testing::Values(Held{"RunsToItsFind", 0, 25, {Mam}},
                                           Held{"TheStopButtonStillStopsIt", 6, 6, {Zastavene}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state a refused search must leave alone.
struct Snapshot {
    TBludisko grid;
    bool najdeny;
    bool zastaveny;
    QStringList log;
    QImage surface;
    bool stojShown;
    bool vytvorEnabled;
    bool operator==(const Snapshot&) const = default;
};

// Searches nest up to the cap that the main thread's stack allows, in this
// build too; every press past it beeps and changes nothing, and a stop then
// ends every level, each with its own outcome box, innermost first.
TEST_F(HeldKeys, PressesPastTheNestingCapAreRefusedWithABeep)
{
    openMaze(5, {5, 5}, {1, 1});
    const int cap = form->maxSearches();
    ASSERT_GE(cap, 100);
    form->btnHladaj2->setFocus();
    const auto snapshot = [&] {
        return Snapshot{
            grid, najdeny, zastaveny, log(), surface(), form->btnStoj->isVisible(), form->btnVytvor->isEnabled()};
    };
    int refusedChecks = 0;
    QList<int> runningAtMessage;
    prompter.onMessage = [&](const QString&) { runningAtMessage << form->searchesRunning(); };
    EachDispatch each([&](int k) {
        // Enter acts as it goes down and is let go during the run it started.
        sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Return, false);
        if (k < cap) {
            // Each run starts the next in the delay of its first entry, by a distinct Enter.
            ASSERT_EQ(form->searchesRunning(), k);
            sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Return, false);
            return;
        }
        if (k != cap)
            return;
        ASSERT_EQ(form->searchesRunning(), cap);
        EXPECT_TRUE(form->btnStoj->isVisible()) << "at the cap the innermost run can always be stopped";
        const Snapshot before = snapshot();
        const int beeps = prompter.beeps;
        strike(QApplication::focusWidget(), Qt::Key_Return);
        strike(QApplication::focusWidget(), Qt::Key_Space);
        click(form->btnHladaj2);
        click(form->btnHladaj1);
        EXPECT_EQ(prompter.beeps, beeps + 4);
        EXPECT_EQ(form->searchesRunning(), cap);
        EXPECT_TRUE(snapshot() == before) << "a refused search changed the window";
        ++refusedChecks;
        click(form->btnStoj);
    });
    each.start();
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Return, false);

    EXPECT_EQ(refusedChecks, 1);
    EXPECT_EQ(each.count(), cap) << "one entry per run, then the stop";
    EXPECT_EQ(prompter.messages, QStringList(cap, Zastavene));
    QList<int> innermostFirst;
    for (int running = cap; running >= 1; --running)
        innermostFirst << running;
    EXPECT_EQ(runningAtMessage, innermostFirst);
    EXPECT_EQ(form->searchesRunning(), 0);
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_TRUE(form->btnVytvor->isEnabled());
}

TEST_F(HeldKeys, WithTheCapReachedAfterARunEndsTheNextSearchStartsAgain)
{
    // A window allowing two searches: the third is refused, and once the
    // inner run has ended a further one may start inside the outer.
    ASSERT_NO_FATAL_FAILURE(open({.maxSearches = 2}));
    maze(ThreeCellCorridor, {5, 5}, {1, 1});
    int most = 0;
    EachDispatch each([&](int k) {
        most = std::max(most, form->searchesRunning());
        if (k == 1 || k == 2)
            click(form->btnHladaj2);  // the second nests, the third is refused
        if (k == 5)
            click(form->btnHladaj2);  // the outer run's second entry, the inner run ended: this one nests
    });
    each.start();
    click(form->btnHladaj2);

    EXPECT_EQ(most, 2);
    EXPECT_EQ(prompter.beeps, 1);
    const QString NedaNajst = QStringLiteral("Netvor sa neda najst");
    EXPECT_EQ(prompter.messages, (QStringList{NedaNajst, NedaNajst, NedaNajst}));
}

}  // namespace
