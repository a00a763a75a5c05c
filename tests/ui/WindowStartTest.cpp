// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "ui/WindowPlace.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

using StartState = WindowTest;

// Checks the window as SetUp() leaves it, before any button is pressed: title, outer geometry,
// default values and an empty log.
TEST_F(StartState, WindowSettings)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bludisko - nastavenia"));
    // The frame, where the platform has one, is known only after the window is mapped. The designed
    // place (444, 121) where the screen holds the whole frame there; WindowPlaceTest has the other screens.
    const QRect placed(
        windowPlace(form->screen()->availableGeometry(), QSize(883, 683), form->screen()->devicePixelRatio()),
        QSize(883, 683));
    // Polls for up to two seconds while handling events, because the frame's final geometry may
    // arrive only after the window is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == placed; }, 2000))
        << "outer geometry " << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    EXPECT_EQ(form->dimension(), 10);
    EXPECT_FALSE(form->Image1->hasCanvas()) << "the surface exists only after the first drawing";
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("50"));
}

// Goes through one table of all the placed controls and compares parent, geometry, state and text
// with the design. A control that is moved or renamed on purpose needs its row changed here too.
TEST_F(StartState, EveryControlWhereTheDesignPutsIt)
{
    struct Control {
        const char* name;
        QWidget* widget;
        QWidget* parent;
        QRect geometry;  // labels: only the top-left is fixed
        QString text;
        bool enabled;
        bool shown;  // visible in itself (a hidden parent hides it on screen)
    };
    // The two possible parents. Geometry is relative to the parent, so the rows with p count from
    // Panel1's corner and not from the window's.
    QWidget* w = form.get();
    QWidget* p = form->Panel1;
    const Control controls[] = {
        {"Bevel1", form->Bevel1, w, {4, 7, 195, 209}, {}, true, true},
        {"Label1", form->Label1, w, {17, 55, 0, 0}, QStringLiteral("Pozícia netvora"), true, true},
        {"Label2", form->Label2, w, {17, 100, 0, 0}, QStringLiteral("Počet stien v bludisku"), true, true},
        {"Label3", form->Label3, w, {17, 10, 0, 0}, QStringLiteral("Rozmer bludiska"), true, true},
        {"Image1", form->Image1, w, {210, 5, 651, 641}, {}, true, true},
        {"btnVytvor", form->btnVytvor, w, {22, 136, 154, 25}, QStringLiteral("Vytvor bludisko"), true, true},
        {"btnKresli",
         form->btnKresli,
         w,
         {22, 178, 154, 25},
         QStringLiteral("Vykresli bludisko s netvorom"),
         false,
         true},
        {"SEd_netvor_x", form->SEd_netvor_x, w, {69, 70, 51, 22}, QStringLiteral("8"), true, true},
        {"SEd_netvor_y", form->SEd_netvor_y, w, {17, 70, 51, 22}, QStringLiteral("8"), true, true},
        {"Edit1", form->Edit1, w, {132, 105, 39, 21}, QStringLiteral("50"), true, true},
        {"SEd_dimension", form->SEd_dimension, w, {17, 30, 36, 22}, QStringLiteral("10"), true, true},
        {"btnStoj", form->btnStoj, w, {15, 615, 181, 25}, QStringLiteral("Zastav prehľadávanie"), true, false},
        {"Panel1", form->Panel1, w, {5, 220, 191, 386}, {}, true, false},
        {"Label4", form->Label4, p, {12, 13, 0, 0}, QStringLiteral("Začiatok prehľadávania"), true, true},
        {"Label7", form->Label7, p, {85, 35, 0, 0}, QStringLiteral("Riadok"), true, true},
        {"Label8", form->Label8, p, {85, 60, 0, 0}, QStringLiteral("Stĺpec"), true, true},
        {"Label6", form->Label6, p, {7, 168, 0, 0}, QStringLiteral("Rýchlosť prehľadávania"), true, true},
        {"Label5", form->Label5, p, {13, 228, 0, 0}, QStringLiteral("Navigácia"), true, true},
        {"btnHladaj1", form->btnHladaj1, p, {21, 101, 152, 25}, QStringLiteral("Hľadaj len cestu"), true, true},
        {"btnHladaj2", form->btnHladaj2, p, {22, 131, 151, 25}, QStringLiteral("Hľadaj a čísluj"), true, true},
        {"SEd_x", form->SEd_x, p, {125, 59, 51, 22}, QStringLiteral("1"), true, true},
        {"SEd_y", form->SEd_y, p, {125, 34, 51, 22}, QStringLiteral("1"), true, true},
        {"Memo1", form->Memo1, p, {69, 234, 117, 142}, {}, true, true},
        {"TrackBar1", form->TrackBar1, p, {2, 185, 189, 31}, {}, true, true},
    };
    for (const Control& c : controls) {
        // Adds the control's name to each failure below, which would otherwise not tell which row
        // it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        // A width of 0 marks the labels, whose size depends on the font; only their position is
        // compared.
        if (c.geometry.width() > 0)
            EXPECT_EQ(c.widget->geometry(), c.geometry);
        else
            EXPECT_EQ(c.widget->pos(), c.geometry.topLeft());
        EXPECT_EQ(c.widget->isEnabled(), c.enabled);
        // isHidden() reports the widget's own state. isVisible() would be false for each control
        // in Panel1 as long as the panel itself is hidden.
        EXPECT_EQ(!c.widget->isHidden(), c.shown);
        // The widget's type decides how its text is read. Edit1 matches none of the three casts,
        // so its row's text is not compared here; WindowSettings checks that value.
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            EXPECT_EQ(label->text(), c.text);
            EXPECT_GE(label->width(), label->sizeHint().width()) << "a label must show its whole text";
        } else if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
            // Keeps 8 pixels free for the button's edges: a button 154 wide leaves 146 for its
            // text.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(c.text), c.geometry.width() - 8)
                << "the text must fit its button";
        } else if (auto* box = qobject_cast<NumberBox*>(c.widget)) {
            EXPECT_EQ(box->text(), c.text);
        }
    }
}

