// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Keys and clicks as an X server sends them: struck, held and clicked through
// xdotool on a server of the test's own (run_under_xvfb, which sets the key
// repeat to 250 ms and 100 a second), with the server's own auto-repeat. The
// offscreen platform cannot show these: there a test makes up the events.

#include "../ui/SearchHarness.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>

#include <xcb/xcb.h>
// XKB's header names a field `explicit`, a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>
#include <cstdlib>
#include <ostream>

namespace {

const QString NumberedStop = QStringLiteral("Zastavene pouzivatelom");
const QString PathStop = QStringLiteral("Zastavené používateľom");

// xdotool's commands, run while the test's event loop or a walk's sleep goes on.
class Xdotool {
public:
    void start(const QStringList& commands) { process_.start(QStringLiteral("xdotool"), commands); }
    // Waits, serving events, until xdotool has sent everything.
    bool finish()
    {
        return QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, 30000) &&
               process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

// The pointer moved to the middle of a control.
QStringList pointAt(const QWidget* w)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

QStringList sleep(double seconds)
{
    return {QStringLiteral("sleep"), QString::number(seconds)};
}

// The program asks the server for XKB's detectable auto-repeat on its own
// connection; the test sets the flag there either way, to try both kinds of repeat.
bool setDetectableRepeats(bool on)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    auto* reply = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, on ? flag : 0, 0, 0, 0),
        nullptr);
    const bool set = reply && ((reply->value & flag) != 0) == on;
    std::free(reply);
    return set;
}

// Counts the presses of one key that the window system delivers to the
// application, so a test knows that the server did repeat the held key.
class PressCount : public QObject {
public:
    explicit PressCount(int key) : key_(key) { qApp->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && event->spontaneous() && watched->isWindowType() &&
            static_cast<const QKeyEvent*>(event)->key() == key_)
            ++presses;
        return QObject::eventFilter(watched, event);
    }

private:
    int key_;
};

class X11Input : public SearchWindow {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through run_under_xvfb";
        SearchWindow::SetUp();
        ASSERT_TRUE(setDetectableRepeats(true));
        clicks = 0;
        QObject::connect(form->btnHladaj2, &QPushButton::clicked, [this] { ++clicks; });
        prompter.onMessage = [this](const QString&) { most = std::max(most, form->searchesRunning()); };
    }

    // A numbered search over an open 10 x 10 maze, two seconds after each
    // step, started by a click of the mouse on "Hľadaj a čísluj"; the monster
    // far enough away that only the stop ends it.
    QStringList clickToStartANumberedSearch(int delay = 2000)
    {
        openMaze(10, {10, 10}, {1, 1});
        form->TrackBar1->setValue(delay);
        return pointAt(form->btnHladaj2) << QStringLiteral("click") << QStringLiteral("1");
    }
    QStringList clickStop() { return pointAt(form->btnStoj) << QStringLiteral("click") << QStringLiteral("1"); }

    // Runs xdotool's commands, then waits for every search to end.
    void run(const QStringList& commands)
    {
        Xdotool xdotool;
        xdotool.start(commands);
        ASSERT_TRUE(xdotool.finish());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->searchesRunning() == 0; }, 30000));
        // Whatever the server still sends of the keys.
        QTest::qWait(200);
    }

    int clicks = 0;  // of "Hľadaj a čísluj"
    int most = 0;    // searches running inside one another when a box was shown
};

// A click of the mouse on a search button inside a numbered search that a
// click started, the button pressed and let go in one delay of the running
// walk or in two: the walk takes the press in one dispatch and the release in
// a later one. Exactly that one search runs inside the first; the stop, in
// its delay, ends both, and each says so.
struct NestedClick {
    const char* name;
    bool path;       // "Hľadaj len cestu" instead of "Hľadaj a čísluj"
    double pressAt;  // seconds after the starting click; the delay is 2 s
    double releaseAt;
    QStringList boxes;
};

void PrintTo(const NestedClick& c, std::ostream* os)
{
    *os << c.name;
}

class ClickInsideANumberedSearch : public X11Input, public ::testing::WithParamInterface<NestedClick> {};

TEST_P(ClickInsideANumberedSearch, StartsExactlyThatSearch)
{
    const NestedClick& c = GetParam();
    QStringList commands = clickToStartANumberedSearch();
    QPushButton* target = c.path ? form->btnHladaj1 : form->btnHladaj2;
    commands << sleep(c.pressAt) << pointAt(target) << QStringLiteral("mousedown") << QStringLiteral("1")
             << sleep(c.releaseAt - c.pressAt) << QStringLiteral("mouseup") << QStringLiteral("1") << sleep(0.3)
             << clickStop();
    run(commands);

    EXPECT_EQ(prompter.messages, c.boxes);
    EXPECT_EQ(most, 2) << "one search inside the first";
}

INSTANTIATE_TEST_SUITE_P(
    X11Input, ClickInsideANumberedSearch,
    ::testing::Values(NestedClick{"numbered_in_one_delay", false, 0.6, 0.7, {NumberedStop, NumberedStop}},
                      NestedClick{"numbered_across_a_dispatch", false, 1.0, 3.0, {NumberedStop, NumberedStop}},
                      NestedClick{"path_in_one_delay", true, 0.6, 0.7, {PathStop, NumberedStop}},
                      NestedClick{"path_across_a_dispatch", true, 1.0, 3.0, {PathStop, NumberedStop}}),
    [](const auto& info) { return std::string(info.param.name); });

