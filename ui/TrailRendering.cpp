// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/TrailRendering.h"

#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "toolkit/WindowFlush.h"
#include "ui/Unit1.h"
#include "view/Geometry.h"

using namespace geometria;

// Shows the walk in the window: entry draws a blue segment and logs the move, backtrack paints the
// segment white and drops the last log line. Neither passes a starting point, so each line begins
// where the canvas pen was left.
void TrailRendering::entry(int x, int y, int krok, int smer)
{
    Canvas& canvas = form_.Image1->canvas();
    canvas.setPenColor(Qt::blue);
    canvas.lineTo(stredX(x), stredY(y));
    if (smer != Zaciatok)
        form_.Memo1->appendLine(QString::fromUtf8(smerSlovo(smer)));
    flushWindow(form_);
    oznac(form_.grid()(x, y), krok);
}

void TrailRendering::found()
{
    form_.prompter().message(QStringLiteral("Mám"));
}

void TrailRendering::delay()
{
    form_.krokPauza();
}

void TrailRendering::backtrack(int x, int y, int smer)
{
    Canvas& canvas = form_.Image1->canvas();
    canvas.setPenColor(Qt::white);
    // Subtracting the move that led here gives the previous cell: entered at x = 4 with dx 1, the
    // line returns to x = 3.
    if (smer != Zaciatok)
        canvas.lineTo(stredX(x - smerDx(smer)), stredY(y - smerDy(smer)));
    form_.Memo1->deleteLine(form_.Memo1->count() - 1);
    flushWindow(form_);
}
