// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// SIGTERM, SIGHUP and SIGINT during the window's searches: every running
// search stops as the stop button stops it, the close is carried out once the
// searches have unwound, and the exit status tells the signal.

#include "SearchHarness.h"
#include "toolkit/StopSignals.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

struct SignalCase {
    const char* name;
    int signal;
    bool path;    // "Hľadaj len cestu" instead of "Hľadaj a čísluj"
    int innerAt;  // dispatch in which a numbered search is started inside; 0: none
    int signalAt;
    QStringList messages;
};

void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignalDuringRun : public SearchWindow, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringRun, StopsEveryRunAndClosesOnceTheyHaveUnwound)
{
    const SignalCase& c = GetParam();
    openMaze(5, {5, 5}, {1, 1});
    EachDispatch each([&](int k) {
        if (k == c.innerAt)
            click(form->btnHladaj2);
        if (k == c.signalAt) {
            std::raise(c.signal);
            // Read in a dispatch, after which a click in the same dispatch starts nothing.
            QCoreApplication::processEvents();
            ASSERT_TRUE(form->closeRequest().requested());
            click(form->btnHladaj2);
        }
    });
    each.start();
    click(c.path ? form->btnHladaj1 : form->btnHladaj2);

    // The dispatch run to read the signal counts one; a cell entered after it would count more.
    EXPECT_EQ(each.count(), c.signalAt + 1) << "a cell was entered after the signal";
    EXPECT_TRUE(zastaveny);
    EXPECT_FALSE(najdeny);
    EXPECT_EQ(prompter.messages, c.messages);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(form->exitStatus(), exitStatusAfter(c.signal));
    EXPECT_EQ(log(), QStringList{}) << "the runs unwound";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SignalDuringRun,
    ::testing::Values(
        SignalCase{"TermDuringPathSearch", SIGTERM, true, 0, 5, {QStringLiteral("Zastavené používateľom")}},
        SignalCase{"HupDuringNumberedSearch", SIGHUP, false, 0, 5, {QStringLiteral("Zastavene pouzivatelom")}},
        SignalCase{"IntDuringNestedSearches",
                   SIGINT,
                   false,
                   2,
                   6,
                   {QStringLiteral("Zastavene pouzivatelom"), QStringLiteral("Zastavene pouzivatelom")}}),
    [](const auto& info) { return std::string(info.param.name); });

using StopSignalWindow = SearchWindow;

TEST_F(StopSignalWindow, WithNoRunTheWindowClosesAtOnce)
{
    openMaze(5, {5, 5}, {1, 1});
    std::raise(SIGTERM);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(form->exitStatus(), exitStatusAfter(SIGTERM));
}

TEST_F(StopSignalWindow, ARealBoxWaitingForTheUserIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(open({.realBoxes = true}));
    openMaze(5, {5, 5}, {1, 1});
    // Once the found text's box is open, the signal; should the box stay, close
    // it after a while so that the test fails instead of hanging.
    int boxesLeftOpen = 0;
    QTimer signalInBox;
    QObject::connect(&signalInBox, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == nullptr)
            return;
        signalInBox.stop();
        std::raise(SIGTERM);
        QTimer::singleShot(2000, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxesLeftOpen;
                box->close();
            }
        });
    });
    signalInBox.start(10);
    click(form->btnHladaj2);
    EXPECT_EQ(boxesLeftOpen, 0);
    EXPECT_TRUE(najdeny);
    EXPECT_TRUE(zastaveny);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(form->exitStatus(), exitStatusAfter(SIGTERM));
}

TEST(StopSignals, OnlyWhileAnObjectLivesAndThenAsBefore)
{
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        int seen = 0;
        auto first = std::make_unique<StopSignals>();
        StopSignals caught([&](int signal) { seen = signal; });
        first.reset();  // overlapping lives, as a window replaced by a new one
        EXPECT_EQ(StopSignals::pending(), 0);
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        EXPECT_EQ(StopSignals::pending(), SIGHUP) << "the first one counts";
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, SIGTERM) << "each one reaches the dispatch";
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    // A new object does not see what came for an earlier one.
    const StopSignals later;
    EXPECT_EQ(StopSignals::pending(), 0);
}

}  // namespace