// Space struck on "Hľadaj a čísluj" during a numbered search's two-second
// delay, then pressed again a moment later and held past the delay. The
// first release is served while the key is down again, and is no repeat: the
// tap starts a search inside the first, and letting go of the held key
// starts a third inside the second. The first search is started by a click
// of the mouse, which leaves nothing behind to press the button again.
TEST_F(X11Input, TwoQuickTapsOfSpaceDuringADelayStartTwoSearches)
{
    // The start on the monster: every search ends after the delay of its one entry.
    openMaze(5, {1, 1}, {1, 1});
    form->TrackBar1->setValue(2000);
    run(pointAt(form->btnHladaj2) << QStringLiteral("click") << QStringLiteral("1") << sleep(0.5)
                                  << QStringList{"keydown", "space", "sleep", "0.04", "keyup", "space", "sleep", "0.04",
                                                 "keydown", "space", "sleep", "2.5", "keyup", "space"});

    EXPECT_EQ(prompter.messages, QStringList(3, QStringLiteral("mam"))) << "one tap was lost, or one too many";
    EXPECT_EQ(most, 3) << "each search starts inside the one before";
}

// The keys that press a focused button, as xdotool names them: the main
// Enter key is Return to X, the keypad's is KP_Enter (Qt's Enter).
struct HeldKey {
    const char* name;
    int qtKey;
    bool detectable;  // XKB's detectable auto-repeat: repeats come as presses alone
};

void PrintTo(const HeldKey& k, std::ostream* os)
{
    *os << k.name << (k.detectable ? " (detectable repeats)" : " (repeats as release and press)");
}

std::string heldKeyName(const ::testing::TestParamInfo<HeldKey>& info)
{
    return std::string(info.param.name) + (info.param.detectable ? "_detectable" : "_release_and_press");
}

const HeldKey HeldKeys[] = {
    {"Return", Qt::Key_Return, true},  {"KP_Enter", Qt::Key_Enter, true},  {"space", Qt::Key_Space, true},
    {"Return", Qt::Key_Return, false}, {"KP_Enter", Qt::Key_Enter, false}, {"space", Qt::Key_Space, false},
};

class HeldKeyOnAButton : public X11Input, public ::testing::WithParamInterface<HeldKey> {
protected:
    void SetUp() override
    {
        X11Input::SetUp();
        ASSERT_TRUE(setDetectableRepeats(GetParam().detectable));
    }
    static QStringList hold(double seconds)
    {
        const QString key = QString::fromLatin1(GetParam().name);
        return QStringList{QStringLiteral("keydown"), key} << sleep(seconds) << QStringLiteral("keyup") << key;
    }
};

// Held for three seconds on "Hľadaj a čísluj" inside a numbered search that
// a click started: the key presses the button once (Space on its release, the
// Enter keys on the press), so one search runs inside the first, and the
// key's repeats, served in that search's delays, press nothing.
TEST_P(HeldKeyOnAButton, DuringADelayPressesItOnce)
{
    const PressCount count(GetParam().qtKey);
    run(clickToStartANumberedSearch(1000) << sleep(0.3) << hold(3.0) << sleep(0.2) << clickStop());

    EXPECT_GT(count.presses, 5) << "the server did not repeat the key";
    EXPECT_EQ(clicks, 2) << "the click and the key";
    EXPECT_EQ(prompter.messages, QStringList(2, NumberedStop));
    EXPECT_EQ(most, 2);
}

// Held for three seconds on "Hľadaj a čísluj" with no search running: the
// search it starts ends in one step, so the key's repeats reach the window
// between searches, and press nothing.
TEST_P(HeldKeyOnAButton, OutsideADelayPressesItOnce)
{
    openMaze(5, {1, 1}, {1, 1});
    form->btnHladaj2->setFocus();
    const PressCount count(GetParam().qtKey);
    run(hold(3.0));

    EXPECT_GT(count.presses, 5) << "the server did not repeat the key";
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("mam")});
}

// Two quick taps are two presses, whatever the kind of repeat.
TEST_P(HeldKeyOnAButton, TwoQuickTapsPressItTwice)
{
    openMaze(5, {1, 1}, {1, 1});
    form->btnHladaj2->setFocus();
    run(hold(0.04) << sleep(0.04) << hold(0.04));

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(prompter.messages, QStringList(2, QStringLiteral("mam")));
}

INSTANTIATE_TEST_SUITE_P(X11Input, HeldKeyOnAButton, ::testing::ValuesIn(HeldKeys), heldKeyName);

// A number box's arrow key held down steps again and again.
TEST_F(X11Input, AHeldArrowKeyStepsANumberBoxRepeatedly)
{
    NumberBox* box = form->SEd_dimension;
    box->setValue(5);
    box->editor()->setFocus();
    run({"keydown", "Up", "sleep", "1.5", "keyup", "Up"});
    EXPECT_GT(box->value(), 6) << "the held arrow stepped once only";
}

}  // namespace
