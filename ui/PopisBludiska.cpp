// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/PopisBludiska.h"

#include "toolkit/ImageControl.h"

#include <QStringList>

namespace {

QString zoZaciatku(int x, int y)
{
    return QStringLiteral("zo začiatku v riadku %1, stĺpci %2").arg(y).arg(x);
}

// What the drawing that the image shows now is described as, without what a
// search added: a search nested in another one may have drawn anew.
QString kresba(const ImageControl& image)
{
    return image.accessibleDescription().section(QStringLiteral(". "), 0, 0);
}

// Where the monsters of the N x N area stand, as a sentence goes on: ", netvor
// v riadku 3, stĺpci 7", or ", bez netvora". Words only, so that a screen
// reader reads it as a sentence rather than spelling out signs.
QString netvoryKresby(const TBludisko& grid, int n)
{
    QStringList netvory;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (grid(x, y).cislo == Netvor)
                netvory << QStringLiteral("v riadku %1, stĺpci %2").arg(y).arg(x);
    if (netvory.isEmpty())
        return QStringLiteral(", bez netvora");
    return (netvory.size() == 1 ? QStringLiteral(", netvor ") : QStringLiteral(", netvory ")) +
           netvory.join(QStringLiteral(" a "));
}

}  // namespace

QString popisKresby(const TBludisko& grid, int n)
{
    // How to reach the cells, which are a table of the image (TabulkaBludiska).
    return QStringLiteral("Bludisko %1 na %1").arg(n) + netvoryKresby(grid, n) + QStringLiteral(", ") +
           QString::fromUtf8(PolickaPoRiadkoch);
}

QString oznamKresby(const TBludisko& grid, int n)
{
    return QStringLiteral("Bludisko nakreslené") + netvoryKresby(grid, n);
}

void popisBehu(ImageControl& image, int x, int y)
{
    image.setAccessibleDescription(kresba(image) + QStringLiteral(". Prehľadáva sa ") + zoZaciatku(x, y) +
                                   QLatin1Char('.'));
}

void popisVysledku(ImageControl& image, int x, int y, Vysledok vysledok, int kroky)
{
    QString text;
    switch (vysledok) {
    case Vysledok::Zastaveny:
        text = QStringLiteral("Prehľadávanie ") + zoZaciatku(x, y) + QStringLiteral(" zastavené používateľom");
        break;
    case Vysledok::Nedosiahnutelny:
        text = QStringLiteral("Netvor sa nedá nájsť ") + zoZaciatku(x, y);
        break;
    case Vysledok::Najdeny: {
        const QString slovo = kroky == 1                 ? QStringLiteral("krok")
                              : kroky >= 2 && kroky <= 4 ? QStringLiteral("kroky")
                                                         : QStringLiteral("krokov");
        text =
            QStringLiteral("Netvor nájdený ") + zoZaciatku(x, y) + QStringLiteral(", cesta má %1 ").arg(kroky) + slovo;
        break;
    }
    }
    image.setAccessibleDescription(kresba(image) + QStringLiteral(". ") + text + QLatin1Char('.'));
}
