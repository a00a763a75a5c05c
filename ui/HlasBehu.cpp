// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/HlasBehu.h"

#include <QAccessible>

namespace {

// The move's word as a phrase says it, with its diacritics (the log's words
// have none); the start cell, entered by no move, is the start.
QString slovoSmeru(int smer)
{
    switch (smer) {
    case Vlavo:
        return QStringLiteral("vľavo");
    case Vpravo:
        return QStringLiteral("vpravo");
    case Hore:
        return QStringLiteral("hore");
    case Dole:
        return QStringLiteral("dole");
    default:
        return QStringLiteral("začiatok");
    }
}

QString bunka(const StavBehu& stav)
{
    return QStringLiteral("riadok %1, stĺpec %2").arg(stav.y).arg(stav.x);
}

// The cell as the phrases during a run say it, row first: "3 2". Said at
// every step, each word costs the student time the next step may not leave.
QString kratko(const StavBehu& stav)
{
    return QStringLiteral("%1 %2").arg(stav.y).arg(stav.x);
}

// "1 vstup", "2 vstupy", "5 vstupov" ...: Slovak counts take these three forms.
QString pocet(int n, const char* jeden, const char* dva, const char* pat)
{
    const char* tvar = n == 1 ? jeden : n >= 2 && n <= 4 ? dva : pat;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(tvar);
}

}  // namespace

const QString HladanieZacalo = QStringLiteral("Hľadanie začalo");

QString vetaVstupu(const StavBehu& stav)
{
    const QString spat = stav.spat > 0 ? QStringLiteral("späť %1, ").arg(stav.spat) : QString();
    return spat + slovoSmeru(stav.smer) + QStringLiteral(", ") + kratko(stav);
}

QString vetaPrehladu(const StavBehu& stav)
{
    return QStringLiteral("vstup %1, krok %2, ").arg(stav.vstupy).arg(stav.krok) + kratko(stav);
}

QString popisZastavenia(const StavBehu* stav)
{
    if (!stav || stav->vstupy == 0)
        return {};
    return QStringLiteral("Vstup %1, krok %2, ").arg(stav->vstupy).arg(stav->krok) + bunka(*stav) +
           QStringLiteral(", naposledy ") + slovoSmeru(stav->smer);
}

QString vetaVysledku(Vysledok vysledok, const StavBehu& stav, int dlzkaCesty, int vnorenie, bool malVnorene)
{
    QString veta;
    switch (vysledok) {
    case Vysledok::Najdeny:
        veta = QStringLiteral("Netvor nájdený, cesta má ") + pocet(dlzkaCesty, "krok", "kroky", "krokov");
        break;
    case Vysledok::Zastaveny:
        veta = QStringLiteral("Zastavené v kroku %1 po ").arg(stav.krok) +
               pocet(stav.vstupy, "vstupe", "vstupoch", "vstupoch");
        break;
    case Vysledok::Nedosiahnutelny:
        veta = QStringLiteral("Netvor sa nedá nájsť po ") + pocet(stav.vstupy, "vstupe", "vstupoch", "vstupoch");
        break;
    }
    if (vnorenie <= 1 && !malVnorene)
        return veta;
    veta[0] = veta[0].toLower();
    const QString ktore =
        vnorenie <= 1 ? QStringLiteral("Hľadanie 1: ") : QStringLiteral("Vnorené hľadanie %1: ").arg(vnorenie);
    return ktore + veta;
}

HlasBehu::HlasBehu(Rendering& kreslenie, std::function<int()> oneskorenie, std::function<void(const QString&)> povedz,
                   Hodiny hodiny)
    : kreslenie_(kreslenie),
      oneskorenie_(std::move(oneskorenie)),
      povedz_(std::move(povedz)),
      hodiny_(hodiny ? std::move(hodiny) : Hodiny(&std::chrono::steady_clock::now)),
      zaciatok_(hodiny_()),
      poslednaVeta_(zaciatok_)
{
}

QString HlasBehu::popis() const
{
    // The focus reaches the stop button as the run starts, and a screen
    // reader reads the description with it, ahead of the start's phrase.
    if (hodiny_() - zaciatok_ < TichoNaZaciatku)
        return {};
    return popisZastavenia(&stav_);
}

void HlasBehu::entry(int x, int y, int krok, int smer)
{
    kreslenie_.entry(x, y, krok, smer);
    ++stav_.vstupy;
    stav_.krok = krok;
    stav_.x = x;
    stav_.y = y;
    stav_.smer = smer;
    naNetvorovi_ = false;
}

void HlasBehu::found()
{
    kreslenie_.found();
    naNetvorovi_ = true;
}

void HlasBehu::delay()
{
    // The phrase goes before the sleep, so that it is heard during it.
    if (QAccessible::isActive()) {
        const auto now = hodiny_();
        const bool pomaly = oneskorenie_() >= PomalyKrok;
        if (!zacatieOznamene_) {
            // One phrase for the start and the first cell: a screen reader
            // reads a notification's name when it gets to it, and drops a
            // showing of it that a later one overtakes.
            povedz_(pomaly && !naNetvorovi_ ? HladanieZacalo + QStringLiteral(", ") + kratko(stav_) : HladanieZacalo);
            zacatieOznamene_ = true;
            poslednaVeta_ = now;
        } else if (naNetvorovi_) {
            // The outcome tells it.
        } else if (pomaly) {
            povedz_(vetaVstupu(stav_));
            poslednaVeta_ = now;
        } else if (now - poslednaVeta_ >= PrehladKazdych) {
            povedz_(vetaPrehladu(stav_));
            poslednaVeta_ = now;
        }
    }
    stav_.spat = 0;
    kreslenie_.delay();
}

void HlasBehu::backtrack(int x, int y, int smer)
{
    kreslenie_.backtrack(x, y, smer);
    // Counted only: no one reads between a back-out and the next entry (they
    // make no delay), and a stop's unwinding leaves the cell it stopped in told.
    ++stav_.spat;
}

void HlasBehu::stopSeen(int x, int y, int krok, int smer)
{
    kreslenie_.stopSeen(x, y, krok, smer);
}
