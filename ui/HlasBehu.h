// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Walk.h"

#include <QString>

#include <chrono>
#include <functional>

// Where a walk is, as a screen reader tells it: the cell it last entered, its
// step number on the path (krok, what the numbered search writes into the
// cell), the entries made so far, the move into it and the back-outs since.
struct StavBehu {
    int vstupy = 0;       // cells entered in the whole run
    int krok = 0;         // the step number of the cell the walk is in; 0 before the first entry
    int x = 0;            // its column
    int y = 0;            // its row
    int smer = Zaciatok;  // the move of the last entry
    int spat = 0;         // back-outs since the last entry
};

// What a run says first, in the delay after its first entry, at a slow
// speed with the first cell: "Hľadanie začalo, 1 1".
extern const QString HladanieZacalo;

// The phrases, in the order a student hears them during a run, the cell as
// its row and column ("3 2" is row 3, column 2):
// every entry at a slow speed, the move and the cell entered, "vpravo, 3 2",
// back-outs before it folded in, "späť 3, dole, 4 2" (the start cell "začiatok, 1 1");
QString vetaVstupu(const StavBehu& stav);
// where the walk is now, at a fast speed: "vstup 1234, krok 56, 3 2";
QString vetaPrehladu(const StavBehu& stav);
// the stop button's description, asked for at any speed: "Vstup 1234, krok 56,
// riadok 3, stĺpec 2, naposledy vpravo", or "" before the first entry;
QString popisZastavenia(const StavBehu* stav);
// the outcome, once its box has been closed: "Netvor nájdený, cesta má 9
// krokov", "Zastavené v kroku 5 po 37 vstupoch", "Netvor sa nedá nájsť po 94
// vstupoch". `vnorenie` is how many searches ran, this one included, when it
// started; the first says "Hľadanie 1: " when others ran inside it, a nested
// one "Vnorené hľadanie 2: ".
QString vetaVysledku(Vysledok vysledok, const StavBehu& stav, int dlzkaCesty, int vnorenie, bool malVnorene);

// A search's rendering with the run told to a screen reader. It keeps the
// walk's state (StavBehu) at every step, which costs a few stores, and speaks
// only when a screen reader listens (QAccessible::isActive), in the delay after
// an entry and never while a stop unwinds: at delays of PomalyKrok and more
// each entry, below that a phrase where the walk is at most every PrehladKazdych.
class HlasBehu final : public Rendering {
public:
    // Orca says a notification with its role, "notification vpravo, 3 2.", in
    // about 1.5 s at a voice's usual rate, and queues the next one behind it:
    // at delays much under 1.8 s the phrases of every entry would lag the
    // walk, and the few seconds of the focus and the start said first would
    // never be caught up.
    static constexpr int PomalyKrok = 1800;  // ms
    static constexpr std::chrono::milliseconds PrehladKazdych{3000};
    // How long after the start the stop button's description stays empty.
    static constexpr std::chrono::milliseconds TichoNaZaciatku{1500};

    using Hodiny = std::function<std::chrono::steady_clock::time_point()>;

    // `oneskorenie` reads the delay the walk is about to make; `povedz` says a
    // phrase; `hodiny` tells the time (null: the steady clock).
    HlasBehu(Rendering& kreslenie, std::function<int()> oneskorenie, std::function<void(const QString&)> povedz,
             Hodiny hodiny = {});

    const StavBehu& stav() const { return stav_; }
    // The stop button's description now: popisZastavenia, empty for the
    // first TichoNaZaciatku of the run.
    QString popis() const;

    void entry(int x, int y, int krok, int smer) override;
    void found() override;
    void delay() override;
    void backtrack(int x, int y, int smer) override;
    void stopSeen(int x, int y, int krok, int smer) override;

private:
    Rendering& kreslenie_;
    std::function<int()> oneskorenie_;
    std::function<void(const QString&)> povedz_;
    StavBehu stav_;
    bool naNetvorovi_ = false;  // the last entry was the monster's: the outcome tells it
    bool zacatieOznamene_ = false;
    Hodiny hodiny_;
    std::chrono::steady_clock::time_point zaciatok_;
    std::chrono::steady_clock::time_point poslednaVeta_;
};
