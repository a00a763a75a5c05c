// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PressOnce.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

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
    EXPECT_EQ(clicks, 2);
}

TEST(PressOnce, OtherKeysRepeatAsUsual)
{
    for (const int key : {Qt::Key_Tab, Qt::Key_Up, Qt::Key_A}) {
        const QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        EXPECT_FALSE(PressOnce::isRepeatedPress(&repeat)) << key;
    }
}

}  // namespace
