// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/MazeFile.h"

#include <optional>
#include <vector>

namespace {

using Riadky = std::vector<std::string_view>;

// The lines of the text, each without its carriage return and trailing spaces.
Riadky riadky(std::string_view text)
{
    // The lines are views into the text, which must outlive them.
    Riadky out;
    // A newline at the very end adds no empty line: "a\n" is one line, "a\n\n" two.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        out.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

// The column, from 1, of the first byte outside printable ASCII. All before it is ASCII, so
// counting bytes gives the character's column too. A tab counts as outside.
std::optional<int> mimoAscii(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i)
        if (static_cast<unsigned char>(line[i]) < 0x20 || static_cast<unsigned char>(line[i]) > 0x7e)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

// Reads one text once: rozmer() sets n_, on which the later steps rely, and rohy() and bunky()
// fill out_ line by line. The first error ends the reading, and the partly filled out_ is not
// handed out.
class Citac {
public:
    explicit Citac(const Riadky& lines) : lines_(lines) {}

    std::variant<SuborBludiska, ChybaSuboru> citaj()
    {
        if (const auto e = hlavicka())
            return *e;
        if (const auto e = rozmer())
            return *e;
        for (int i = 0; i <= 2 * n_; ++i) {
            const int riadok = i + 2;  // the header is line 1
            // This check lets rohy() and bunky() index lines_ without one of their own.
            if (static_cast<std::size_t>(riadok) > lines_.size())
                return ChybaSuboru{ChybaBludiska::ChybaRiadok, riadok, 1};
            if (const auto e = i % 2 == 0 ? rohy(i / 2) : bunky(i / 2 + 1))
                return *e;
        }
        for (std::size_t r = 2 * static_cast<std::size_t>(n_) + 2; r < lines_.size(); ++r)
            if (!lines_[r].empty())
                return ChybaSuboru{ChybaBludiska::NavyseRiadok, static_cast<int>(r) + 1, 1};
        // Columns start at 1, so 0 means that no monster was met. The error has no place of its
        // own and points at the start of the picture.
        if (out_.netvorX == 0)
            return ChybaSuboru{ChybaBludiska::ZiadnyNetvor, 2, 1};
        out_.rozmer = n_;
        return out_;
    }

private:
    std::optional<ChybaSuboru> hlavicka() const
    {
        const std::string_view first = lines_.empty() ? std::string_view() : lines_[0];
        if (first == HlavickaBludiska)
            return std::nullopt;
        constexpr std::string_view Format = "bludisko maze ";
        // The right format with another version is told apart from a foreign file; the column is
        // that of the version, 15.
        if (first.starts_with(Format))
            return ChybaSuboru{ChybaBludiska::Verzia, 1, static_cast<int>(Format.size()) + 1};
        return ChybaSuboru{ChybaBludiska::Hlavicka, 1, 1};
    }

    // N from the first line of the picture, read as far as it goes as corners and walls.
    std::optional<ChybaSuboru> rozmer()
    {
        if (lines_.size() < 2)
            return ChybaSuboru{ChybaBludiska::ChybaRiadok, 2, 1};
        const std::string_view top = lines_[1];
        if (const auto c = mimoAscii(top))
            return ChybaSuboru{ChybaBludiska::ZnakMimoAscii, 2, *c};
        // Just the length matters here: 16 characters give 16 / 3 = 5 cells with the last corner
        // left over. rohy(0) checks the characters themselves.
        if (top.empty() || top.size() % 3 != 1)
            return ChybaSuboru{ChybaBludiska::Rozmer, 2, 1};
        const int n = static_cast<int>(top.size() / 3);
        if (n < TBludisko::MinRozmer || n > TBludisko::Velkost)
            return ChybaSuboru{ChybaBludiska::Rozmer, 2, 1};
        n_ = n;
        return std::nullopt;
    }

    // The line above row y + 1 (y = 0: the top border, y = N: the bottom one).
    std::optional<ChybaSuboru> rohy(int y)
    {
        const int riadok = 2 * y + 2;
        const std::string_view line = lines_[static_cast<std::size_t>(riadok) - 1];
        // Once the length is right, the indexes below stay inside the line: the last corner is at
        // 3N.
        if (const auto e = dlzka(line, riadok))
            return e;
        const bool okraj = y == 0 || y == n_;
        for (int x = 0; x <= n_; ++x) {
            const std::size_t at = 3 * static_cast<std::size_t>(x);
            if (line[at] != '+')
                return ChybaSuboru{ChybaBludiska::Roh, riadok, 3 * x + 1};
            if (x == n_)
                break;
            const std::string_view wall = line.substr(at + 1, 2);
            for (std::size_t i = 0; i < 2; ++i) {
                const int stlpec = 3 * x + 2 + static_cast<int>(i);
                // Tested before the general check, so that a gap in the border gets its own error.
                if (okraj && wall[i] == ' ')
                    return ChybaSuboru{ChybaBludiska::OtvorenyOkraj, riadok, stlpec};
                // Both characters of a wall alike: "--" or "  ".
                if ((wall[i] != '-' && wall[i] != ' ') || wall[i] != wall[0])
                    return ChybaSuboru{ChybaBludiska::VodorovnaStena, riadok, stlpec};
            }
            // Border walls are checked but not stored, as they have no cell on the other side;
            // vlozBludisko sets them.
            if (y > 0 && y < n_ && wall == "--") {
                out_.steny(x + 1, y).steny[Dole] = true;
                out_.steny(x + 1, y + 1).steny[Hore] = true;
            }
        }
        return std::nullopt;
    }

    // The line of row y's cells.
    std::optional<ChybaSuboru> bunky(int y)
    {
        const int riadok = 2 * y + 1;
        const std::string_view line = lines_[static_cast<std::size_t>(riadok) - 1];
        // Trailing spaces are gone by now, so a row without its right border is reported as too
        // short, not as an open border.
        if (const auto e = dlzka(line, riadok))
            return e;
        for (int x = 0; x <= n_; ++x) {
            const std::size_t at = 3 * static_cast<std::size_t>(x);
            const char wall = line[at];
            const bool okraj = x == 0 || x == n_;
            if (wall != '|' && (okraj || wall != ' '))
                return ChybaSuboru{okraj && wall == ' ' ? ChybaBludiska::OtvorenyOkraj : ChybaBludiska::ZvislaStena,
                                   riadok, 3 * x + 1};
            // Both neighbours get the wall, so the two copies agree.
            if (!okraj && wall == '|') {
                out_.steny(x, y).steny[Vpravo] = true;
                out_.steny(x + 1, y).steny[Vlavo] = true;
            }
            if (x == n_)
                break;
            if (const auto e = bunka(line, at, x + 1, y, riadok))
                return e;
        }
        return std::nullopt;
    }

    // The two characters of cell (x, y) from `at` + 1: spaces, or the monster.
    std::optional<ChybaSuboru> bunka(std::string_view line, std::size_t at, int x, int y, int riadok)
    {
        // The 'M' may stand in either place. In "MM" the second one is reported as a second
        // monster, since the first has already set netvorX.
        for (std::size_t i = at + 1; i <= at + 2; ++i) {
            const int stlpec = static_cast<int>(i) + 1;
            if (line[i] == ' ')
                continue;
            if (line[i] != 'M')
                return ChybaSuboru{ChybaBludiska::Bunka, riadok, stlpec};
            if (out_.netvorX != 0)
                return ChybaSuboru{ChybaBludiska::DruhyNetvor, riadok, stlpec};
            out_.netvorX = x;
            out_.netvorY = y;
        }
        return std::nullopt;
    }

    // ASCII is checked before the length, because a character of several bytes would otherwise
    // show up as a line too long. For N = 5, 14 characters give an error at column 15, the first
    // missing, and 20 at column 17, the first too many.
    std::optional<ChybaSuboru> dlzka(std::string_view line, int riadok) const
    {
        if (const auto c = mimoAscii(line))
            return ChybaSuboru{ChybaBludiska::ZnakMimoAscii, riadok, *c};
        const std::size_t want = 3 * static_cast<std::size_t>(n_) + 1;
        if (line.size() < want)
            return ChybaSuboru{ChybaBludiska::KratkyRiadok, riadok, static_cast<int>(line.size()) + 1};
        if (line.size() > want)
            return ChybaSuboru{ChybaBludiska::DlhyRiadok, riadok, static_cast<int>(want) + 1};
        return std::nullopt;
    }

    // A reference, so the vector must live as long as the reader.
    const Riadky& lines_;
    int n_ = 0;
    SuborBludiska out_;
};

}  // namespace

std::variant<SuborBludiska, ChybaSuboru> citajBludisko(std::string_view text)
{
    // Checked before splitting, so an oversized text costs no work.
    if (text.size() > NajvacsiSuborBludiska)
        return ChybaSuboru{ChybaBludiska::PrilisVelky, 1, 1};
    const Riadky lines = riadky(text);
    if (!lines.empty())
        if (const auto c = mimoAscii(lines[0]))
            return ChybaSuboru{ChybaBludiska::ZnakMimoAscii, 1, *c};
    return Citac(lines).citaj();
}

std::string zapisBludisko(const TBludisko& grid, int n, int netvorX, int netvorY)
{
    n = platnyRozmer(n);
    // A side facing out of the area counts as walled, which closes the border. That test comes
    // first, because reading a neighbour off the grid would abort.
    const auto stena = [&](int x, int y, int smer) {
        const int nx = x + smerDx(smer);
        const int ny = y + smerDy(smer);
        return !vOblasti(n, nx, ny) || grid(x, y).steny[smer] || grid(nx, ny).steny[opacnySmer(smer)];
    };
    std::string out(HlavickaBludiska);
    out += '\n';
    // The extra round draws the bottom border alone. There y > n is tested before stena(), which
    // would read row 21 when n is 20.
    for (int y = 1; y <= n + 1; ++y) {
        for (int x = 1; x <= n; ++x)
            out += y > n || stena(x, y, Hore) ? "+--" : "+  ";
        out += "+\n";
        if (y > n)
            break;
        for (int x = 1; x <= n; ++x) {
            out += stena(x, y, Vlavo) ? '|' : ' ';
            // A monster outside the area writes no 'M', and citajBludisko refuses such a text.
            out += x == netvorX && y == netvorY ? " M" : "  ";
        }
        out += "|\n";
    }
    return out;
}

void vlozBludisko(TBludisko& grid, const SuborBludiska& subor, int netvorX, int netvorY)
{
    const int n = platnyRozmer(subor.rozmer);
    // The whole set of walls is assigned, so earlier ones vanish without a separate clearing.
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            grid(x, y).steny = subor.steny(x, y).steny;
    // Must follow the copy, which leaves the border open because the reader does not store it.
    for (int i = 1; i <= n; ++i) {
        grid(1, i).steny[Vlavo] = true;
        grid(n, i).steny[Vpravo] = true;
        grid(i, 1).steny[Hore] = true;
        grid(i, n).steny[Dole] = true;
    }
    // Clearing comes first, or it would wipe the monster's mark. The position is the caller's, not
    // the one in subor.
    nuluj(grid, n);
    umiestniNetvora(grid, n, netvorX, netvorY);
}
