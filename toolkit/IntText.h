// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Text to signed 32-bit integer. Accepted: leading spaces, at most one sign,
// then decimal digits in the 32-bit range, or a hexadecimal number after "$",
// "x", "X", "0x" or "0X" with at most eight significant digits, read as a
// two's-complement pattern and negated after a minus sign; nothing after the
// last digit. Plain C++, so the fuzz target can link it alone.
std::optional<std::int32_t> tryStrToInt(std::string_view text);

// A failure of strToInt; its message is "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    // The whole message; what() is a C string, cut at the first NUL that the text may hold.
    const std::string& message() const noexcept { return *message_; }

private:
    explicit ConversionError(std::shared_ptr<const std::string> message);
    std::shared_ptr<const std::string> message_;  // shared, so that copying the exception cannot throw
};

// Throws ConversionError where tryStrToInt gives nothing.
std::int32_t strToInt(std::string_view text);
