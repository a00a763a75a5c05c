// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QAbstractEventDispatcher>

EachDispatch::EachDispatch(std::function<void(int)> onDispatch) : onDispatch_(std::move(onDispatch))
{
    // The event dispatcher emits awake when it returns from a call that may have blocked, so the
    // flag tells that a fresh dispatch has begun since post() cleared it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { awake_ = true; });
}

void EachDispatch::post()
{
    // Cleared before the call is queued, so only an awake that comes after this posting lets the
    // call count.
    awake_ = false;
    // Bound to this object: a call still pending when the test ends is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Delivered by the same dispatch that ran the previous call, once a
            // run started inside it has returned: no new entry, wait for the next.
            if (!awake_) {
                // Queued again without touching count_, so the number passed to the callback stays
                // in step with the entries.
                post();
                return;
            }
            ++count_;
            // Posted before the callback, because the callback may itself start a run or stop one:
            // the dispatches of a nested run then find a call waiting and carry the numbering on.
            post();
            onDispatch_(count_);
        },
        Qt::QueuedConnection);
}

const std::vector<std::string> ThreeCellCorridor = sNetvorom(sChodbou(uzavrete(5), 1, 1, 3), 5, 5);

QRect square(int x, int y)
{
    return QRect(30 * x + 5, 30 * y + 5, 17, 17);
}

std::vector<std::pair<int, int>> snake(int n)
{
    // With n = 5, row 2 gives x = 6 - i, so it starts at (5, 2), right below the end of row 1. For
    // odd n the last cell is (n, n).
    std::vector<std::pair<int, int>> cells;
    for (int y = 1; y <= n; ++y)
        for (int i = 1; i <= n; ++i)
            cells.emplace_back(y % 2 == 1 ? i : n + 1 - i, y);
    return cells;
}

QStringList snakeLog(int n)
{
    // The list has n * n - 1 lines, one for each move: for n = 5 that is 5 * 4 sideways and 4
    // down, 24 in all.
    QStringList lines;
    for (int y = 1; y <= n; ++y) {
        if (y > 1)
            lines << QStringLiteral("dole");
        for (int i = 1; i < n; ++i)
            lines << (y % 2 == 1 ? QStringLiteral("vpravo") : QStringLiteral("vlavo"));
    }
    return lines;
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

void PrintTo(const Outcome& c, std::ostream* os)
{
    *os << c.name;
}

void OutcomeRun::run(QPushButton* search, const std::function<void(int)>& onDispatch)
{
    const Outcome& c = GetParam();
    if (c.corridor)
        maze(ThreeCellCorridor, {5, 5}, {1, 1});
    else
        openMaze(5, {5, 5}, {1, 1});
    drawn = surface().copy();
    prompter.onMessage = [this](const QString& text) {
        seen.push_back({text, form->btnStoj->isVisible(), form->btnVytvor->isEnabled(), form->btnHladaj1->isEnabled(),
                        form->btnHladaj2->isEnabled(), px::differingPart(onScreen(), surface())});
    };
    // Dispatches are numbered from 1, so a stopAt of 0 never matches. The case's own callback goes
    // first and sees the window before the stop is clicked.
    EachDispatch each([&](int k) {
        if (onDispatch)
            onDispatch(k);
        if (k == c.stopAt)
            click(form->btnStoj);
    });
    each.start();
    click(search);
    dispatches = each.count();
}
