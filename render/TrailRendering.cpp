// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "render/TrailRendering.h"

#include "toolkit/Canvas.h"
#include "toolkit/MemoLog.h"
#include "view/Geometry.h"

using namespace geometria;

// Draws the path search as one continuous pen line: zaciatok puts the pen at the start cell's
// centre, and entry and backtrack each draw on from where the previous call left it, so calls must
// follow the walk's order.
const SearchTexts TrailRendering::texts{"Mám", "Zastavené používateľom", "Netvor sa nedá nájsť"};

void TrailRendering::zaciatok(Canvas& canvas, int sx, int sy)
{
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::black);
    const Obdlznik disc = kruh(sx, sy);
    canvas.ellipse(disc.l, disc.t, disc.r, disc.b);
    canvas.setBrushColor(Qt::white);
    canvas.moveTo(stredX(sx), stredY(sy));
    // Widened only after the ellipse, so the disc's outline is drawn at the earlier width.
    canvas.setPenWidth(5);
}

void TrailRendering::entry(int x, int y, int krok, int smer)
{
    target_.canvas.setPenColor(Qt::blue);
    target_.canvas.lineTo(stredX(x), stredY(y));
    if (smer != Zaciatok && target_.log)
        target_.log->appendLine(QString::fromUtf8(smerSlovo(smer)));
    target_.repaintWindow();
    oznac(target_.grid(x, y), krok);
}

void TrailRendering::backtrack(int x, int y, int smer)
{
    target_.canvas.setPenColor(Qt::white);
    // Subtracting the move's offset gives the cell the walk came from: (5, 3) entered by Vpravo
    // leads back to (4, 3), where the next segment starts.
    if (smer != Zaciatok)
        target_.canvas.lineTo(stredX(x - smerDx(smer)), stredY(y - smerDy(smer)));
    if (target_.log)
        target_.log->deleteLine(target_.log->count() - 1);
    target_.repaintWindow();
}
