// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "render/RenderTarget.h"

// Maps how a run ended to the text its command reports, decoded from UTF-8; with no default case,
// a compiler can warn about an unhandled outcome.
std::optional<QString> SearchTexts::outcome(Vysledok v) const
{
    switch (v) {
    case Vysledok::Zastaveny:
        return QString::fromUtf8(stopped);
    case Vysledok::Nedosiahnutelny:
        return QString::fromUtf8(unreachable);
    case Vysledok::Najdeny:
        break;
    }
    return std::nullopt;
}
