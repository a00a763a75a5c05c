// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"
#include "support/AccessibleEvents.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <optional>

namespace {

QAccessibleInterface* iface(QObject* object)
{
    // Qt keeps one interface per object and returns it again on later calls, so the tests below
    // may compare these pointers to tell whether two lookups reached the same control.
    return QAccessible::queryAccessibleInterface(object);
}

// Depth first, in the order the bus offers the children.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& out)
{
    // The parent goes in before its children, so the list has the order in which a reader steps
    // through the tree.
    out.append(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out);
}

QList<QObject*> labelsOf(QAccessibleInterface* control)
{
    // The relation's targets are turned back into objects so that they can be compared with the
    // window's own label pointers.
    QList<QObject*> found;
    for (const auto& [target, relation] : control->relations(QAccessible::Label))
        found.append(target->object());
    return found;
}

using ScreenReader = WindowTest;

TEST_F(ScreenReader, WhatEachControlReads)
{
    form->Panel1->show();
    struct Control {
        QWidget* widget;  // a number box's editor: it is the box on the bus
        QAccessible::Role role;
        QString name;
        // Left empty for a control that must offer no value interface at all, which is checked as
        // strictly as the numbers are.
        std::optional<std::array<int, 3>> value;  // value, minimum, maximum
        QList<QObject*> labels;
    };
    TForm1& f = *form;
    // The ranges follow from the starting dimension of 10: both monster boxes stand at 8 and both
    // start boxes at 1, each limited to 1 to 10. The empty label lists count too, so a control
    // that gains a label relation fails like one that loses it.
    const Control controls[] = {
        {f.SEd_dimension->editor(), QAccessible::SpinBox, QStringLiteral("Rozmer bludiska"), {{10, 5, 20}}, {}},
        {f.SEd_netvor_x->editor(), QAccessible::SpinBox, QStringLiteral("Pozícia netvora – stĺpec"), {{8, 1, 10}}, {}},
        {f.SEd_netvor_y->editor(), QAccessible::SpinBox, QStringLiteral("Pozícia netvora – riadok"), {{8, 1, 10}}, {}},
        {f.SEd_x->editor(), QAccessible::SpinBox, QStringLiteral("Začiatok prehľadávania – Stĺpec"), {{1, 1, 10}}, {}},
        {f.SEd_y->editor(), QAccessible::SpinBox, QStringLiteral("Začiatok prehľadávania – Riadok"), {{1, 1, 10}}, {}},
        {f.TrackBar1, QAccessible::Slider, QStringLiteral("Rýchlosť prehľadávania"), {{200, 0, 2000}}, {f.Label6}},
        {f.Edit1, QAccessible::EditableText, QStringLiteral("Počet stien v bludisku"), std::nullopt, {f.Label2}},
        {f.Memo1, QAccessible::EditableText, QStringLiteral("Navigácia"), std::nullopt, {f.Label5}},
        {f.btnVytvor, QAccessible::Button, QStringLiteral("Vytvor bludisko"), std::nullopt, {}},
        {f.btnKresli, QAccessible::Button, QStringLiteral("Vykresli bludisko s netvorom"), std::nullopt, {}},
        {f.btnHladaj1, QAccessible::Button, QStringLiteral("Hľadaj len cestu"), std::nullopt, {}},
        {f.btnHladaj2, QAccessible::Button, QStringLiteral("Hľadaj a čísluj"), std::nullopt, {}},
        {f.btnStoj, QAccessible::Button, QStringLiteral("Zastav prehľadávanie"), std::nullopt, {}},
        {f.Image1, QAccessible::Graphic, QStringLiteral("Bludisko"), std::nullopt, {}},
        {&f, QAccessible::Window, QStringLiteral("Bludisko - nastavenia"), std::nullopt, {}},
        {f.Panel1, QAccessible::Pane, QString(), std::nullopt, {}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* i = iface(c.widget);
        // Ends the test at the first control without an interface, because the lines below
        // dereference it.
        ASSERT_TRUE(i && i->isValid());
        EXPECT_EQ(i->role(), c.role);
        EXPECT_EQ(i->text(QAccessible::Name), c.name);
        QAccessibleValueInterface* v = i->valueInterface();
        EXPECT_EQ(v != nullptr, c.value.has_value());
        // A mismatch was already reported by the line above; the guard only keeps the test from
        // reading a missing interface or an empty expectation.
        if (v && c.value) {
            EXPECT_EQ(v->currentValue().toInt(), (*c.value)[0]);
            EXPECT_EQ(v->minimumValue().toInt(), (*c.value)[1]);
            EXPECT_EQ(v->maximumValue().toInt(), (*c.value)[2]);
        }
        EXPECT_EQ(labelsOf(i), c.labels);
    }
    EXPECT_EQ(iface(f.Image1)->text(QAccessible::Description), QString()) << "nothing is drawn yet";
    // Read right after the slider's value, which has no text of its own.
    EXPECT_EQ(iface(f.TrackBar1)->text(QAccessible::Description),
              QStringLiteral("oneskorenie po každom kroku v milisekundách"));
}

TEST_F(ScreenReader, TheBusOffersTheFocusableControlsInTheTabOrder)
{
    // A disabled button and hidden controls are passed over by Tab and dropped by the filter
    // below, so they are enabled and shown here to bring them into the comparison.
    form->btnKresli->setEnabled(true);
    form->btnStoj->show();
    form->Panel1->show();

    QList<QAccessibleInterface*> all;
    walk(iface(form.get()), all);
    QList<QAccessibleInterface*> offered;
    for (QAccessibleInterface* i : all) {
        const QAccessible::State s = i->state();
        // These are the conditions under which Tab can land on a control, which makes the two
        // lists comparable.
        if (s.focusable && !s.invisible && !s.disabled)
            offered.append(i);
    }

    QList<QAccessibleInterface*> tabbed;
    form->btnVytvor->setFocus();
    // The loop starts and ends at the same button. The check for an empty list lets the first
    // round through, when w is already the first button; after that the walk stops as soon as Tab
    // comes round to it again.
    for (QWidget* w = form->btnVytvor; tabbed.isEmpty() || w != form->btnVytvor; w = QApplication::focusWidget()) {
        tabbed.append(iface(w));
        QTest::keyClick(w, Qt::Key_Tab);
        ASSERT_LE(tabbed.size(), 20) << "Tab never comes back to the first button";
    }
    // Compares order as well as content: a control placed elsewhere in the tree than in the tab
    // chain fails even if both lists hold the same controls.
    EXPECT_EQ(offered, tabbed);
    for (QAccessibleInterface* i : offered) {
        SCOPED_TRACE(i->object()->metaObject()->className());
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(i->role() == QAccessible::Button || i->role() == QAccessible::SpinBox ||
                    i->role() == QAccessible::EditableText || i->role() == QAccessible::Slider);
    }
    // The editor stands for the whole box, so the box itself must not turn up in the tree, or a
    // reader would meet the same control twice.
    for (NumberBox* box : {form->SEd_netvor_x, form->SEd_dimension, form->SEd_x})
        EXPECT_FALSE(all.contains(iface(box))) << "a number box is on the bus beside its spin button";
}

TEST_F(ScreenReader, AClickIntoANumberBoxFocusesItsSpinButton)
{
    // Without recorded events the lists below would be empty whatever the window does, so the test
    // stops here with a clear cause.
    ASSERT_TRUE(AccessibleEvents::available());
    form->Panel1->show();
    for (NumberBox* box : {form->SEd_netvor_x, form->SEd_netvor_y, form->SEd_dimension, form->SEd_x, form->SEd_y}) {
        SCOPED_TRACE(box->accessibleName().toStdString());
        // Moves the focus away before the recorder exists: each click then causes a real focus
        // change, and the button's own focus event is not among those recorded.
        form->btnVytvor->setFocus();
        AccessibleEvents events;
        QTest::mouseClick(box->editor(), Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        const QList<AccessibleEvents::Event> focus = events.of(QAccessible::Focus);
        ASSERT_FALSE(focus.isEmpty());
        // A single click may report the focus more than once; the last report is where a reader
        // ends up.
        QAccessibleInterface* focused = focus.last().iface;
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->role(), QAccessible::SpinBox);
        EXPECT_EQ(focused->text(QAccessible::Name), box->accessibleName());
        // Asked from the window down, the focus must lead to the same interface as the event did.
        EXPECT_EQ(iface(form.get())->focusChild(), focused);
    }
}

TEST_F(ScreenReader, ADimensionStepTellsEachPositionBoxOfItsLimitAndValue)
{
    ASSERT_TRUE(AccessibleEvents::available());
    struct Row {
        int rozmer;
        int netvor;
    };
    // The monster stays at 8 while the limit goes from 9 to 8, is pushed down to 7 with the third
    // step, and does not return to 8 when the last step raises the limit again.
    const Row rows[] = {{9, 8}, {8, 8}, {7, 7}, {8, 7}};
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(++step) + " to N=" + std::to_string(r.rozmer));
        // A new recorder for each step, so an event from an earlier step cannot stand in for a
        // missing one.
        AccessibleEvents events;
        // The direction comes from the current dimension: the first three rows press the down
        // arrow, the last one, from 7 to 8, the up arrow.
        QToolButton* arrow =
            r.rozmer < form->dimension() ? form->SEd_dimension->downButton() : form->SEd_dimension->upButton();
        QTest::mouseClick(arrow, Qt::LeftButton);
        ASSERT_EQ(form->dimension(), r.rozmer);
        EXPECT_FALSE(events.of(QAccessible::ValueChanged, form->SEd_dimension->editor()).isEmpty());
        for (NumberBox* box : {form->SEd_netvor_y, form->SEd_netvor_x, form->SEd_y, form->SEd_x}) {
            SCOPED_TRACE(box->accessibleName().toStdString());
            // An event is required even where the number stays the same, as with the monster's 8
            // in the first row, because the box's upper limit has moved.
            const QList<AccessibleEvents::Event> told = events.of(QAccessible::ValueChanged, box->editor());
            ASSERT_FALSE(told.isEmpty()) << "the limit changed silently";
            QAccessibleValueInterface* v = told.last().iface->valueInterface();
            // The start boxes stand at 1, which is below every limit used here, so no step changes
            // them.
            const int value = box == form->SEd_y || box == form->SEd_x ? 1 : r.netvor;
            EXPECT_EQ(v->maximumValue().toInt(), r.rozmer);
            EXPECT_EQ(v->currentValue().toInt(), value);
            // The number carried by the event must agree with the one the interface gives when
            // asked.
            EXPECT_EQ(told.last().value.toInt(), value);
        }
    }
}

