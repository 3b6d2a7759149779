/*
 * Compares a walk over runs of steps that share a column with a plain reference that visits each
 * step. Random divisions, ranges and windows must give identical lists of runs from both. A second
 * test walks a range far too long for the reference and bounds how often the column function is
 * called.
 */
#include "base/qxDivisions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

using qxBase::ForEachDivisionRun;
using qxBase::TDivisionWalk;

namespace {

using TRun = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // first step, last step, column
using TColumnOf = std::function<std::int64_t(std::int64_t)>;

std::vector<TRun> Walked(const TDivisionWalk& Walk, const TColumnOf& Column) {
    std::vector<TRun> runs;
    ForEachDivisionRun(Walk, Column, [&](std::int64_t First, std::int64_t Last, std::int64_t C) {
        runs.emplace_back(First, Last, C);
    });
    return runs;
}

// Every step in turn: the runs of equal columns, those in the window kept,
// with the last run before it and the first one after it when asked.
std::vector<TRun> OneStepAtATime(const TDivisionWalk& Walk, const TColumnOf& Column) {
    std::vector<TRun> runs;
    for (std::int64_t s = Walk.First; s <= Walk.Last; ++s) {
        // A step in the same column as the previous one extends the last run; another column opens
        // a new run.
        if (!runs.empty() && std::get<2>(runs.back()) == Column(s))
            std::get<1>(runs.back()) = s;
        else
            runs.emplace_back(s, s, Column(s));
    }
    if (runs.empty()) return runs;
    // The end columns give the direction, which decides the side of the window the walk comes
    // from. A constant column counts as rising.
    const bool rising = Column(Walk.First) <= Column(Walk.Last);
    const auto before = [&](const TRun& R) { return rising ? std::get<2>(R) < Walk.Low : std::get<2>(R) > Walk.High; };
    const auto beyond = [&](const TRun& R) { return rising ? std::get<2>(R) > Walk.High : std::get<2>(R) < Walk.Low; };
    std::vector<TRun> kept;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Of the runs before the window only the one whose successor is no longer before it
        // qualifies, or the very last run if the walk never gets there.
        const bool lastBefore = before(runs[i]) && (i + 1 == runs.size() || !before(runs[i + 1]));
        const bool firstBeyond = beyond(runs[i]) && (i == 0 || !beyond(runs[i - 1]));
        if ((!before(runs[i]) && !beyond(runs[i])) || (Walk.Neighbours && (lastBefore || firstBeyond)))
            kept.push_back(runs[i]);
    }
    return kept;
}

TEST(DivisionWalk, VisitsTheRunsOfTheWindowAsAStepByStepWalkWould) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::int64_t count = std::uniform_int_distribution<std::int64_t>(1, 400)(random);
        const std::int64_t extent = std::uniform_int_distribution<std::int64_t>(-300, 300)(random);
        const std::int64_t offset = std::uniform_int_distribution<std::int64_t>(-200, 200)(random);
        // Division truncates towards zero, so runs differ in length: with extent 3 and count 10,
        // steps -2 to 3 all fall in the offset's column and step 4 opens the next.
        const TColumnOf column = [=](std::int64_t I) { return offset + I * extent / count; };
        TDivisionWalk walk;
        walk.First = std::uniform_int_distribution<std::int64_t>(-2, 3)(random);
        // Last can be less than First, which makes a walk without steps.
        walk.Last = std::uniform_int_distribution<std::int64_t>(-1, count + 1)(random);
        walk.Low = std::uniform_int_distribution<std::int64_t>(-250, 250)(random);
        // A negative addend puts High below Low, so windows that hold no column are covered as
        // well.
        walk.High = walk.Low + std::uniform_int_distribution<std::int64_t>(-2, 60)(random);
        walk.Neighbours = round % 2 == 1;
        SCOPED_TRACE(::testing::Message() << "offset " << offset << " + I * " << extent << " / " << count << ", steps "
                                          << walk.First << ".." << walk.Last << ", window " << walk.Low << ".."
                                          << walk.High << (walk.Neighbours ? " with neighbours" : ""));
        ASSERT_EQ(Walked(walk, column), OneStepAtATime(walk, column));
    }
}

TEST(DivisionWalk, CostsWhatTheWindowHoldsWhateverTheSteps) {
    std::int64_t probes = 0;
    const TColumnOf column = [&](std::int64_t I) {
        ++probes;
        return I / 1000 - 1'000'000'000;  // 2 x 10^12 steps, a thousand to a column
    };
    const auto runs = Walked({.First = 0, .Last = 2'000'000'000'000, .Low = 0, .High = 9, .Neighbours = true}, column);
    // Ten columns, 0 to 9, plus one neighbour on each side. Column 0 begins at step 10^12, so the
    // run before it ends at 999'999'999'999.
    ASSERT_EQ(runs.size(), 12u);
    EXPECT_EQ(runs.front(), TRun(999'999'999'000, 999'999'999'999, -1));
    EXPECT_EQ(runs.back(), TRun(1'000'000'010'000, 1'000'000'010'999, 10));
    // The twelve runs alone hold 12,000 steps, so the walk must find the ends of a run without
    // probing each of its steps.
    EXPECT_LT(probes, 1000);
}

}  // namespace
