// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

using CloseRequestWindow = SearchWindow;

// Checks what a request to close the window does while a search runs: the event is refused and the
// request recorded, the walk goes on, and the program quits once, after the outermost command has
// returned. EachDispatch calls back with the number of each dispatch, and a CloseCase says in
// which of them a nested search, the close and the stop happen. Separate tests cover a close with
// no run and the real message boxes.
struct CloseCase {
    const char* name;
    bool path;    // "Hľadaj len cestu" instead of "Hľadaj a čísluj"
    int innerAt;  // dispatch in which a numbered search is started inside; 0: none
    int closeAt;  // dispatch in which the window is asked to close
    int stopAt;   // 0: no stop
    int dispatches;
    QStringList messages;
};

void PrintTo(const CloseCase& r, std::ostream* os)
{
    *os << r.name;
}

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CloseDuringRun : public CloseRequestWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringRun, WalkGoesOnAndTheProgramEndsWhenTheOutermostCommandReturns)
{
    const CloseCase& c = GetParam();
    openMaze(5, {5, 5}, {1, 1});

    int messagesAfterRequest = 0;
    prompter.onMessage = [&](const QString& text) {
        EXPECT_EQ(quits, 0) << text.toStdString();
        // requested() adds 1 for a box shown after the request and 0 for one shown before, so the
        // sum equals the number of boxes only if none came early.
        messagesAfterRequest += form->closeRequest().requested();
    };
    EachDispatch each([&](int k) {
        SCOPED_TRACE(k);
        if (k > c.closeAt) {
            EXPECT_TRUE(form->isVisible()) << "the window stays open";
            EXPECT_EQ(quits, 0);
        }
        // This click returns only when the inner search has ended. The later dispatches therefore
        // call this function again from within it, and the close and the stop of a nested case
        // land in the inner run.
        if (k == c.innerAt)
            click(form->btnHladaj2);
        if (k == c.closeAt) {
            // Sending the event directly, rather than calling close(), leaves it here afterwards
            // so that its accepted flag can be read.
            QCloseEvent event;
            QCoreApplication::sendEvent(form.get(), &event);
            EXPECT_FALSE(event.isAccepted()) << "a close during a run is only recorded";
            EXPECT_TRUE(form->closeRequest().requested());
        }
        if (k == c.stopAt)
            click(form->btnStoj);
    });
    each.start();
    click(c.path ? form->btnHladaj1 : form->btnHladaj2);

    EXPECT_EQ(each.count(), c.dispatches) << "the walk went on after the request";
    EXPECT_EQ(prompter.messages, c.messages);
    EXPECT_EQ(messagesAfterRequest, c.messages.size()) << "every box came after the request, to close at once";
    EXPECT_EQ(quits, 1);
}

// A walk to the find takes 25 dispatches in this maze. Started in dispatch 2, the inner one brings
// the total to 2 + 25, and the outer run adds neither a dispatch nor a box. When stopped in
// dispatch 6, both runs end there, each with its own box.
INSTANTIATE_TEST_SUITE_P(
    Runs, CloseDuringRun,
    ::testing::Values(CloseCase{"PathSearchRunsToItsFind", true, 0, 3, 0, 25, {QStringLiteral("Mám")}},
                      CloseCase{"NumberedSearchRunsToItsFind", false, 0, 3, 0, 25, {QStringLiteral("mam")}},
                      CloseCase{"PathSearchStopped", true, 0, 3, 5, 5, {QStringLiteral("Zastavené používateľom")}},
                      CloseCase{"NumberedSearchStopped", false, 0, 3, 5, 5, {QStringLiteral("Zastavene pouzivatelom")}},
                      CloseCase{"NestedRunsStopped",
                                false,
                                2,
                                4,
                                6,
                                6,
                                {QStringLiteral("Zastavene pouzivatelom"), QStringLiteral("Zastavene pouzivatelom")}},
                      CloseCase{"NestedRunsFind", false, 2, 4, 0, 2 + 25, {QStringLiteral("mam")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseRequestWindow, WithNoRunTheWindowClosesAtOnce)
{
    openMaze(5, {5, 5}, {1, 1});
    click(form->btnHladaj2);  // a finished run leaves nothing pending
    ASSERT_TRUE(form->isVisible());
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->closeRequest().requested());
    EXPECT_EQ(quits, 0) << "nothing is left to honour later";
}

// The real message boxes: once the request is recorded, none waits for the user.
using CloseWithRealBoxes = SearchWindow;

TEST_F(CloseWithRealBoxes, BoxesOpenedAfterTheRequestCloseAtOnce)
{
    // A fatal failure inside open() returns only from open(), so it has to be passed on here to
    // end the test.
    ASSERT_NO_FATAL_FAILURE(open({.realBoxes = true}));
    openMaze(5, {5, 5}, {1, 1});

    // Should a box wait after all, close it so the test fails instead of hanging.
    int waited = 0;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++waited;
            box->close();
        }
    });
    // A waiting modal box runs an event loop of its own, which lets this timer fire although the
    // click below has not returned.
    watchdog.start(2000);

    EachDispatch each([&](int k) {
        if (k == 1)
            form->close();
    });
    each.start();
    click(form->btnHladaj1);

    EXPECT_EQ(waited, 0) << "a box waited for the user";
    // The full 25 dispatches show that the request made in the first one did not shorten the walk.
    EXPECT_EQ(each.count(), 25);
    EXPECT_TRUE(najdeny);
    EXPECT_EQ(quits, 1);
}

}  // namespace
