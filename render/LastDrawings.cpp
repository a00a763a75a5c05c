// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "render/LastDrawings.h"

#include "render/NumberedRendering.h"
#include "render/TrailRendering.h"
#include "toolkit/Canvas.h"
#include "view/Geometry.h"

#include <algorithm>
#include <utility>

using namespace geometria;

int TrailRecord::edge(int x, int y, int smer)
{
    // Each cell owns the edge to its right (even) and the one below it (odd).
    switch (smer) {
    case Vlavo:
        --x;
        [[fallthrough]];
    case Vpravo:
        return 2 * (21 * x + y);
    case Hore:
        --y;
        [[fallthrough]];
    default:
        return 2 * (21 * x + y) + 1;
    }
}

void TrailRecord::note(int x, int y, int smer, bool blue)
{
    last_[static_cast<std::size_t>(edge(x, y, smer))] = 2 * ++drawings_ + (blue ? 1 : 0);
}

void TrailRecord::entry(int x, int y, int krok, int smer)
{
    // The segment from the cell the walk came from; the start's entry draws none.
    if (smer != Zaciatok)
        note(x, y, opacnySmer(smer), true);
    oznac(grid_(x, y), krok);
}

void TrailRecord::backtrack(int x, int y, int smer)
{
    if (smer != Zaciatok)
        note(x, y, opacnySmer(smer), false);
}

void TrailRecord::draw(Canvas& canvas, int sx, int sy) const
{
    TrailRendering::zaciatok(canvas, sx, sy);
    std::vector<std::pair<std::uint64_t, int>> drawn;  // (last drawing, edge)
    for (int e = 0; e < Edges; ++e)
        if (last_[static_cast<std::size_t>(e)] != 0)
            drawn.emplace_back(last_[static_cast<std::size_t>(e)], e);
    std::sort(drawn.begin(), drawn.end());
    for (const auto& [stamp, e] : drawn) {
        const int cell = e / 2;
        const int x = cell / 21;
        const int y = cell % 21;
        const bool down = e % 2 == 1;
        canvas.moveTo(stredX(x), stredY(y));
        canvas.setPenColor((stamp & 1) != 0 ? Qt::blue : Qt::white);
        canvas.lineTo(stredX(down ? x : x + 1), stredY(down ? y + 1 : y));
    }
}

namespace {

// The scratch surface: cell (1, 1) and a cell's width of margin around it.
constexpr int Scratch = 3 * Bunka;
const QColor Untouched(255, 0, 0);

}  // namespace

NumberMarks::NumberMarks(const QFont& font)
    : scratch_(std::make_unique<Canvas>(QSize(Scratch, Scratch))), masks_(1, Mask{})
{
    scratch_->setFont(font);
}

NumberMarks::~NumberMarks() = default;

int NumberMarks::measure(int krok)
{
    // Written on a surface of a colour no number writes, every pixel that
    // changes is one the number writes, whatever was there.
    Canvas& c = *scratch_;
    c.setBrushColor(Untouched);
    c.fillRect(0, 0, Scratch, Scratch);
    c.setBrushColor(Qt::blue);
    NumberedRendering::number(c, 1, 1, krok);
    const Obdlznik square = stvorec(1, 1);
    Mask mask{};
    const QImage& image = c.image();
    for (int y = 0; y < Scratch; ++y)
        for (int x = 0; x < Scratch; ++x) {
            if (image.pixel(x, y) == Untouched.rgb())
                continue;
            const int lx = x - lavy(1);
            const int ly = y - horny(1);
            if (lx < 0 || lx >= Bunka || ly < 0 || ly >= Bunka) {
                withinCells_ = false;
                continue;
            }
            if (x >= square.l && x < square.r && y >= square.t && y < square.b)
                continue;  // under the square, which every later drawing of the cell paints
            const int bit = ly * Bunka + lx;
            mask[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
        }
    const auto same = std::find(masks_.begin(), masks_.end(), mask);
    const int id = static_cast<int>(same - masks_.begin());
    if (same == masks_.end())
        masks_.push_back(mask);
    const auto k = static_cast<std::size_t>(krok);
    if (ids_.size() <= k)
        ids_.resize(k + 1, -1);
    ids_[k] = id;
    return id;
}

bool NumberMarks::covers(int later, int earlier) const
{
    const Mask& a = masks_[static_cast<std::size_t>(later)];
    const Mask& b = masks_[static_cast<std::size_t>(earlier)];
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((b[i] & ~a[i]) != 0)
            return false;
    return true;
}

void NumbersRecord::entry(int x, int y, int krok, int)
{
    TBunka& mark = grid_(x, y);
    if (mark.cislo != Volna)
        return;  // the monster keeps its red disc
    oznac(mark, krok);
    Cell& c = cell(x, y);
    c.last = Last::Entry;
    c.krok = krok;
    if (const int id = marks_.outside(krok); id != 0) {
        // A number that writes over all another wrote outside the square leaves nothing of it.
        std::erase_if(c.wide, [&](int k) { return marks_.covers(id, marks_.outside(k)); });
        c.wide.push_back(krok);
    }
}

void NumbersRecord::backtrack(int x, int y, int)
{
    cell(x, y).last = Last::BackOut;
}

void NumbersRecord::draw(Canvas& canvas) const
{
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            const Cell& c = cells_[index(x, y)];
            if (c.last == Last::Nothing)
                continue;
            // Each number on the blue of the square it was written on; only
            // its part outside the square is left by what follows.
            for (const int k : c.wide) {
                canvas.setBrushColor(Qt::blue);
                NumberedRendering::number(canvas, x, y, k);
            }
            if (c.last == Last::Entry) {
                NumberedRendering::square(canvas, x, y, Qt::blue);
                NumberedRendering::number(canvas, x, y, c.krok);
            } else {
                NumberedRendering::square(canvas, x, y, Qt::white);
            }
        }
}
