// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "Monkey.h"

#include "support/AsciiMaze.h"
#include "toolkit/MemoLog.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QStringList>

#include <array>
#include <sstream>

namespace {

// Indexed by Run::kind, 1 or 2, like foundTexts; slot 0 is only there so that the kind can be the
// index.
const char* const stopTexts[] = {"", "Zastavené používateľom", "Zastavene pouzivatelom"};
const char* const lostTexts[] = {"", "Netvor sa nedá nájsť", "Netvor sa neda najst"};

// Turns a log word back into a direction by comparing it with smerSlovo of each one. Zaciatok is
// no move, so it can stand for an unknown word, which checkRun reports.
int moveOf(const QString& word)
{
    for (int d : {Vlavo, Vpravo, Hore, Dole})
        if (word == QString::fromUtf8(smerSlovo(d)))
            return d;
    return Zaciatok;
}

}  // namespace

// Posts a call to the window and runs one round of events. The call is queued, so only the event
// dispatch can set the flag; a direct call would prove nothing.
void Monkey::checkServes()
{
    bool served = false;
    QMetaObject::invokeMethod(
        form_.get(), [&served] { served = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    if (!served)
        fail("the window no longer serves events");
    if (QApplication::activeModalWidget())
        fail("a modal box was left open");
}

// Collects a fault rather than failing at once, so that one failure carries the picture of the
// whole grid; if several rules are broken, the last one found is named.
void Monkey::checkBuilt(int n, int mx, int my)
{
    std::string wrong;
    for (int i = 1; i <= n; ++i) {
        if (!grid_(1, i).steny[Vlavo] || !grid_(n, i).steny[Vpravo] || !grid_(i, 1).steny[Hore] ||
            !grid_(i, n).steny[Dole])
            wrong = "the border is open";
    }
    // Each inner wall is stored twice, once in either neighbour, and is compared from its left or
    // upper cell. The x < n and y < n guards leave out the outer edge, checked above.
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (x < n && grid_(x, y).steny[Vpravo] != grid_(x + 1, y).steny[Vlavo])
                wrong = "the copies of a wall disagree";
            if (y < n && grid_(x, y).steny[Dole] != grid_(x, y + 1).steny[Hore])
                wrong = "the copies of a wall disagree";
            const int want = x == mx && y == my ? Netvor : Volna;
            if (grid_(x, y).cislo != want)
                wrong = "a mark other than the one monster";
        }
    if (!wrong.empty())
        fail("after a build at N = " + std::to_string(n) + ": " + wrong + "\n" + obrazok(grid_, n));
}

// The outcome of a run that nothing nested in, built in, or typed into its log,
// and during which N stayed as it was.
void Monkey::checkRun(const Run& run)
{
    if (run.tainted)
        return;
    ++runsChecked_;
    const bool found = najdeny_;
    const bool stopped = zastaveny_;
    // Found and stopped are independent flags, so a stop click after the find counts as an outcome
    // of its own.
    ++stats_[found ? (stopped ? "checked: stopped after a find" : "checked: found")
                   : (stopped ? "checked: stopped" : "checked: not found")];
    std::ostringstream why;
    if (stopped != run.stopClicked)
        why << "the stop flag is " << stopped << " after " << (run.stopClicked ? "a" : "no") << " stop click; ";

    // A find announces itself first, and a stop adds its own text after it; the "not found" text
    // comes only when neither flag is set.
    QStringList expected;
    if (found)
        expected << QString::fromUtf8(Monkey::foundTexts[run.kind]);
    if (stopped)
        expected << QString::fromUtf8(stopTexts[run.kind]);
    else if (!found)
        expected << QString::fromUtf8(lostTexts[run.kind]);
    // Messages from before the run are skipped, since the prompter keeps them all.
    const QStringList shown = prompter_.messages.mid(run.messagesBefore);
    if (shown != expected)
        why << "messages '" << shown.join(QLatin1Char('|')).toStdString() << "', expected '"
            << expected.join(QLatin1Char('|')).toStdString() << "'; ";

    const QStringList log = form_->Memo1->lines();
    std::array<std::array<bool, 21>, 21> onPath{};
    if (found) {
        if (!run.entered) {
            why << "found without entering a cell; ";
        } else {
            // Replays the log from the start cell. Line k - 1 is the move out of the k-th cell, so
            // there is one cell more than lines: from (1, 1) with "vpravo", "dole", the marks must
            // be 1 at (1, 1), 2 at (2, 1) and Netvor at (2, 2).
            int x = run.startX, y = run.startY;
            for (int k = 1; k <= log.size() + 1 && why.str().empty(); ++k) {
                // Must come before onPath and grid_ are indexed, as a wrong log could lead
                // anywhere.
                if (!TBludisko::vMriezke(x, y)) {
                    why << "the log leads out of the grid; ";
                    break;
                }
                onPath[x][y] = true;
                const int mark = grid_(x, y).cislo;
                const bool last = k == log.size() + 1;
                if (last ? mark != Netvor : mark != k)
                    why << "cell (" << x << ", " << y << ") holds " << mark << " at step " << k << "; ";
                if (!last) {
                    const int d = moveOf(log[k - 1]);
                    if (d == Zaciatok)
                        why << "log line '" << log[k - 1].toStdString() << "'; ";
                    x += smerDx(d);
                    y += smerDy(d);
                }
            }
        }
    } else if (!log.isEmpty()) {
        why << "the log keeps " << log.size() << " lines; ";
    }
    // Cells the search backed out of must be free again. Without a find onPath is empty, so the
    // whole area must look as it did before the run.
    for (int x = 1; x <= run.n; ++x)
        for (int y = 1; y <= run.n; ++y) {
            const int mark = grid_(x, y).cislo;
            const bool monster = x == run.monsterX && y == run.monsterY;
            if (!onPath[x][y] && mark != (monster ? Netvor : Volna))
                why << "cell (" << x << ", " << y << ") off the path holds " << mark << "; ";
        }
    if (!why.str().empty())
        fail((run.kind == 1 ? "path search" : "numbered search") + std::string(" from (") + std::to_string(run.startX) +
             ", " + std::to_string(run.startY) + "): " + why.str() + "\n" + obrazok(grid_, run.n));
}
