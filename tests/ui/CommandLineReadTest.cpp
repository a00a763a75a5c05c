// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The argument reader itself: numbers around the limits of 32 and 64 bits and
// of 20 digits read without overflow (the sanitizer build checks it), and an
// option given twice counting as given last.

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// Hands argument lists to parseCommandLine and checks the parsed result, without opening a window
// or running an export. Numbers are checked from a table whose rows hold an option, the text given
// for it and the value expected; an empty value means the text must be refused with an error that
// quotes it. Repeated options are checked with one list in which a later value must replace an
// earlier one. Both go through a helper that puts the program's name in front, since the reader
// takes a whole argument list.
ParsedCommandLine parsed(const QStringList& arguments)
{
    return parseCommandLine(QStringList{QStringLiteral("bludisko")} + arguments);
}

struct NumberCase {
    const char* option;
    const char* text;
    std::optional<std::int64_t> value;  // nothing: refused
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.option << ' ' << c.text;
}

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadWithoutOverflow)
{
    const NumberCase& c = GetParam();
    const ParsedCommandLine p = parsed({QStringLiteral("--export"), QStringLiteral("m.png"),
                                        QString::fromLatin1(c.option), QString::fromLatin1(c.text)});
    if (!c.value) {
        EXPECT_EQ(p.action, ParsedCommandLine::Action::BadUsage);
        EXPECT_TRUE(p.error.contains(QString::fromLatin1(c.text))) << p.error.toStdString();
        return;
    }
    // Stops the test on a refusal, so that the optionals below are not dereferenced after a failed
    // read.
    ASSERT_EQ(p.action, ParsedCommandLine::Action::Run) << p.error.toStdString();
    const std::string option = c.option;
    // The three fields differ in type, so each is widened to 64 bits for one comparison; a seed of
    // 4294967295 stays positive that way.
    const std::int64_t read = option == "--seed"          ? std::int64_t{*p.options.seed}
                              : option == "--max-entries" ? p.options.maxEntries
                                                          : std::int64_t{*p.options.size};
    EXPECT_EQ(read, *c.value);
}

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// Several refused texts would pass for small numbers if they wrapped: 4294967317 is 2^32 + 21 and
// 18446744073709551617 is 2^64 + 1. Length alone is no ground for refusal, as leading zeros do not
// count: 29 digits may still read as 12.
INSTANTIATE_TEST_SUITE_P(
    Table, Numbers,
    ::testing::Values(
        NumberCase{"--size", "2147483647", std::nullopt}, NumberCase{"--size", "2147483653", std::nullopt},
        NumberCase{"--size", "4294967317", std::nullopt}, NumberCase{"--size", "9223372036854775812", std::nullopt},
        NumberCase{"--size", "00000000000000000000000000012", 12}, NumberCase{"--seed", "2147483647", 2147483647},
        NumberCase{"--seed", "2147483648", 2147483648}, NumberCase{"--seed", "4294967295", 4294967295},
        NumberCase{"--seed", "4294967296", std::nullopt}, NumberCase{"--seed", "18446744073709551616", std::nullopt},
        NumberCase{"--max-entries", "9223372036854775806", Largest - 1},
        NumberCase{"--max-entries", "9223372036854775807", Largest},
        NumberCase{"--max-entries", "9223372036854775808", std::nullopt},
        NumberCase{"--max-entries", "9223372036854775810", std::nullopt},
        NumberCase{"--max-entries", "9999999999999999999", std::nullopt},
        NumberCase{"--max-entries", "18446744073709551615", std::nullopt},
        NumberCase{"--max-entries", "18446744073709551617", std::nullopt},
        NumberCase{"--max-entries", "99999999999999999999", std::nullopt},
        NumberCase{"--max-entries", "100000000000000000000", std::nullopt},
        NumberCase{"--max-entries", "0000000000000000000000000000001", 1}),
    [](const auto& info) {
        // GoogleTest names may not hold dashes, so "--max-entries" becomes "maxentries". Cutting
        // the number to 24 characters must leave the names distinct.
        std::string name = std::string(info.param.option + 2) + "_" + std::string(info.param.text).substr(0, 24);
        std::erase(name, '-');
        return name;
    });

TEST(RepeatedOption, CountsAsGivenLast)
{
    // Mixes the "--monster=1,1" and "--monster 6,2" spellings, so the last one wins whichever form
    // it takes.
    const ParsedCommandLine p =
        parsed({"--size", "21", "--size", "6", "--monster=1,1", "--monster", "6,2", "--walls", "x", "--walls=7"});
    ASSERT_EQ(p.action, ParsedCommandLine::Action::Run) << p.error.toStdString();
    EXPECT_EQ(p.options.size, 6);
    ASSERT_TRUE(p.options.monster);
    EXPECT_EQ(p.options.monster->riadok, 6);
    EXPECT_EQ(p.options.monster->stlpec, 2);
    EXPECT_EQ(p.options.walls, QStringLiteral("7"));
}

}  // namespace
