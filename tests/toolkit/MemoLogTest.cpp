// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MemoLog.h"
#include "SimulatedInput.h"
#include "support/QtPrinting.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MemoLog, CountsLinesButNotAnEmptyLastOne)
{
    // Each text with the lines the log counts in it.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"\n\nc", {"", "", "c"}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        MemoLog log;
        log.insertPlainText(QString::fromUtf8(text));
        EXPECT_EQ(log.count(), lines.size());
        EXPECT_EQ(log.lines(), lines);
    }
}

TEST(MemoLog, AppendGoesOnANewLastLineOrFillsAnEmptyOne)
{
    struct Case {
        const char* typed;
        const char* after;  // the whole text after appending "vpravo"
    };
    const Case cases[] = {
        {"", "vpravo"},
        {"a", "a\nvpravo"},
        {"a\n", "a\nvpravo"},
        {"a\n\n", "a\n\nvpravo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        MemoLog log;
        log.insertPlainText(QString::fromUtf8(c.typed));
        log.appendLine(QStringLiteral("vpravo"));
        EXPECT_EQ(log.toPlainText(), QString::fromUtf8(c.after));
    }
}

TEST(MemoLog, DeleteRemovesOneLineOrNothingOutsideTheLines)
{
    struct Case {
        const char* text = nullptr;
        int index = 0;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\nb\nc", 0, {"b", "c"}},
        {"a\nb\nc", 1, {"a", "c"}},
        {"a\nb\nc", 2, {"a", "b"}},
        {"a\nb\nc", 3, {"a", "b", "c"}},
        {"a\nb\nc", -1, {"a", "b", "c"}},
        {"a\nb\n", 1, {"a"}},
        {"a\n\n", 1, {"a"}},
        {"a", 0, {}},
        {"", -1, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text) + " at " + std::to_string(c.index));
        MemoLog log;
        log.insertPlainText(QString::fromUtf8(c.text));
        log.deleteLine(c.index);
        EXPECT_EQ(log.lines(), c.lines);
    }
}

// The walk's use: push a word on entering a cell, pop the last line on
// backing out, the start cell's pop meeting an empty log.
TEST(MemoLog, WorksAsAStackTypedLinesIncluded)
{
    MemoLog log;
    std::vector<QString> stack;
    auto push = [&](const char* word) {
        log.appendLine(QString::fromUtf8(word));
        stack.emplace_back(QString::fromUtf8(word));
    };
    auto pop = [&] {
        log.deleteLine(log.count() - 1);
        if (!stack.empty())
            stack.pop_back();
    };
    auto expectStack = [&](int step) {
        EXPECT_EQ(log.lines(), QStringList(stack.begin(), stack.end())) << "after step " << step;
    };

    int step = 0;
    for (const char* w : {"vpravo", "vpravo", "dole"}) {
        push(w);
        expectStack(++step);
    }
    pop();
    expectStack(++step);
    push("vlavo");
    expectStack(++step);
    // A line typed by the user at the end joins the stack.
    log.moveCursor(QTextCursor::End);
    log.insertPlainText(QStringLiteral("\nmoje"));
    stack.emplace_back(QStringLiteral("moje"));
    expectStack(++step);
    push("hore");
    expectStack(++step);
    for (int i = 0; i < 6; ++i) {
        pop();
        expectStack(++step);
    }
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(log.toPlainText(), QString());
}

TEST(MemoLog, ClearEmptiesTheLog)
{
    MemoLog log;
    for (const char* w : {"vpravo", "dole"})
        log.appendLine(QString::fromUtf8(w));
    log.insertPlainText(QStringLiteral("\n"));
    log.clearLines();
    EXPECT_EQ(log.count(), 0);
    log.appendLine(QStringLiteral("hore"));
    EXPECT_EQ(log.toPlainText(), QStringLiteral("hore"));
}

// A long run appends and deletes tens of thousands of lines: each must be one
// change at the end of the text, never a rewrite of the whole document.
TEST(MemoLog, EachAppendAndDeleteIsOneChangeAtTheEnd)
{
    MemoLog log;
    for (int i = 0; i < 500; ++i)
        log.appendLine(QStringLiteral("vpravo"));
    struct Change {
        int position, removed, added;
    };
    std::vector<Change> changes;
    QObject::connect(log.document(), &QTextDocument::contentsChange, [&](int position, int removed, int added) {
        changes.push_back({position, removed, added});
    });

    const int end = log.document()->characterCount() - 1;
    log.appendLine(QStringLiteral("dole"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].position, end);
    EXPECT_EQ(changes[0].removed, 0);
    EXPECT_EQ(changes[0].added, 5);  // the line break and "dole"

    changes.clear();
    log.deleteLine(log.count() - 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].position, end);
    EXPECT_EQ(changes[0].removed, 5);
    EXPECT_EQ(changes[0].added, 0);
    EXPECT_EQ(log.count(), 500);
}

