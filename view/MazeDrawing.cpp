// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "view/MazeDrawing.h"

#include "toolkit/Canvas.h"
#include "view/Geometry.h"

using namespace geometria;

// Paints the maze through the canvas: vykresliBludisko sets pen and brush, clears the surface and
// calls VykresliBunku for each cell, which draws a closed box, whitens the open sides and adds the
// monster's disc. Walls come from the passed cell, but the monster mark from the grid. The brush
// must be white again after a disc, or the next box would be filled red.
void VykresliBunku(Canvas& canvas, const TBludisko& grid, int x, int y, TBunka cell)
{
    const int l = lavy(x);
    const int t = horny(y);
    canvas.setPenColor(Qt::black);
    canvas.rectangle(l, t, l + 29, t + 29);

    // Openings take the middle 19 pixels of a side, so the corners stay black.
    canvas.setPenColor(Qt::white);
    if (!cell.steny[Vlavo]) {
        canvas.moveTo(l, t + 5);
        canvas.lineTo(l, t + 24);
    }
    if (!cell.steny[Vpravo]) {
        canvas.moveTo(l + 28, t + 5);
        canvas.lineTo(l + 28, t + 24);
    }
    if (!cell.steny[Hore]) {
        canvas.moveTo(l + 5, t);
        canvas.lineTo(l + 24, t);
    }
    if (!cell.steny[Dole]) {
        canvas.moveTo(l + 5, t + 28);
        canvas.lineTo(l + 24, t + 28);
    }

    if (grid(x, y).cislo == Netvor) {
        canvas.setPenColor(Qt::red);
        canvas.setBrushColor(Qt::red);
        const Obdlznik disc = kruh(x, y);
        canvas.ellipse(disc.l, disc.t, disc.r, disc.b);
        canvas.setBrushColor(Qt::white);
    }
}

void vykresliBludisko(Canvas& canvas, const TBludisko& grid, int n, int clearWidth, int clearHeight)
{
    n = platnyRozmer(n);
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::white);
    canvas.setPenWidth(1);
    // Cells paint only their 29 x 29 boxes, so the separators and everything outside the N x N
    // area get their white here.
    canvas.fillRect(0, 0, clearWidth, clearHeight);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            VykresliBunku(canvas, grid, x, y, grid(x, y));
}

PixelGrid mriezkaBuniek()
{
    using namespace geometria;
    // The period repeats from the first cell, as column and row 0 stay empty.
    return {.origin = lavy(1), .period = Bunka, .count = TBludisko::Velkost, .kept = {0, Bunka - 2, Bunka - 1}};
}
