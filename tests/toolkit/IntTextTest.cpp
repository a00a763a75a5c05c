// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/IntText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;  // nullopt: not an integer
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class Conversion : public testing::TestWithParam<Case> {};

TEST_P(Conversion, ReadsTheAcceptedFormOnly)
{
    const Case& c = GetParam();
    EXPECT_EQ(tryStrToInt(c.text), c.value);
    if (c.value)
        EXPECT_EQ(strToInt(c.text), *c.value);
    else
        EXPECT_THROW(strToInt(c.text), ConversionError);
}

constexpr auto No = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Texts, Conversion,
    testing::Values(
        // Decimal edges of the 32-bit range.
        Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN}, Case{"2147483648", No}, Case{"-2147483649", No},
        Case{"99999999999", No}, Case{"0", 0}, Case{"-0", 0}, Case{"000000000000000000042", 42},
        Case{"-0000000000002147483648", INT32_MIN},
        // Hexadecimal: a 32-bit pattern, negated after a minus.
        Case{"$FFFFFFFF", -1}, Case{"-$FFFFFFFF", 1}, Case{"0x80000000", INT32_MIN}, Case{"-$80000000", INT32_MIN},
        Case{"$7fffffff", 2147483647}, Case{"$100000000", No}, Case{"$000000001", 1}, Case{"0x00000000000FFFFFFFF", -1},
        Case{"x1f", 31}, Case{"X1F", 31}, Case{"0X1f", 31}, Case{"+$10", 16}, Case{"$1G", No}, Case{"$-1", No},
        Case{"0x+1", No}, Case{"$0x1", No}, Case{"1f", No},
        // Spaces lead; a sign stands once and right before the number.
        Case{"+5", 5}, Case{" 5", 5}, Case{"   -7", -7}, Case{"5 ", No}, Case{"+ 5", No}, Case{"+-5", No},
        Case{"--5", No}, Case{" $ 5", No}, Case{"\t5", No}, Case{"5\t", No}, Case{"\n5", No},
        // Nothing to read.
        Case{"", No}, Case{"   ", No}, Case{"-", No}, Case{"+", No}, Case{"$", No}, Case{"0x", No}, Case{"-0x", No},
        Case{"x", No}, Case{"\t", No},
        // Only ASCII digits count: Arabic-Indic five, fullwidth five.
        Case{"\u0665", No}, Case{"1\uFF15", No}, Case{"1,5", No}, Case{"1.5", No}, Case{"1e3", No}));

TEST(ConversionError, MessageQuotesTheTextUnaltered)
{
    for (const std::string text : {"abc", "", "50 ", "čšž", "'%s'"}) {
        try {
            strToInt(text);
            ADD_FAILURE() << "no failure for '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
