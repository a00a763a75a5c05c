// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/NumberedRendering.h"

#include "toolkit/Canvas.h"
#include "toolkit/MemoLog.h"
#include "view/Geometry.h"

using namespace geometria;

// Written without diacritics on purpose, unlike the path search's texts.
const SearchTexts NumberedRendering::texts{"mam", "Zastavene pouzivatelom", "Netvor sa neda najst"};

void NumberedRendering::entry(int x, int y, int krok, int smer)
{
    if (smer != Zaciatok && target_.log)
        target_.log->appendLine(QString::fromUtf8(smerSlovo(smer)));
    TBunka& cell = target_.grid(x, y);
    if (cell.cislo != Volna)
        return;  // the monster keeps its red disc
    oznac(cell, krok);
    Canvas& canvas = target_.canvas;
    canvas.setPenColor(Qt::blue);
    canvas.setBrushColor(Qt::blue);
    canvas.fillRect(lavy(x) + 5, horny(y) + 5, lavy(x) + 22, horny(y) + 22);
    target_.repaintImage();
    // Written after the repaint: during the delay the newest square shows
    // without its number, which reaches the screen with the next paint.
    canvas.setFontColor(Qt::white);
    canvas.textOut(lavy(x) + 7, horny(y) + 7, QString::number(cell.cislo));
}

void NumberedRendering::backtrack(int x, int y, int)
{
    Canvas& canvas = target_.canvas;
    canvas.setPenColor(Qt::white);
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(lavy(x) + 5, horny(y) + 5, lavy(x) + 22, horny(y) + 22);
    if (target_.log)
        target_.log->deleteLine(target_.log->count() - 1);
    target_.repaintImage();
}
