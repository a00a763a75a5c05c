// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// A press of a command button, however it is delivered, takes the focus to
// the button before the command runs, so a number typed into a start box
// outside its limits is corrected first.

#include "SearchHarness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

namespace {

enum class Delivery { Mouse, ScreenReader, Program };

struct Press {
    const char* name;
    QPushButton* TForm1::*button;
    Delivery delivery;
    QStringList messages;  // what the command shows with the start corrected to column 10
};

void PrintTo(const Press& p, std::ostream* os)
{
    *os << p.name;
}

class PressOnACommand : public SearchWindow, public ::testing::WithParamInterface<Press> {};

void deliver(QPushButton* button, Delivery delivery)
{
    switch (delivery) {
    case Delivery::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Delivery::ScreenReader: {
        // What a screen reader's "activate" calls; the click follows from a timer.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    case Delivery::Program:
        button->click();
        break;
    }
}

TEST_P(PressOnACommand, TheFocusComesToTheButtonBeforeItsCommandRuns)
{
    const Press& p = GetParam();
    // The monster at column 10 of row 1, the start row 1: a start corrected to
    // column 10 finds it at once; column 25 lies outside the maze.
    openMaze(10, {10, 1}, {1, 1});
    QPushButton* button = form.get()->*p.button;
    form->btnKresli->setEnabled(true);
    form->btnStoj->show();
    typeInto(form->SEd_x->editor(), QStringLiteral("25"));
    ASSERT_TRUE(form->SEd_x->editor()->hasFocus());
    ASSERT_EQ(form->SEd_x->text(), QStringLiteral("25"));

    // `released` comes before `clicked`, and so before the command.
    std::optional<QString> textAtRelease;
    bool focusAtRelease = false;
    QObject::connect(button, &QPushButton::released, [&] {
        textAtRelease = form->SEd_x->text();
        focusAtRelease = button->hasFocus();
    });
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    deliver(button, p.delivery);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks > 0; })) << "the press never clicked";

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(textAtRelease, QStringLiteral("10")) << "the command would read the uncorrected box";
    EXPECT_TRUE(focusAtRelease);
    EXPECT_EQ(prompter.messages, p.messages);
}

const QString mam = QStringLiteral("mam");
const QString Mam = QStringLiteral("Mám");

const Press Presses[] = {
    {"VytvorByMouse", &TForm1::btnVytvor, Delivery::Mouse, {}},
    {"VytvorByScreenReader", &TForm1::btnVytvor, Delivery::ScreenReader, {}},
    {"KresliByScreenReader", &TForm1::btnKresli, Delivery::ScreenReader, {}},
    {"StojByScreenReader", &TForm1::btnStoj, Delivery::ScreenReader, {}},
    {"Hladaj1ByMouse", &TForm1::btnHladaj1, Delivery::Mouse, {Mam}},
    {"Hladaj1ByScreenReader", &TForm1::btnHladaj1, Delivery::ScreenReader, {Mam}},
    {"Hladaj2ByMouse", &TForm1::btnHladaj2, Delivery::Mouse, {mam}},
    {"Hladaj2ByScreenReader", &TForm1::btnHladaj2, Delivery::ScreenReader, {mam}},
    {"Hladaj2ByProgram", &TForm1::btnHladaj2, Delivery::Program, {mam}},
};

INSTANTIATE_TEST_SUITE_P(Buttons, PressOnACommand, ::testing::ValuesIn(Presses),
                         [](const auto& info) { return std::string(info.param.name); });

// A press while the window is not active: Qt moves the focus child without
// focus events, and the box is still corrected.
TEST_F(SearchWindow, AScreenReadersPressInAnInactiveWindowStillCorrectsTheBox)
{
    openMaze(10, {10, 1}, {1, 1});
    typeInto(form->SEd_x->editor(), QStringLiteral("25"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(form->isActiveWindow());
    ASSERT_EQ(form->SEd_x->text(), QStringLiteral("25"));

    deliver(form->btnHladaj2, Delivery::ScreenReader);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.messages.isEmpty(); }));
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("mam")});
    EXPECT_EQ(form->SEd_x->text(), QStringLiteral("10"));
}

}  // namespace