using ImageDescription = SearchWindow;

TEST_F(ImageDescription, TheDrawnMazeWithTheMonsterWhereTheGridHoldsIt)
{
    ASSERT_TRUE(AccessibleEvents::available());
    QAccessibleInterface* image = iface(form->Image1);
    EXPECT_EQ(image->text(QAccessible::Description), QString());

    {
        AccessibleEvents events;
        openMaze(10, {7, 3}, {1, 1});  // column 7, row 3: a swap would show
        EXPECT_EQ(
            image->text(QAccessible::Description),
            QStringLiteral("Bludisko 10 na 10, netvor v riadku 3, stĺpci 7, políčka po riadkoch v plošnom prezeraní"));
        // The text alone is not enough: a reader that has already read the picture learns of the
        // change only through this event.
        EXPECT_FALSE(events.of(QAccessible::DescriptionChanged, form->Image1).isEmpty());
    }
    {
        // The boxes move on; the picture and its description stay.
        AccessibleEvents events;
        // Only the boxes change here, to column 2, row 2 and dimension 6. Nothing is drawn, so the
        // old text must stay and no event may be sent.
        setMonster({2, 2});
        form->SEd_dimension->setValue(6);
        EXPECT_EQ(
            image->text(QAccessible::Description),
            QStringLiteral("Bludisko 10 na 10, netvor v riadku 3, stĺpci 7, políčka po riadkoch v plošnom prezeraní"));
        EXPECT_TRUE(events.of(QAccessible::DescriptionChanged, form->Image1).isEmpty());
    }

    // A dimension lowered after a build leaves the monster outside the drawn area.
    form->SEd_dimension->setValue(10);
    // The build at dimension 10 puts the monster in column 8, row 8. Drawing at 7 covers columns
    // and rows 1 to 7, so the text has to say that there is none.
    setMonster({8, 8});
    click(form->btnVytvor);
    form->SEd_dimension->setValue(7);
    click(form->btnKresli);
    EXPECT_EQ(image->text(QAccessible::Description),
              QStringLiteral("Bludisko 7 na 7, bez netvora, políčka po riadkoch v plošnom prezeraní"));

    // A smaller build leaves an earlier monster outside its area, and a larger drawing shows both.
    openMaze(20, {15, 15}, {1, 1});
    openMaze(10, {4, 3}, {1, 1});
    form->SEd_dimension->setValue(20);
    // The drawing made by openMaze leaves the draw button disabled, and a click on it would do
    // nothing, so the handler is called directly.
    form->btnKresliClick(nullptr);
    // The monster from the second build, in row 3, is named before the one from the first build,
    // in row 15, so the order is not that of the builds.
    EXPECT_EQ(image->text(QAccessible::Description),
              QStringLiteral("Bludisko 20 na 20, netvory v riadku 3, stĺpci 4 a v riadku 15, stĺpci 15, políčka po "
                             "riadkoch v plošnom prezeraní"));
}

