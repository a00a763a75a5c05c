// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/PopisLogu.h"

#include "maze/Bunka.h"

#include <optional>
#include <utility>

namespace {

// Tells where a line of the direction log leads by replaying the logged words from the grid's cell
// numbered 1. popisRiadkuLogu starts at that cell and drops it at the first word or move it cannot
// follow, which leaves just the line's place.
std::optional<std::pair<int, int>> zaciatokCesty(const TBludisko& grid)
{
    for (int x = 1; x <= TBludisko::Velkost; ++x)
        for (int y = 1; y <= TBludisko::Velkost; ++y)
            if (grid(x, y).cislo == 1)
                return std::pair{x, y};
    return std::nullopt;
}

std::optional<int> smerZoSlova(const QString& slovo)
{
    for (const int d : {Vlavo, Vpravo, Hore, Dole})
        if (slovo == QLatin1String(smerSlovo(d).data(), static_cast<qsizetype>(smerSlovo(d).size())))
            return d;
    return std::nullopt;
}

}  // namespace

QString popisRiadkuLogu(const TBludisko& grid, const QStringList& riadky, int index)
{
    if (index < 0 || index >= riadky.size())
        return {};
    QString miesto = QStringLiteral("%1 z %2").arg(index + 1).arg(riadky.size());
    auto bunka = zaciatokCesty(grid);
    for (int i = 0; bunka && i <= index; ++i) {
        const auto smer = smerZoSlova(riadky.at(i).trimmed());
        if (!smer) {
            bunka.reset();
            break;
        }
        bunka = std::pair{bunka->first + smerDx(*smer), bunka->second + smerDy(*smer)};
        // Checked after each move, so a path that leaves the grid and comes back tells no cell
        // either.
        if (!TBludisko::vMriezke(bunka->first, bunka->second))
            bunka.reset();
    }
    if (!bunka)
        return miesto;
    return miesto + QStringLiteral(", do riadku %1, stĺpca %2").arg(bunka->second).arg(bunka->first);
}
