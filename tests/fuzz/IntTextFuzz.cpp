// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target for the integer text conversion and the number box's value
// read. Both are checked against a reader written here from the accepted form
// alone, so a fault shared by the conversion and its callers still shows.

#include "toolkit/IntText.h"
#include "toolkit/NumberBox.h"

#include <QApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDecimal(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Leading spaces, at most one sign, then decimal digits in the signed 32-bit
// range, or after "$", "x", "X", "0x" or "0X" at most eight significant hex
// digits taken as a 32-bit pattern (negated after a minus); nothing after.
std::optional<std::int32_t> expected(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool minus = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        minus = s.front() == '-';
        s.remove_prefix(1);
    }
    bool hex = false;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (s.starts_with(prefix)) {
            hex = true;
            s.remove_prefix(prefix.size());
            break;
        }
    }
    if (s.empty())
        return std::nullopt;
    for (char c : s)
        if (hex ? hexValue(c) < 0 : !isDecimal(c))
            return std::nullopt;
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);

    std::int64_t magnitude = 0;
    if (hex) {
        if (s.size() > 8)
            return std::nullopt;
        for (char c : s)
            magnitude = magnitude * 16 + hexValue(c);
        std::int64_t pattern = minus ? (std::int64_t{1} << 32) - magnitude : magnitude;
        pattern %= std::int64_t{1} << 32;
        if (pattern >= std::int64_t{1} << 31)
            pattern -= std::int64_t{1} << 32;
        return static_cast<std::int32_t>(pattern);
    }
    if (s.size() > 10)
        return std::nullopt;
    for (char c : s)
        magnitude = magnitude * 10 + (c - '0');
    const std::int64_t value = minus ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void fail(const char* what, std::string_view text, long long got, long long want)
{
    std::fprintf(stderr, "%s: text '%.*s': got %lld, expected %lld\n", what, static_cast<int>(text.size()), text.data(),
                 got, want);
    std::abort();
}

constexpr long long None = 1LL << 40;  // stands for "no value" in a report

long long shown(const std::optional<std::int32_t>& v)
{
    return v ? *v : None;
}

void checkConversion(std::string_view text)
{
    const std::optional<std::int32_t> want = expected(text);
    const std::optional<std::int32_t> got = tryStrToInt(text);
    if (got != want)
        fail("tryStrToInt", text, shown(got), shown(want));
    try {
        const std::int32_t value = strToInt(text);
        if (!want || value != *want)
            fail("strToInt", text, value, shown(want));
    } catch (const ConversionError& e) {
        if (want)
            fail("strToInt threw", text, None, *want);
        // what() is a C string: that is what every reader of the message gets.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (std::strcmp(e.what(), message.c_str()) != 0)
            fail(e.what(), text, None, None);
    }
}

QApplication* application = nullptr;
NumberBox* box = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    box = new NumberBox(1, 20, 1, NumberBox::Editor::Enabled);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkConversion(text);

    // The box reads whatever text it holds; a text that does not convert
    // reads as the lower limit, whichever limit that is.
    static constexpr std::int32_t lowerLimits[] = {1, 5, -3, INT32_MIN};
    const std::int32_t minValue = lowerLimits[size % std::size(lowerLimits)];
    box->setMinValue(minValue);
    box->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const std::string held = box->text().toStdString();
    const std::int32_t want = expected(held).value_or(minValue);
    if (box->value() != want)
        fail("NumberBox::value", held, box->value(), want);
    return 0;
}
