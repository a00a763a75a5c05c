// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "render/NumberedRendering.h"

#include "toolkit/Canvas.h"
#include "toolkit/MemoLog.h"
#include "view/Geometry.h"

using namespace geometria;

// Written without diacritics on purpose, unlike the path search's texts.
const SearchTexts NumberedRendering::texts{"mam", "Zastavene pouzivatelom", "Netvor sa neda najst"};

void NumberedRendering::square(Canvas& canvas, int x, int y, QColor colour)
{
    canvas.setPenColor(colour);
    canvas.setBrushColor(colour);
    const Obdlznik box = stvorec(x, y);
    canvas.fillRect(box.l, box.t, box.r, box.b);
}

void NumberedRendering::number(Canvas& canvas, int x, int y, int krok)
{
    // On the square's blue, which the brush still holds.
    canvas.setFontColor(Qt::white);
    canvas.textOut(cisloX(x), cisloY(y), QString::number(krok));
}

void NumberedRendering::entry(int x, int y, int krok, int smer)
{
    // The image alone is repainted: the log shows its new word with the next dispatch.
    if (target_.log) {
        target_.log->holdUntilDispatch();
        if (smer != Zaciatok)
            target_.log->appendLine(QString::fromUtf8(smerSlovo(smer)));
    }
    TBunka& cell = target_.grid(x, y);
    if (cell.cislo != Volna)
        return;  // the monster keeps its red disc
    oznac(cell, krok);
    square(target_.canvas, x, y, Qt::blue);
    target_.repaintImage();
    // Written after the repaint: during the delay the newest square shows
    // without its number, which reaches the screen with the next paint.
    number(target_.canvas, x, y, cell.cislo);
}

void NumberedRendering::backtrack(int x, int y, int)
{
    square(target_.canvas, x, y, Qt::white);
    if (target_.log) {
        target_.log->holdUntilDispatch();
        target_.log->deleteLine(target_.log->count() - 1);
    }
    target_.repaintImage();
}
