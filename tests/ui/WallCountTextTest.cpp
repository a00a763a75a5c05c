// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "support/Texts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct Pasted {
    const char* name;
    QString text;
};

// GoogleTest finds this by argument type and prints the short name in failures instead of dumping
// the whole text.
void PrintTo(const Pasted& p, std::ostream* os)
{
    *os << p.name;
}

class PastedWallCount : public WindowTest, public ::testing::WithParamInterface<Pasted> {};

// A paste of any length and content is kept whole, and the error box quotes
// it exactly as it stands in the edit.
TEST_P(PastedWallCount, IsKeptWholeAndQuotedExactly)
{
    const QString& text = GetParam().text;
    QGuiApplication::clipboard()->setText(text);
    form->Edit1->setFocus();
    // Selecting everything first makes the paste replace what the edit held; otherwise the old
    // text would count in the size checked below.
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->Edit1->text().size(), text.size()) << "the edit cut the paste";
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing both texts, which run to
    // 40000 characters and more.
    EXPECT_TRUE(form->Edit1->text() == text);

    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    ASSERT_EQ(prompter.errors.size(), 1);
    const QString expected = notAnInteger(text);
    EXPECT_EQ(prompter.errors.front().size(), expected.size());
    EXPECT_TRUE(prompter.errors.front() == expected) << "the message differs from the text";
    EXPECT_TRUE(form->Edit1->text() == text) << "the edit keeps its text";
}

// NulInside passes the length 5 because a view built from a bare pointer would end at the NUL. Its
// literal is split after \0, since the digits 3 and 4 directly behind it would be read as part of
// one octal escape. The lambda turns each name into the test's suffix, so names must be plain
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedWallCount,
    ::testing::Values(Pasted{"FortyThousandDigits", QString(40000, QLatin1Char('7'))},
                      Pasted{"MillionWithSpaces", repeated(QStringLiteral("12 345 "), 1000000)},
                      Pasted{"NulInside", QStringView(u"12\0"
                                                      u"34",
                                                      5)
                                              .toString()},
                      Pasted{"ControlCharacters", QStringView(u"\t1\u0001\u001b[0m\u007f\u0085", 10).toString()},
                      Pasted{"RightToLeftAndCombiningMarks", QStringLiteral("שלום مرحبا e\u0301\u0323 ١٢٣")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
