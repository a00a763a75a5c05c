// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/IntText.h"
#include "toolkit/Prompter.h"

#include <exception>
#include <utility>

// The boundary where Qt calls one of our handlers: a failure abandons the rest
// of the handler, keeps what it had changed, and shows the error box with the
// failure's message and a full stop. Nothing is thrown back into Qt's event loop.
template <class Handler>
void guarded(Prompter& prompter, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const ConversionError& e) {
        // The message quotes the user's text whole, NUL characters included.
        prompter.error(QString::fromStdString(e.message()) + QLatin1Char('.'));
    } catch (const std::exception& e) {
        prompter.error(QString::fromUtf8(e.what()) + QLatin1Char('.'));
    } catch (...) {
        prompter.error(QStringLiteral("Neznáma chyba."));
    }
}
