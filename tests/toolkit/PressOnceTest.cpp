// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PressOnce.h"

#include "toolkit/KeyRepeats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

void send(QWidget* to, QEvent::Type type, int key, bool autoRepeat, quint64 timestamp = 0)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(to, &event);
}

struct Held {
    const char* name;
    int key;
};

void PrintTo(const Held& h, std::ostream* os)
{
    *os << h.name;
}

class HeldKey : public ::testing::TestWithParam<Held> {};

// A key held on a button arrives as one press, auto-repeated presses (on X11
// without detectable repeat also auto-repeated releases) and one release.
TEST_P(HeldKey, PressesTheButtonOnce)
{
    QPushButton button(QStringLiteral("Hľadaj a čísluj"));
    button.setAutoDefault(true);
    new PressOnce(&button);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    const int key = GetParam().key;
    send(&button, QEvent::KeyPress, key, false);
    for (int i = 0; i < 30; ++i) {
        send(&button, QEvent::KeyRelease, key, true);
        send(&button, QEvent::KeyPress, key, true);
    }
    send(&button, QEvent::KeyRelease, key, false);
    EXPECT_EQ(clicks, 1);

    // A fresh press acts again.
    send(&button, QEvent::KeyPress, key, false);
    send(&button, QEvent::KeyRelease, key, false);
    EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey,
                         ::testing::Values(Held{"Return", Qt::Key_Return}, Held{"KeypadEnter", Qt::Key_Enter},
                                           Held{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

// X11 sends a repeat as a release and a press with one timestamp; Qt marks
// the pair only if it sees the press in time, so under load some come unmarked.
TEST(PressOnce, AnUnmarkedRepeatOfEnterIsTheReleaseAndPressOfOneMoment)
{
    QPushButton button(QStringLiteral("Hľadaj a čísluj"));
    button.setAutoDefault(true);
    new PressOnce(&button);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    quint64 t = 5000;
    send(&button, QEvent::KeyPress, Qt::Key_Return, false, t);
    for (int i = 0; i < 10; ++i) {
        t += 40;
        send(&button, QEvent::KeyRelease, Qt::Key_Return, false, t);
        send(&button, QEvent::KeyPress, Qt::Key_Return, false, t);
    }
    EXPECT_EQ(clicks, 1);
    // Let go, and pressed again a moment later: a fresh press.
    send(&button, QEvent::KeyRelease, Qt::Key_Return, false, t + 30);
    send(&button, QEvent::KeyPress, Qt::Key_Return, false, t + 90);
    send(&button, QEvent::KeyRelease, Qt::Key_Return, false, t + 130);
    EXPECT_EQ(clicks, 2);
}

struct Sequence {
    const char* name;
    int key;
    std::vector<QEvent::Type> events;  // each unmarked, as an X server asked for detectable repeats sends them
    int clicks;
};

void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.name;
}

class PressesAlone : public ::testing::TestWithParam<Sequence> {};

// With detectable auto-repeat a held key's repeats are presses without
// releases, and Qt does not mark them: a press of a key that is down repeats.
// A release is let go, however soon another press follows.
TEST_P(PressesAlone, AKeyThatIsDownDoesNotPressAgain)
{
    const Sequence& s = GetParam();
    QPushButton button(QStringLiteral("Hľadaj a čísluj"));
    button.setAutoDefault(true);
    new PressOnce(&button);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    quint64 t = 7000;
    for (const QEvent::Type type : s.events)
        send(&button, type, s.key, false, t += 40);
    EXPECT_EQ(clicks, s.clicks);
}

constexpr auto Down = QEvent::KeyPress;
constexpr auto Up = QEvent::KeyRelease;

INSTANTIATE_TEST_SUITE_P(
    Keys, PressesAlone,
    ::testing::Values(Sequence{"HeldSpace", Qt::Key_Space, {Down, Down, Down, Down, Down, Up}, 1},
                      Sequence{"HeldReturn", Qt::Key_Return, {Down, Down, Down, Down, Down, Up}, 1},
                      Sequence{"SpaceTappedThenHeld", Qt::Key_Space, {Down, Up, Down, Down, Down, Up}, 2},
                      Sequence{"ReturnTappedThenHeld", Qt::Key_Return, {Down, Up, Down, Down, Down, Up}, 2},
                      Sequence{"SpaceTappedTwice", Qt::Key_Space, {Down, Up, Down, Up}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A key event that a control leaves alone goes on to its parents, and past
// the application's filters again: it is the one fresh press all the way.
TEST(KeyRepeats, APressPassedOnToTheParentIsStillFresh)
{
    class Watch : public QObject {
    public:
        std::vector<bool> seen;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                seen.push_back(KeyRepeats::isRepeat(*static_cast<QKeyEvent*>(event)));
            return false;
        }
    };
    QWidget parent;
    auto* child = new QWidget(&parent);  // a plain widget ignores every key
    Watch watch;
    parent.installEventFilter(&watch);
    child->installEventFilter(&watch);
    KeyRepeats::watch();

    send(child, QEvent::KeyPress, Qt::Key_Return, false, 9000);
    send(child, QEvent::KeyRelease, Qt::Key_Return, false, 9040);
    EXPECT_EQ(watch.seen, (std::vector<bool>{false, false}));
    send(child, QEvent::KeyPress, Qt::Key_Return, false, 9100);
    send(child, QEvent::KeyPress, Qt::Key_Return, false, 9140);
    send(child, QEvent::KeyRelease, Qt::Key_Return, false, 9180);
    EXPECT_EQ(watch.seen, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST(PressOnce, OtherKeysRepeatAsUsual)
{
    for (const int key : {Qt::Key_Tab, Qt::Key_Up, Qt::Key_A}) {
        const QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        EXPECT_FALSE(PressOnce::isRepeatedPress(&repeat)) << key;
    }
}

}  // namespace
