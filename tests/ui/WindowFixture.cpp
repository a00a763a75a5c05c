// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include <QApplication>
#include <QScreen>

// Replaces form with a window built on the same grid and flags. The new window is constructed
// before the old one is destroyed, and nothing here resets grid, the flags or quits. A failed
// ASSERT leaves only this function, not the test that called it.
void WindowTest::open(Options options)
{
    form = std::make_unique<TForm1>(TForm1Env{&grid, &najdeny, &zastaveny, options.realBoxes ? nullptr : &prompter,
                                              nullptr, [this] { ++quits; }, options.maxSearches});
    form->show();
    // On an X server without a window manager the window takes the input
    // focus itself, once it is mapped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string would send no key and leave the selected old text in place, so Delete
    // clears it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void WindowTest::setStart(std::pair<int, int> start)
{
    form->SEd_x->setValue(start.first);
    form->SEd_y->setValue(start.second);
}

void WindowTest::setMonster(std::pair<int, int> monster)
{
    form->SEd_netvor_x->setValue(monster.first);
    form->SEd_netvor_y->setValue(monster.second);
}

void WindowTest::maze(const std::vector<std::string>& picture, std::pair<int, int> monster, std::pair<int, int> start,
                      int dimension)
{
    form->SEd_dimension->setValue(dimension > 0 ? dimension : vyskaObrazka(picture));
    setMonster(monster);
    setStart(start);
    zObrazka(grid, picture);
    // btnKresli starts disabled and would ignore a click, so its handler is called directly. The
    // grid must hold the picture by then, since this call draws it.
    form->btnKresliClick(nullptr);
    // Whatever the drawing left for a later paint reaches the screen before the test acts.
    QCoreApplication::processEvents();
}

void WindowTest::openMaze(int n, std::pair<int, int> monster, std::pair<int, int> start)
{
    form->SEd_dimension->setValue(n);
    setMonster(monster);
    setStart(start);
    form->Edit1->setText(QStringLiteral("0"));
    // A disabled button ignores clicks, so the build has to come before the drawing.
    click(form->btnVytvor);
    click(form->btnKresli);
    QCoreApplication::processEvents();
}

QImage WindowTest::onScreen()
{
    // grabWindow() takes coordinates within the window, hence the mapping from the image control's
    // own origin.
    const QPoint at = form->Image1->mapTo(form.get(), QPoint(0, 0));
    const QSize size = form->Image1->size();
    return form->screen()
        ->grabWindow(form->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::windowOnScreen()
{
    return form->screen()
        ->grabWindow(form->winId(), 0, 0, form->width(), form->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::windowPainted()
{
    // grab() renders the widgets afresh instead of reading the screen, so a difference from
    // windowOnScreen() reveals an area that was not repainted.
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
