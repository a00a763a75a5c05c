// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

EachDispatch::EachDispatch(std::function<void(int)> onDispatch) : onDispatch_(std::move(onDispatch))
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { awake_ = true; });
}

void EachDispatch::post()
{
    awake_ = false;
    // Bound to this object: a call still pending when the test ends is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Delivered by the same dispatch that ran the previous call, once a
            // run started inside it has returned: no new entry, wait for the next.
            if (!awake_) {
                post();
                return;
            }
            ++count_;
            post();
            onDispatch_(count_);
        },
        Qt::QueuedConnection);
}

void SearchWindow::SetUp()
{
    form = std::make_unique<TForm1>(
        TForm1Env{&grid, &najdeny, &zastaveny, &prompter, nullptr, [this] { ++quits; }});
    form->TrackBar1->setValue(0);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void SearchWindow::setStart(std::pair<int, int> start)
{
    form->SEd_x->setValue(start.first);
    form->SEd_y->setValue(start.second);
}

void SearchWindow::setMonster(std::pair<int, int> monster)
{
    form->SEd_netvor_x->setValue(monster.first);
    form->SEd_netvor_y->setValue(monster.second);
}

void SearchWindow::maze(const std::vector<std::string>& picture, std::pair<int, int> monster,
                        std::pair<int, int> start, int dimension)
{
    form->SEd_dimension->setValue(dimension > 0 ? dimension : static_cast<int>(picture.size() / 2));
    setMonster(monster);
    setStart(start);
    zObrazka(grid, picture);
    form->btnKresliClick(nullptr);
    // Whatever the drawing left for a later paint reaches the screen before the test acts.
    QCoreApplication::processEvents();
}

void SearchWindow::openMaze(int n, std::pair<int, int> monster, std::pair<int, int> start)
{
    form->SEd_dimension->setValue(n);
    setMonster(monster);
    setStart(start);
    form->Edit1->setText(QStringLiteral("0"));
    click(form->btnVytvor);
    click(form->btnKresli);
    QCoreApplication::processEvents();
}

QImage SearchWindow::onScreen()
{
    const QPoint at = form->Image1->mapTo(form.get(), QPoint(0, 0));
    const QSize size = form->Image1->size();
    return form->screen()
        ->grabWindow(form->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

const std::vector<std::string> CutOffCorridor = {
    "+--+--+--+--+--+",
    "|        |  |  |",
    "+--+--+--+--+--+",
    "|  |  |  |  |  |",
    "+--+--+--+--+--+",
    "|  |  |  |  |  |",
    "+--+--+--+--+--+",
    "|  |  |  |  |  |",
    "+--+--+--+--+--+",
    "|  |  |  |  |M |",
    "+--+--+--+--+--+",
};

QImage SearchWindow::windowOnScreen()
{
    return form->screen()
        ->grabWindow(form->winId(), 0, 0, form->width(), form->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage SearchWindow::windowPainted()
{
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect square(int x, int y)
{
    return QRect(30 * x + 5, 30 * y + 5, 17, 17);
}

std::vector<std::pair<int, int>> snake(int n)
{
    std::vector<std::pair<int, int>> cells;
    for (int y = 1; y <= n; ++y)
        for (int i = 1; i <= n; ++i)
            cells.emplace_back(y % 2 == 1 ? i : n + 1 - i, y);
    return cells;
}

QStringList snakeLog(int n)
{
    QStringList lines;
    for (int y = 1; y <= n; ++y) {
        if (y > 1)
            lines << QStringLiteral("dole");
        for (int i = 1; i < n; ++i)
            lines << (y % 2 == 1 ? QStringLiteral("vpravo") : QStringLiteral("vlavo"));
    }
    return lines;
}

QRect differingPart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.rect() | b.rect();
    QRect part;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                part |= QRect(x, y, 1, 1);
    return part;
}

int countColour(const QImage& image, const QRect& rect, QColor c)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) == c;
    return n;
}

bool onlyColours(const QImage& image, const QRect& rect, QColor a, QColor b)
{
    return countColour(image, rect, a) + (a == b ? 0 : countColour(image, rect, b)) == rect.width() * rect.height();
}

QImage numberedSquare(const QFont& font, int number)
{
    Canvas canvas(QSize(30, 30));
    canvas.setFont(font);
    canvas.setBrushColor(Qt::blue);
    canvas.fillRect(5, 5, 22, 22);
    canvas.setFontColor(Qt::white);
    canvas.textOut(7, 7, QString::number(number));
    return canvas.image().copy(5, 5, 17, 17);
}

QImage squareOf(const QImage& image, int x, int y)
{
    return image.copy(square(x, y));
}
