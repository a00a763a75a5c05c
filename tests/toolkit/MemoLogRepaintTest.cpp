// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The memo repaints only what an append or a delete at the end changes. After
// every change, what it shows must be what a full repaint shows, and what a
// plain text edit set up and changed the same way shows.
#include "SimulatedInput.h"
#include "support/Pixels.h"
#include "toolkit/Fonts.h"
#include "toolkit/MemoLog.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Width = 117;
constexpr int Height = 142;

// The memo's edits as a plain text edit makes them, repainting as Qt does.
void plainAppend(QPlainTextEdit& edit, const QString& line)
{
    QTextDocument* doc = edit.document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    c.insertText(doc->lastBlock().length() <= 1 ? line : QLatin1Char('\n') + line);
    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
}

// The last line deleted with the selection the memo deletes.
void plainDeleteLast(QPlainTextEdit& edit)
{
    QTextDocument& doc = *edit.document();
    const int count = lineCount(doc);
    if (count > 0)
        lineSelection(doc, count - 1).removeSelectedText();
}

// The memo and its plain twin side by side in one window, as the search panel holds it.
class Twins {
public:
    Twins()
    {
        window.setFont(designFont());
        window.resize(2 * Width + 30, Height + 20);
        memo = new MemoLog(&window);
        memo->setGeometry(10, 10, Width, Height);
        plain = new QPlainTextEdit(&window);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain->setTabChangesFocus(true);
        plain->document()->setUndoRedoEnabled(false);
        plain->setGeometry(20 + Width, 10, Width, Height);
        // The window holds the focus: neither edit draws a cursor.
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        flush();
    }

    // What a search step does after its edit: the window's pending paints, served now.
    void flush()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }

    QImage onScreen(QWidget* w)
    {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.copy(w->geometry()).convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    MemoLog* memo = nullptr;
    QPlainTextEdit* plain = nullptr;
};

// One change made to both memos.
struct Step {
    std::string name;
    std::function<void(Twins&)> change;
};

Step append(const QString& line)
{
    return {"append " + line.toStdString(), [line](Twins& t) {
                t.memo->appendLine(line);
                plainAppend(*t.plain, line);
            }};
}

Step deleteLast()
{
    return {"delete", [](Twins& t) {
                t.memo->deleteLine(t.memo->count() - 1);
                plainDeleteLast(*t.plain);
            }};
}

// Typed at the end of the text, as a user clicking into the memo would, then
// the focus moves on (a step of a search does not wait for the typing to end).
Step typed(const QString& text)
{
    return {"type " + text.toStdString(), [text](Twins& t) {
                for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(t.memo), t.plain}) {
                    edit->setFocus();
                    edit->moveCursor(QTextCursor::End);
                    for (const QChar c : text) {
                        if (c == u'\n')
                            pressKey(edit, Qt::Key_Return, QStringLiteral("\r"));
                        else
                            typeText(edit, QString(c));
                    }
                }
                t.window.setFocus();
            }};
}

Step scrolledTo(int value)
{
    return {"scroll to " + std::to_string(value), [value](Twins& t) {
                t.memo->verticalScrollBar()->setValue(value);
                t.plain->verticalScrollBar()->setValue(value);
            }};
}

std::vector<Step> repeated(int n, const std::function<Step(int)>& step)
{
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        steps.push_back(step(i));
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Step> operator+(std::vector<Step> a, const Step& b)
{
    a.push_back(b);
    return a;
}

const QString Words[] = {QStringLiteral("vpravo"), QStringLiteral("vlavo"), QStringLiteral("dole"),
                         QStringLiteral("hore")};

std::vector<Step> appends(int n)
{
    return repeated(n, [](int i) { return append(Words[i % 4]); });
}

std::vector<Step> deletes(int n)
{
    return repeated(n, [](int) { return deleteLast(); });
}

// A walk's pattern on a small maze: each entry comes with about one backtrack.
std::vector<Step> backAndForth(int n)
{
    return repeated(2 * n, [](int i) { return i % 2 ? deleteLast() : append(Words[i / 2 % 4]); });
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class MemoRepaint : public ::testing::TestWithParam<Case> {};

TEST_P(MemoRepaint, ShowsWhatAFullRepaintAndAPlainTextEditShow)
{
    Twins t;
    int i = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++i) + ": " + step.name);
        step.change(t);
        t.flush();
        const QImage memoShown = t.onScreen(t.memo);
        const QImage plainShown = t.onScreen(t.plain);
        EXPECT_EQ(t.memo->toPlainText(), t.plain->toPlainText());
        EXPECT_EQ(t.memo->verticalScrollBar()->value(), t.plain->verticalScrollBar()->value());
        EXPECT_EQ(px::differingPart(memoShown, plainShown), QRect()) << "against the plain text edit";
        t.memo->repaint();
        EXPECT_EQ(px::differingPart(memoShown, t.onScreen(t.memo)), QRect()) << "against a full repaint";
        if (::testing::Test::HasFailure())
            return;  // the first step that differs tells it; the rest repeat it
    }
}

const Case Cases[] = {
    {"AppendsPastTheView", appends(30)},
    {"DeletesBackToEmpty", appends(25) + deletes(26)},
    {"EntriesAndBacktracks", appends(14) + backAndForth(20) + appends(3) + backAndForth(10)},
    {"TypedLines", appends(12) + typed(QStringLiteral("\nmoje")) + appends(2) + deletes(4) +
                       typed(QStringLiteral("\n\npoznámka\n")) + appends(3) + deletes(8)},
    {"WrappedLines", appends(10) + typed(QStringLiteral("\ntoto je dlhý riadok, ktorý sa zalomí do troch")) +
                         backAndForth(6) + append(QStringLiteral("aj tento pridaný riadok je dlhší ako memo")) +
                         appends(4) + deletes(7)},
    {"ScrolledUp", appends(20) + scrolledTo(0) + deletes(2) + appends(2) + scrolledTo(3) + backAndForth(3) +
                       scrolledTo(0) + deletes(18)},
};

INSTANTIATE_TEST_SUITE_P(Scripts, MemoRepaint, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
