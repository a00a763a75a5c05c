// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/NumberedRendering.h"

#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "ui/Unit1.h"
#include "view/Geometry.h"

using namespace geometria;

void NumberedRendering::entry(int x, int y, int krok, int smer)
{
    if (smer != Zaciatok)
        form_.Memo1->appendLine(QString::fromUtf8(smerSlovo(smer)));
    Canvas& canvas = form_.Image1->canvas();
    TBunka& cell = form_.grid()(x, y);
    if (cell.cislo != Volna)
        return;  // the monster keeps its red disc
    oznac(cell, krok);
    canvas.setPenColor(Qt::blue);
    canvas.setBrushColor(Qt::blue);
    canvas.fillRect(lavy(x) + 5, horny(y) + 5, lavy(x) + 22, horny(y) + 22);
    form_.Image1->repaintNow();
    // Written after the repaint: during the delay the newest square shows
    // without its number, which reaches the screen with the next paint.
    canvas.setFontColor(Qt::white);
    canvas.textOut(lavy(x) + 7, horny(y) + 7, QString::number(cell.cislo));
}

void NumberedRendering::found()
{
    form_.prompter().message(QStringLiteral("mam"));
}

void NumberedRendering::delay()
{
    form_.krokPauza();
}

void NumberedRendering::backtrack(int x, int y, int)
{
    Canvas& canvas = form_.Image1->canvas();
    canvas.setPenColor(Qt::white);
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(lavy(x) + 5, horny(y) + 5, lavy(x) + 22, horny(y) + 22);
    form_.Memo1->deleteLine(form_.Memo1->count() - 1);
    form_.Image1->repaintNow();
}
