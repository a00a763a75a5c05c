// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/TabulkaBludiska.h"

#include "view/Geometry.h"

#include <QStringList>

using namespace geometria;

// Names the drawn maze's cells, rows and columns for a screen reader and gives their rectangles.
// nakreslene copies the drawn cells, and cellName combines the walls and monster of that copy with
// the mark read from the live grid, so a name follows a running search while the rest stays as
// drawn. Rows and columns count from 0 in the table and from 1 in the maze, where the column is x.
QString popisBunky(const TBunka& kreslena, int znacka, bool zaciatok)
{
    QStringList casti;
    // The black disc covers the red one where both are drawn.
    if (zaciatok)
        casti << (kreslena.cislo == Netvor ? QStringLiteral("začiatok na netvorovi") : QStringLiteral("začiatok"));
    else if (kreslena.cislo == Netvor)
        casti << QStringLiteral("netvor");
    if (znacka > 0)
        casti << QStringLiteral("na ceste, krok %1").arg(znacka);
    // In the order the walk tries its moves.
    const std::pair<int, const char*> strany[] = {{Vpravo, "vpravo"}, {Vlavo, "vľavo"}, {Dole, "dole"}, {Hore, "hore"}};
    QStringList volne;
    for (const auto& [smer, slovo] : strany)
        if (!kreslena.steny[static_cast<std::size_t>(smer)])
            volne << QString::fromUtf8(slovo);
    if (volne.isEmpty()) {
        casti << QStringLiteral("všade stena");
    } else {
        // Taking the last word out shortens the list that the next test sees: one free side gives
        // "voľno vľavo", three give "voľno vpravo, vľavo a dole".
        const QString posledna = volne.takeLast();
        casti << QStringLiteral("voľno ") +
                     (volne.isEmpty() ? posledna : volne.join(QStringLiteral(", ")) + QStringLiteral(" a ") + posledna);
    }
    return casti.join(QStringLiteral(", "));
}

void TabulkaBludiska::nakreslene(int n)
{
    n_ = platnyRozmer(n);
    for (int x = 1; x <= n_; ++x)
        for (int y = 1; y <= n_; ++y)
            kresba_(x, y) = grid_(x, y);
    // A start set before the drawing is lost here, so the path search draws first and calls
    // zaciatok afterwards.
    zaciatok_.reset();
}

QString TabulkaBludiska::rowHeader(int row) const
{
    return QStringLiteral("riadok %1").arg(row + 1);
}

QString TabulkaBludiska::columnHeader(int column) const
{
    return QStringLiteral("stĺpec %1").arg(column + 1);
}

QString TabulkaBludiska::cellName(int row, int column) const
{
    const int x = column + 1;
    const int y = row + 1;
    // A cell outside the last drawn area gets an empty name before either grid is indexed.
    if (!vOblasti(n_, x, y))
        return {};
    const int znacka = grid_(x, y).cislo;
    return popisBunky(kresba_(x, y), znacka, zaciatok_ == std::make_pair(x, y));
}

QRect TabulkaBludiska::cellRect(int row, int column) const
{
    return {lavy(column + 1), horny(row + 1), Bunka, Bunka};
}

QRect TabulkaBludiska::rowHeaderRect(int row) const
{
    return {0, horny(row + 1), Bunka, Bunka};
}

QRect TabulkaBludiska::columnHeaderRect(int column) const
{
    // Row 1 begins at y = 30, so a header 30 pixels high placed at 0 ends right above it.
    return {lavy(column + 1), 0, Bunka, Bunka};
}
