// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/NumberBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The style's own spin box arrows for a box of the given size.
int styleArrows(QStyle& style, const QWidget& box)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.frame = true;
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
    return style.subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box).width();
}

// Every style this machine can load (Fusion and Windows always; adwaita,
// adwaita-dark and others where their packages are installed), on the
// window's narrowest box, the dimension's 36 x 22 with values up to 20.
TEST(NumberBoxStyle, TheArrowsAreTheStylesWidthAndTheWidestValueShowsWholeBesideThem)
{
    for (const QString& name : QStyleFactory::keys()) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        QWidget window;
        auto* box = new NumberBox(5, 20, 10, NumberBox::Editor::ArrowsOnly, &window);
        box->setStyle(style.get());
        box->editor()->setStyle(style.get());
        box->setGeometry(17, 30, 36, 22);
        window.show();
        const int arrows = box->upButton()->width();
        EXPECT_EQ(box->downButton()->width(), arrows);
        EXPECT_EQ(arrows, box->arrowWidth());
        EXPECT_GE(arrows, NumberBox::MinArrowWidth);
        // The widest value shows whole: the caret at its end stands left of the arrows.
        box->setValue(20);
        QLineEdit* edit = box->editor();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(caret.center().x(), box->upButton()->x()) << "arrows " << arrows;
        // And the arrows are the style's where it leaves that room.
        if (styleArrows(*style, *box) <= arrows) {
            EXPECT_EQ(arrows, styleArrows(*style, *box));
        }
        if (name.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(arrows, 14);  // the window's designed look
        }
    }
}

}  // namespace