// Pins the ranges and starting values of the inputs.
TEST_F(StartState, NumberBoxesAndSlider)
{
    struct Box {
        NumberBox* box;
        int min, max, value;
        bool editorEnabled;
    };
    // The position boxes end at 10, the starting dimension, so each position lies inside the maze.
    // Only the two boxes of the search's start expect an enabled editor.
    const Box boxes[] = {
        {form->SEd_dimension, 5, 20, 10, false}, {form->SEd_netvor_x, 1, 10, 8, false},
        {form->SEd_netvor_y, 1, 10, 8, false},   {form->SEd_x, 1, 10, 1, true},
        {form->SEd_y, 1, 10, 1, true},
    };
    for (const Box& b : boxes) {
        // The accessible name identifies the box in a failure message.
        SCOPED_TRACE(b.box->accessibleName().toStdString());
        EXPECT_EQ(b.box->minValue(), b.min);
        EXPECT_EQ(b.box->maxValue(), b.max);
        EXPECT_EQ(b.box->value(), b.value);
        EXPECT_EQ(b.box->editorEnabled(), b.editorEnabled);
    }
    QSlider* s = form->TrackBar1;
    EXPECT_EQ(s->orientation(), Qt::Horizontal);
    EXPECT_EQ(s->minimum(), 0);
    EXPECT_EQ(s->maximum(), 2000);
    // The slider starts at a tenth of its range; a tick every 100 over 0 to 2000 makes 21 ticks.
    EXPECT_EQ(s->value(), 200);
    EXPECT_EQ(s->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(s->tickInterval(), 100);
    EXPECT_EQ(s->singleStep(), 1);
    EXPECT_EQ(s->pageStep(), 2);
    EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(form->Memo1->isReadOnly());
}

TEST_F(StartState, TabOrderWindowThenPanel)
{
    // Tab skips disabled and hidden widgets, so the drawing button, the stop button and the panel
    // have to be made reachable first, or their stops would be missing from the walk.
    form->btnKresli->setEnabled(true);
    form->btnStoj->show();
    form->Panel1->show();
    // The expected stops in order. A number box takes the focus in its inner editor, so editor()
    // is listed and not the box. The first button stands again at the end to check that the chain
    // wraps around.
    QWidget* expected[] = {form->btnVytvor,
                           form->btnKresli,
                           form->SEd_netvor_x->editor(),
                           form->SEd_netvor_y->editor(),
                           form->Edit1,
                           form->SEd_dimension->editor(),
                           form->btnStoj,
                           form->btnHladaj1,
                           form->btnHladaj2,
                           form->SEd_x->editor(),
                           form->SEd_y->editor(),
                           form->Memo1,
                           form->TrackBar1,
                           form->btnVytvor};
    // Stands on entry 0, which is why the loop starts at 1 and presses Tab before each comparison.
    form->btnVytvor->setFocus();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        // The key goes to whichever widget has the focus now, so one extra or missing stop makes
        // the later entries fail as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "tab stop " << i;
    }
}

TEST_F(StartState, EveryControlHasAnAccessibleName)
{
    // These controls show no caption of their own that a screen reader could use, so the name has
    // to be set explicitly; the class name tells which one lacks it.
    for (QWidget* c :
         std::initializer_list<QWidget*>{form->SEd_dimension, form->SEd_netvor_x, form->SEd_netvor_y, form->Edit1,
                                         form->SEd_x, form->SEd_y, form->TrackBar1, form->Memo1, form->Image1})
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->metaObject()->className();
}

}  // namespace