TEST_F(ImageDescription, ASearchAddsItsRunAndThenItsOutcome)
{
    struct Case {
        const char* row;
        std::pair<int, int> monster;  // column, row
        bool corridor;                // the three-cell corridor, the monster walled in
        int stopAt;                   // the entry at which the stop button is pressed; 0: never
        QString outcome;
    };
    // The step counts sit on the borders of the Slovak plural: 0 and 5 take "krokov", 1 takes
    // "krok", 2 and 4 take "kroky". With the start in column 1, row 1, a monster in column 5, row
    // 2 is four columns and one row away, hence 5 steps.
    const Case cases[] = {
        {"start on the monster",
         {1, 1},
         false,
         0,
         QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1, cesta má 0 krokov.")},
        {"one step",
         {2, 1},
         false,
         0,
         QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1, cesta má 1 krok.")},
        {"two steps",
         {3, 1},
         false,
         0,
         QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1, cesta má 2 kroky.")},
        {"four steps",
         {5, 1},
         false,
         0,
         QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1, cesta má 4 kroky.")},
        {"five steps",
         {5, 2},
         false,
         0,
         QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1, cesta má 5 krokov.")},
        {"walled in", {5, 5}, true, 0, QStringLiteral("Netvor sa nedá nájsť zo začiatku v riadku 1, stĺpci 1.")},
        {"stopped",
         {5, 5},
         false,
         3,
         QStringLiteral("Prehľadávanie zo začiatku v riadku 1, stĺpci 1 zastavené používateľom.")},
    };
    // Both kinds of search must give the same wording, so every case runs once with each button.
    for (QPushButton* search : {form->btnHladaj1, form->btnHladaj2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.row) + (search == form->btnHladaj1 ? ", path search" : ", numbered search"));
            if (c.corridor)
                maze(ThreeCellCorridor, c.monster, {1, 1});
            else
                openMaze(5, c.monster, {1, 1});
            // Kept as the fixed front part: the search may add to the drawing's description but
            // not alter it.
            const QString before = form->Image1->accessibleDescription();
            EXPECT_EQ(before,
                      QStringLiteral(
                          "Bludisko 5 na 5, netvor v riadku %1, stĺpci %2, políčka po riadkoch v plošnom prezeraní")
                          .arg(c.monster.second)
                          .arg(c.monster.first));
            QString running;
            // The callback runs while the search is still inside its click, which is the only time
            // the running text can be read. Dispatches are counted from 1, so a stopAt of 0 never
            // matches.
            EachDispatch each([&](int k) {
                if (k == 1)
                    running = form->Image1->accessibleDescription();
                if (k == c.stopAt)
                    click(form->btnStoj);
            });
            each.start();
            click(search);
            EXPECT_EQ(running, before + QStringLiteral(". Prehľadáva sa zo začiatku v riadku 1, stĺpci 1."));
            // Full equality also shows that the sentence about the running search has been
            // replaced by the outcome and not left in front of it.
            EXPECT_EQ(form->Image1->accessibleDescription(), before + QStringLiteral(". ") + c.outcome);
        }
    }
}

TEST_F(ImageDescription, ASearchNestedInAnotherDescribesTheLastDrawing)
{
    openMaze(5, {5, 5}, {1, 1});
    EachDispatch each([&](int k) {
        // The inner search causes dispatches as well; without this return each of them would start
        // yet another search.
        if (k != 1)
            return;
        // A larger maze drawn by a second search inside the first one.
        form->SEd_dimension->setValue(6);
        // This click returns only when the inner search is over, and the outer one then goes on
        // and finishes last.
        click(form->btnHladaj2);
    });
    each.start();
    click(form->btnHladaj2);
    const QString found = QStringLiteral("Netvor nájdený zo začiatku v riadku 1, stĺpci 1");
    const QString described = form->Image1->accessibleDescription();
    // The dimension is now 6 but the monster is still in row 5, column 5, as no new build took
    // place. Only the beginning is compared, which leaves the number of steps open.
    EXPECT_TRUE(described.startsWith(
        QStringLiteral("Bludisko 6 na 6, netvor v riadku 5, stĺpci 5, políčka po riadkoch v plošnom prezeraní. ") +
        found))
        << described.toStdString();
    // Both searches report an outcome; the later one has to replace the earlier, not add a second
    // sentence.
    EXPECT_EQ(described.count(found), 1) << described.toStdString();
}

}  // namespace
