// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/IntText.h"

#include <algorithm>
#include <charconv>

namespace {

// Digits in the given base and nothing else; std::from_chars alone would
// also stop quietly at the first stranger.
template <class Unsigned>
std::optional<Unsigned> parseDigits(std::string_view digits, int base)
{
    Unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || ec != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// Up to eight significant hexadecimal digits: a 32-bit pattern.
std::optional<std::uint32_t> parseHex(std::string_view digits)
{
    const std::size_t significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    if (significant > 8)
        return std::nullopt;
    return parseDigits<std::uint32_t>(digits, 16);
}

// A decimal magnitude up to 2^31, the largest that a minus sign makes representable.
std::optional<std::uint32_t> parseDecimal(std::string_view digits)
{
    const auto value = parseDigits<std::uint32_t>(digits, 10);
    if (!value || *value > 0x80000000u)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> tryStrToInt(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::optional<std::uint32_t> magnitude;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        magnitude = parseHex(text.substr(2));
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        magnitude = parseHex(text.substr(1));
    } else {
        magnitude = parseDecimal(text);
        if (magnitude && !negative && *magnitude > 0x7FFFFFFFu)
            return std::nullopt;
    }
    if (!magnitude)
        return std::nullopt;
    // Unsigned negation wraps in 32 bits: "-$80000000" and "-2147483648" both
    // come out as the lowest value, with no signed overflow on the way.
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

ConversionError::ConversionError(std::string_view text)
    : ConversionError(
          std::make_shared<const std::string>(std::string("'").append(text).append("' is not a valid integer value")))
{
}

ConversionError::ConversionError(std::shared_ptr<const std::string> message)
    : std::runtime_error(*message), message_(std::move(message))
{
}

std::int32_t strToInt(std::string_view text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    throw ConversionError(text);
}
