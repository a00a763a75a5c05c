// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QApplication>
#include <QLineEdit>

#include <optional>

namespace {

// The controls a keyboard-only user moves between.
enum class At { Hladaj1, Hladaj2, Stoj, SEd_x };

QWidget* control(TForm1& f, At at)
{
    switch (at) {
    case At::Hladaj1:
        return f.btnHladaj1;
    case At::Hladaj2:
        return f.btnHladaj2;
    case At::Stoj:
        return f.btnStoj;
    case At::SEd_x:
        return f.SEd_x;
    }
    return nullptr;
}

// Whether the focus is on the control or inside it (a number box's editor).
bool focusOn(TForm1& f, At at)
{
    QWidget* c = control(f, at);
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == c || c->isAncestorOf(focus));
}

const char* name(At at)
{
    switch (at) {
    case At::Hladaj1:
        return "Hľadaj len cestu";
    case At::Hladaj2:
        return "Hľadaj a čísluj";
    case At::Stoj:
        return "Zastav prehľadávanie";
    case At::SEd_x:
        return "Stĺpec";
    }
    return "?";
}

// What the user does with the keyboard in the delay of a given entry,
// always to whichever control has the focus.
enum class Key { Space, Enter, Digit, Tab, BackTab };

struct Step {
    int at;
    std::vector<Key> keys;
    std::optional<At> focusBefore = {};  // where the focus stands when the step begins
};

struct FocusCase {
    const char* name;
    At start;  // the button the run is started from, with Space
    std::vector<Step> steps;
    int dispatches;
    QStringList messages;
    At focusAfter;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString Mam = QStringLiteral("Mám");
const QString mam = QStringLiteral("mam");
const QString ZastavenePath = QStringLiteral("Zastavené používateľom");
const QString Zastavene = QStringLiteral("Zastavene pouzivatelom");

const FocusCase Cases[] = {
    // A digit typed during the run goes nowhere: the focus is on the stop button, not in "Stĺpec".
    {"PathSearchRunsToItsFind", At::Hladaj1, {{3, {Key::Digit}, At::Stoj}, {20, {}, At::Stoj}}, 25, {Mam}, At::Hladaj1},
    {"PathSearchStoppedBySpace", At::Hladaj1, {{4, {Key::Space}, At::Stoj}}, 4, {ZastavenePath}, At::Hladaj1},
    {"PathSearchStoppedByEnter", At::Hladaj1, {{4, {Key::Enter}, At::Stoj}}, 4, {ZastavenePath}, At::Hladaj1},
    // Moved elsewhere during the run, the focus stays there.
    {"FocusMovedDuringThePathSearch",
     At::Hladaj1,
     {{2, {Key::Tab}, At::Stoj}, {3, {}, At::SEd_x}},
     25,
     {Mam},
     At::SEd_x},
    {"NumberedSearchKeepsTheFocus", At::Hladaj2, {{3, {Key::Digit}, At::Hladaj2}}, 25, {mam}, At::Hladaj2},
    // Back to the stop button with Shift+Tab and stopped with Space; the
    // hidden stop button hands the focus on to the next command.
    {"NumberedSearchStoppedFromTheKeyboard",
     At::Hladaj2,
     {{3, {Key::BackTab, Key::BackTab}, At::Hladaj2}, {4, {Key::Space}, At::Stoj}},
     4,
     {Zastavene},
     At::Hladaj1},
    // A path search started inside a numbered one takes the focus to its stop
    // button and gives it back to its own button when it ends.
    {"PathSearchNestedInANumberedSearch",
     At::Hladaj2,
     {{3, {Key::BackTab, Key::Space}, At::Hladaj2}, {4, {}, At::Stoj}, {6, {Key::Space}, At::Stoj}},
     6,
     {ZastavenePath, Zastavene},
     At::Hladaj1},
    {"NumberedSearchNestedInANumberedSearch",
     At::Hladaj2,
     {{3, {Key::Space}, At::Hladaj2}, {5, {}, At::Hladaj2}},
     3 + 25,
     {mam},
     At::Hladaj2},
};

// Counts the times the focus comes into a control, for a moment or to stay.
class FocusVisits : public QObject {
public:
    explicit FocusVisits(QWidget* control) : control_(control) { QApplication::instance()->installEventFilter(this); }
    ~FocusVisits() override { QApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
            (watched == control_ || control_->isAncestorOf(static_cast<QWidget*>(watched))))
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* control_;
};

class KeyboardOnly : public SearchWindow, public ::testing::WithParamInterface<FocusCase> {
protected:
    static void press(Key key)
    {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        switch (key) {
        case Key::Space:
            QTest::keyClick(to, Qt::Key_Space);
            break;
        case Key::Enter:
            QTest::keyClick(to, Qt::Key_Return);
            break;
        case Key::Digit:
            QTest::keyClick(to, Qt::Key_7);
            break;
        case Key::Tab:
            QTest::keyClick(to, Qt::Key_Tab);
            break;
        case Key::BackTab:
            QTest::keyClick(to, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
    }
};

TEST_P(KeyboardOnly, TheFocusStaysWithTheCommandsThatWork)
{
    const FocusCase& c = GetParam();
    openMaze(5, {5, 5}, {1, 1});
    control(*form, c.start)->setFocus(Qt::TabFocusReason);
    EachDispatch each([&](int k) {
        SCOPED_TRACE(k);
        for (const Step& s : c.steps) {
            if (s.at != k)
                continue;
            if (s.focusBefore) {
                EXPECT_TRUE(focusOn(*form, *s.focusBefore)) << "not on " << name(*s.focusBefore);
            }
            for (const Key key : s.keys)
                press(key);
        }
    });
    FocusVisits intoStartColumn(form->SEd_x);
    each.start();
    press(Key::Space);

    EXPECT_EQ(each.count(), c.dispatches);
    EXPECT_EQ(prompter.messages, c.messages);
    EXPECT_TRUE(focusOn(*form, c.focusAfter)) << "not on " << name(c.focusAfter);
    EXPECT_EQ(form->SEd_x->editor()->text(), QStringLiteral("1")) << "the start column was typed over";
    EXPECT_EQ(form->SEd_x->value(), 1);
    EXPECT_EQ(intoStartColumn.count, c.focusAfter == At::SEd_x ? 1 : 0)
        << "the focus passed through \"Stĺpec\", its text selected";
}

INSTANTIATE_TEST_SUITE_P(Runs, KeyboardOnly, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
