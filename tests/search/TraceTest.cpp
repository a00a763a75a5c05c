// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The trace against the walk's own record: every entry and back-out of the
// recorder, in its order, is a row of the trace, with the depth a stack of the
// open cells gives, and the stop where the walk first refuses a call for it.

#include "search/Trace.h"
#include "search/WalkRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class StringOutput final : public TraceOutput {
public:
    void write(std::string_view bytes) override
    {
        text.append(bytes);
        ++writes;
    }
    std::string text;
    int writes = 0;
};

std::string csvRow(int search, std::int64_t step, const std::string& event, Bod cell, int depth, int smer)
{
    std::ostringstream row;
    row << search << ',' << step << ',' << event << ',' << cell.y << ',' << cell.x << ',' << depth << ','
        << smerSlovo(smer) << '\n';
    return row.str();
}

// The rows the recorder's record calls for, with the stop row, if any, right
// before the first back-out.
std::string expectedRows(const Recorder& rec, int search, std::int64_t& step, const Krok* stop = nullptr)
{
    std::string out;
    std::vector<Krok> open;
    std::size_t entry = 0;
    std::size_t back = 0;
    for (const std::string& what : rec.trace) {
        if (what.rfind("enter", 0) == 0) {
            const Krok& k = rec.entries[entry++];
            open.push_back(k);
            out += csvRow(search, ++step, "enter", {k.x, k.y}, k.krok, k.smer);
        } else if (what == "found") {
            const Krok& k = open.back();
            out += csvRow(search, ++step, "found", {k.x, k.y}, k.krok, k.smer);
        } else if (what.rfind("back", 0) == 0) {
            if (stop != nullptr && back == 0)
                out += csvRow(search, ++step, "stop", {stop->x, stop->y}, stop->krok, stop->smer);
            const Bod& b = rec.backtracks[back++];
            const Krok k = open.back();
            open.pop_back();
            EXPECT_EQ(b, (Bod{k.x, k.y}));
            out += csvRow(search, ++step, "back", b, k.krok, k.smer);
        }
    }
    return out;
}

struct TracedSearch : Search {
    using Search::Search;
    StringOutput output;
    Trace trace{output};
    void run(int x, int y) { hladaj(grid, {najdeny, zastaveny}, rec, &trace, x, y, 1, Zaciatok); }
};

TEST(Trace, FoundRunHasARowForEveryEntryAndTheFind)
{
    TracedSearch s(deadEndRight);
    s.run(1, 1);
    s.trace.flush();
    ASSERT_TRUE(s.najdeny);
    std::int64_t step = 0;
    EXPECT_EQ(s.output.text, std::string(Trace::Header) + expectedRows(s.rec, 1, step));
    // Right into the dead end at row 1, column 2 and back, then down onto the monster.
    EXPECT_EQ(s.output.text, "search,step,event,row,column,depth,move\n"
                             "1,1,enter,1,1,1,\n"
                             "1,2,enter,1,2,2,vpravo\n"
                             "1,3,back,1,2,2,vpravo\n"
                             "1,4,enter,2,1,2,dole\n"
                             "1,5,found,2,1,2,dole\n");
}

TEST(Trace, StoppedRunWritesOneStopWhereTheWalkRefusesAndBacksOut)
{
    TracedSearch s;
    postavOtvorene(s.grid, 5, {5, 5});
    s.inDelay(3, [&] { s.zastaveny = true; });
    s.run(1, 1);
    s.trace.flush();
    // From (3, 1) the first try is right, into (4, 1) as the 4th cell.
    const Krok stop{4, 1, 4, Vpravo};
    std::int64_t step = 0;
    EXPECT_EQ(s.output.text, std::string(Trace::Header) + expectedRows(s.rec, 1, step, &stop));
    EXPECT_EQ(s.rec.backtracks.size(), 3u);
}

TEST(Trace, ExhaustedRunMatchesEveryStepOfTheWalk)
{
    TracedSearch s(sStenou(sStenou(sNetvorom(otvorene(5), 5, 5), 5, 5, Vlavo), 5, 5, Hore));
    s.run(1, 1);
    s.trace.flush();
    ASSERT_FALSE(s.najdeny);
    ASSERT_EQ(s.rec.entries.size(), 81'599u);
    std::int64_t step = 0;
    EXPECT_TRUE(s.output.text == std::string(Trace::Header) + expectedRows(s.rec, 1, step))
        << "the trace differs from the walk's record";
    EXPECT_EQ(s.trace.rows(), 2 * 81'599);
    EXPECT_GT(s.output.writes, 1) << "a long trace is handed on in pieces";
}

TEST(Trace, SearchInADelayTakesTheNextNumberAndItsRowsComeInside)
{
    TracedSearch s;
    postavOtvorene(s.grid, 5, {5, 5});
    TBludisko innerGrid;
    postavOtvorene(innerGrid, 5, {2, 1});
    bool innerFound = false;
    bool innerStop = false;
    Log innerLog;
    Recorder inner(innerGrid, innerFound, innerLog);
    s.inDelay(2, [&] { hladaj(innerGrid, {innerFound, innerStop}, inner, &s.trace, 1, 1, 1, Zaciatok); });
    s.run(1, 1);
    s.trace.flush();
    const std::string& text = s.output.text;
    const std::string innerRows = "2,3,enter,1,1,1,\n2,4,enter,1,2,2,vpravo\n2,5,found,1,2,2,vpravo\n";
    EXPECT_NE(text.find("1,2,enter,1,2,2,vpravo\n" + innerRows + "1,6,enter,1,3,3,vpravo\n"), std::string::npos)
        << text;
}

}  // namespace