TEST(MemoLog, TabMovesTheFocusOn)
{
    QWidget window;
    auto* log = new MemoLog(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 150);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    log->setFocus();
    ASSERT_TRUE(log->hasFocus());
    pressKey(log, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(log->toPlainText(), QString());
}

// A helper to see what the memo shows: whether the last line lies in its viewport.
class VisibleMemo : public MemoLog {
public:
    bool lastLineInView() const
    {
        const QRectF last = blockBoundingGeometry(document()->lastBlock()).translated(contentOffset());
        return viewport()->rect().contains(last.toAlignedRect());
    }
};

TEST(MemoLog, TheNewestLineStaysInViewAsTheLogGrowsAndShrinks)
{
    VisibleMemo log;
    log.resize(117, 142);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    for (int i = 1; i <= 40; ++i) {
        log.appendLine(QString::number(i));
        EXPECT_TRUE(log.lastLineInView()) << "after appending line " << i;
    }
    for (int i = 40; i > 1; --i) {
        log.deleteLine(log.count() - 1);
        EXPECT_TRUE(log.lastLineInView()) << "after deleting down to " << i - 1 << " lines";
    }
}

}  // namespace

namespace {

// What a held memo does with its edits, and when it shows them.
struct Hold {
    const char* name;
    QStringList before;                           // the lines when the hold begins
    std::vector<std::pair<bool, QString>> edits;  // true: append the text; false: delete the last line
    QStringList after;
};

void PrintTo(const Hold& h, std::ostream* os)
{
    *os << h.name;
}

class HeldLog : public ::testing::TestWithParam<Hold> {};

TEST_P(HeldLog, EditsCountAtOnceAndReachTheViewWithTheNextDispatch)
{
    const Hold& h = GetParam();
    MemoLog log;
    for (const QString& line : h.before)
        log.appendLine(line);
    const QString shown = log.toPlainText();
    log.holdUntilDispatch();
    for (const auto& [append, text] : h.edits) {
        if (append)
            log.appendLine(text);
        else
            log.deleteLine(log.count() - 1);
    }
    EXPECT_EQ(log.lines(), h.after);
    EXPECT_EQ(log.count(), h.after.size());
    EXPECT_EQ(log.toPlainText(), shown) << "the view changed before the dispatch";

    QCoreApplication::processEvents();
    EXPECT_EQ(log.toPlainText(), h.after.join(QLatin1Char('\n')));
    EXPECT_EQ(log.lines(), h.after);
    // The hold has ended: an edit now reaches the view at once.
    log.appendLine(QStringLiteral("hore"));
    EXPECT_EQ(log.lines(), h.after + QStringList{QStringLiteral("hore")});
    EXPECT_EQ(log.toPlainText(), (h.after + QStringList{QStringLiteral("hore")}).join(QLatin1Char('\n')));
}

const QString vpravo = QStringLiteral("vpravo");
const QString dole = QStringLiteral("dole");
const QString vlavo = QStringLiteral("vlavo");

INSTANTIATE_TEST_SUITE_P(
    Edits, HeldLog,
    ::testing::Values(
        Hold{"AnAppend", {vpravo}, {{true, dole}}, {vpravo, dole}},
        Hold{"DeletesThenAnAppend", {vpravo, dole, vlavo}, {{false, {}}, {false, {}}, {true, dole}}, {vpravo, dole}},
        Hold{"AHeldAppendDeletedAgain", {vpravo}, {{true, dole}, {false, {}}, {false, {}}}, {}},
        Hold{"ADeleteOnAnEmptyLog", {}, {{false, {}}, {true, vlavo}}, {vlavo}},
        Hold{"NothingAtAll", {vpravo}, {}, {vpravo}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoLog, AHeldLogCatchesUpWhenTheUserTypesOrItIsCleared)
{
    MemoLog log;
    log.appendLine(vpravo);
    log.holdUntilDispatch();
    log.appendLine(dole);
    // A key typed into the memo meets the lines as they are, and goes after them.
    log.moveCursor(QTextCursor::End);
    pressKey(&log, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(log.toPlainText(), QStringLiteral("vpravo\ndolea"));

    log.holdUntilDispatch();
    log.appendLine(vlavo);
    log.clearLines();
    EXPECT_EQ(log.count(), 0);
    log.appendLine(vpravo);
    EXPECT_EQ(log.toPlainText(), vpravo) << "a cleared log holds nothing back";
    QCoreApplication::processEvents();
    EXPECT_EQ(log.lines(), QStringList{vpravo});
}

}  // namespace
