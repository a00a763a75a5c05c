// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Keys as an X server sends them: struck and held through xdotool on a server
// of the test's own (run_under_xvfb), with the server's own auto-repeat. The
// offscreen platform cannot show these: there a test makes up the events.

#include "../ui/SearchHarness.h"

#include <QGuiApplication>
#include <QProcess>

namespace {

// xdotool's commands, run while the test's event loop or a walk's sleep goes on.
class Keys {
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

class X11Keys : public SearchWindow {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through run_under_xvfb";
        SearchWindow::SetUp();
    }
};

// Space struck on "Hľadaj a čísluj" during a numbered search's two-second
// delay, then pressed again a moment later and held past the delay. The
// first release is served while the key is down again, and is no repeat: the
// tap starts a search inside the first, and letting go of the held key
// starts a third inside the second.
TEST_F(X11Keys, TwoQuickTapsOfSpaceDuringADelayStartTwoSearches)
{
    // The start on the monster: every search ends after the delay of its one entry.
    openMaze(5, {1, 1}, {1, 1});
    form->TrackBar1->setValue(2000);
    form->btnHladaj2->setFocus();
    Keys keys;
    int most = 0;
    prompter.onMessage = [&](const QString&) {
        most = std::max(most, form->searchesRunning());
        if (prompter.messages.size() == 1)
            keys.start({"keydown", "space", "sleep", "0.04", "keyup", "space", "sleep", "0.04", "keydown", "space",
                        "sleep", "2.5", "keyup", "space"});
    };
    form->btnHladaj2->click();
    ASSERT_TRUE(keys.finish());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->searchesRunning() == 0; }, 30000));
    // Whatever the server still sends of the keys.
    QTest::qWait(200);

    EXPECT_EQ(prompter.messages, QStringList(3, QStringLiteral("mam"))) << "one tap was lost";
    EXPECT_EQ(most, 3) << "each search starts inside the one before";
}

// A held key repeats on the server; a command button still presses once.
TEST_F(X11Keys, SpaceHeldOnACommandButtonPressesItOnce)
{
    openMaze(5, {1, 1}, {1, 1});
    form->btnHladaj2->setFocus();
    int clicks = 0;
    QObject::connect(form->btnHladaj2, &QPushButton::clicked, [&] { ++clicks; });
    Keys keys;
    keys.start({"keydown", "space", "sleep", "1.5", "keyup", "space"});
    ASSERT_TRUE(keys.finish());
    QTest::qWait(200);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("mam")});
}

// A number box's arrow key held down steps again and again.
TEST_F(X11Keys, AHeldArrowKeyStepsANumberBoxRepeatedly)
{
    NumberBox* box = form->SEd_dimension;
    box->setValue(5);
    box->editor()->setFocus();
    Keys keys;
    keys.start({"keydown", "Up", "sleep", "1.5", "keyup", "Up"});
    ASSERT_TRUE(keys.finish());
    QTest::qWait(200);
    EXPECT_GT(box->value(), 6) << "the held arrow stepped once only";
}

}  // namespace
