// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ShownText.h"
#include "support/Texts.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Checks how ShownText lays out a text in lines of limited width and number. Its original() maps a
// range of shown characters back to the part of the text they stand for, and that mapping is how
// the tests prove nothing is lost. One parameterized test holds the same rules over many kinds of
// text, while the single tests pin the exact characters shown. Their expected strings are built
// from these constants: Lrm, the opening quote, the quotation between Fsi and Pdi, then Suffix.
constexpr QChar Lrm(0x200E);
constexpr QChar Fsi(0x2068);
constexpr QChar Pdi(0x2069);
constexpr QChar Ellipsis(0x2026);
constexpr QChar LineBreak(0x2028);
const QString Suffix = QStringLiteral("' is not a valid integer value.");

struct Case {
    const char* name;
    QString text;
    int lineWidth;
    int maxLines;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// instead of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class EveryText : public ::testing::TestWithParam<Case> {};

// Whatever the text: the lines fit, there are no more than allowed, every
// shown piece stands for its part of the text in order, and all of it together
// stands for the whole text.
TEST_P(EveryText, LinesFitAndTheShownPartsAddUpToTheText)
{
    const Case& c = GetParam();
    const QFont font = QApplication::font();
    const ShownText t(c.text, font, c.lineWidth, c.maxLines);
    const QString& shown = t.shown();

    EXPECT_EQ(t.original(0, shown.size()), c.text);
    // A limit below FewestLines counts as FewestLines, so the case that asks for 1 line may still
    // get more than one.
    EXPECT_LE(t.lineCount(), std::max(c.maxLines, ShownText::FewestLines));
    // With no break in it, split returns the string as one piece, so even the empty text has to
    // count one line.
    const QStringList lines = shown.split(LineBreak);
    EXPECT_EQ(lines.size(), t.lineCount());
    const QFontMetrics metrics(font);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), c.lineWidth) << line.left(80).toStdString();

    // Marks that are shown but are not in the text must add nothing here, and an ellipsis must add
    // everything it hides. A part mapped twice or to no character would break the equality.
    QString joined;
    for (qsizetype i = 0; i < shown.size(); ++i)
        joined += t.original(i, i + 1);
    EXPECT_EQ(joined, c.text) << "the pieces, one shown character at a time";
    EXPECT_FALSE(shown.isRightToLeft()) << "the sentence reads left to right";
    // U+2066 and U+2067 open isolates just as Fsi does, and Pdi closes all three kinds, so one sum
    // covers isolates from the text as well as the added one.
    EXPECT_EQ(shown.count(Fsi) + shown.count(QChar(0x2066)) + shown.count(QChar(0x2067)), shown.count(Pdi))
        << "every isolate is closed";
}

// Control characters go through a QStringView with an explicit length, because a length taken up
// to the first zero would end the text after its first letter.
const Case Cases[] = {
    {"Empty", QString(), 300, 10},
    {"OneLine", notAnInteger(QStringLiteral("abc")), 300, 10},
    {"WrappedAtSpaces", notAnInteger(repeated(QStringLiteral("12 345 "), 300)), 200, 40},
    {"DigitsWrappedAnywhere", notAnInteger(QString(500, QLatin1Char('9'))), 150, 40},
    {"CutInTheMiddle", notAnInteger(QString(40000, QLatin1Char('9'))), 300, 12},
    {"MillionWithSpaces", notAnInteger(repeated(QStringLiteral("1234 "), 1000000)), 400, 12},
    {"FewerLinesThanTheLeast", notAnInteger(QString(5000, QLatin1Char('9'))), 300, 1},
    {"ZeroWidthMarks", notAnInteger(QStringLiteral("e") + QString(100000, QChar(0x0301))), 300, 12},
    {"ControlCharacters", notAnInteger(QStringView(u"a\0b\tc\nd\u2029e\u007f", 11).toString()), 300, 10},
    {"RightToLeft", notAnInteger(repeated(QStringLiteral("שלום עולם "), 5000)), 300, 12},
    {"StrayPopIsolate", notAnInteger(QStringLiteral("\u2069שלום")), 300, 10},
    {"UnclosedIsolates", notAnInteger(QStringLiteral("\u2067\u2066שלום")), 300, 10},
    {"SurrogatePairs", notAnInteger(repeated(QStringLiteral("😀"), 30000)), 300, 12},
    {"NoQuotation", QStringLiteral("Zastavené používateľom"), 300, 10},
};

// The name becomes part of the test's name, so each has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, EveryText, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownText, AShortQuotationIsShownWholeAndIsolated)
{
    const ShownText t(notAnInteger(QStringLiteral("שלום")), QApplication::font(), 400, 10);
    // The leading Lrm sets the sentence's direction, and the isolate lets the Hebrew run its own
    // way without reordering the quote and the words after it.
    EXPECT_EQ(t.shown(), Lrm + QStringLiteral("'") + Fsi + QStringLiteral("שלום") + Pdi + Suffix);
    EXPECT_EQ(t.lineCount(), 1);
}

TEST(ShownText, ControlCharactersShowAsTheReplacementCharacter)
{
    const QString text = notAnInteger(QStringView(u"a\0b\nc", 5).toString());
    const ShownText t(text, QApplication::font(), 400, 10);
    // Replacement is one for one: the zero and the line feed each become one U+FFFD, so the five
    // characters stay five.
    EXPECT_EQ(t.shown(), Lrm + QStringLiteral("'") + Fsi + QStringLiteral("a\ufffdb\ufffdc") + Pdi + Suffix);
    EXPECT_EQ(t.original(0, t.shown().size()), text) << "the text keeps them";
}

TEST(ShownText, AStrayPopIsolateInTheQuotationCannotEndItsIsolation)
{
    const ShownText t(notAnInteger(QStringLiteral("x\u2069שלום")), QApplication::font(), 400, 10);
    // The quotation's own U+2069 is left out. Shown, it would close Fsi right after the x and
    // leave the Hebrew outside the isolate.
    EXPECT_EQ(t.shown(), Lrm + QStringLiteral("'") + Fsi + QStringLiteral("xשלום") + Pdi + Suffix);
}

TEST(ShownText, ALongTextKeepsItsStartAndItsEndAroundTheEllipsis)
{
    const QString text = notAnInteger(QString(40000, QLatin1Char('7')));
    const ShownText t(text, QApplication::font(), 300, 12);
    const QStringList lines = t.shown().split(LineBreak);
    ASSERT_EQ(t.lineCount(), 12);
    const qsizetype at = t.shown().indexOf(Ellipsis);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(lines.contains(QString(Ellipsis))) << "the ellipsis has a line of its own";
    EXPECT_TRUE(lines.front().startsWith(Lrm + QStringLiteral("'") + Fsi + QStringLiteral("777")));
    EXPECT_TRUE(lines.back().endsWith(QStringLiteral("7") + Pdi + Suffix));
    // The ellipsis stands for every character it hides.
    const QString hidden = t.original(at, at + 1);
    // Of 40000 digits more than 39000 are hidden, so fewer than 1000 remain on the lines around
    // the ellipsis.
    EXPECT_GT(hidden.size(), 39000);
    // Only sevens may be hidden: a quote or a letter of the suffix in here would mean the cut went
    // past the digits.
    EXPECT_EQ(hidden, QString(hidden.size(), QLatin1Char('7')));
    EXPECT_LT(t.shown().size(), 2000) << "only what fits is laid out and shown";
}

}  // namespace
