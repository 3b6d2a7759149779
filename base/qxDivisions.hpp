#pragma once
// Walking the divisions of a graph's scale by the columns (or rows) they
// land on, so that a scale of billions of divisions costs what the picture's
// pixels cost.

#include <cstdint>
#include <limits>

namespace qxBase {

// How far outside the picture a scale text may be anchored and still be
// drawn (a text is never that long).
constexpr std::int64_t ScaleTextReach = 4096;

// Which steps to walk and which columns are worth a visit.
struct TDivisionWalk {
    std::int64_t First = 0;  // the steps First..Last
    std::int64_t Last = -1;
    // The columns worth visiting, both included.
    std::int64_t Low = std::numeric_limits<std::int64_t>::min();
    std::int64_t High = std::numeric_limits<std::int64_t>::max();
    // Also the run just before the window and the one just after it, for a
    // line that joins the steps and so crosses the window between them.
    bool Neighbours = false;
};

// Visits, in order, each run of consecutive steps that land on one column
// within the window: Visit(FirstStep, LastStep, Column). Column(Step) must
// be monotone in the step, either way. A run costs a few binary-search
// probes, so the work follows the window's columns, not the steps.
template <class ColumnOf, class F>
void ForEachDivisionRun(const TDivisionWalk& Walk, ColumnOf&& Column, F&& Visit) {
    using TInt = std::int64_t;
    if (Walk.First > Walk.Last) return;
    const bool rising = Column(Walk.First) <= Column(Walk.Last);
    const auto before = [&](TInt C) { return rising ? C < Walk.Low : C > Walk.High; };
    const auto beyond = [&](TInt C) { return rising ? C > Walk.High : C < Walk.Low; };
    // The first step in [From, To] where Holds(Column(step)) turns true
    // (it stays true from there on); To + 1 when it never does.
    const auto firstWhere = [&](TInt From, TInt To, auto&& Holds) {
        TInt low = From - 1, high = To + 1;
        while (high - low > 1) {
            const TInt mid = low + (high - low) / 2;
            (Holds(Column(mid)) ? high : low) = mid;
        }
        return high;
    };
    TInt from = firstWhere(Walk.First, Walk.Last, [&](TInt C) { return !before(C); });
    if (Walk.Neighbours && from > Walk.First) {
        const TInt previous = Column(from - 1);
        from = firstWhere(Walk.First, from - 1, [&](TInt C) { return C == previous; });
    }
    while (from <= Walk.Last) {
        const TInt column = Column(from);
        const bool outside = beyond(column);
        if (outside && !Walk.Neighbours) return;
        TInt to = from;
        if (from < Walk.Last && Column(from + 1) == column)
            to = firstWhere(from + 2, Walk.Last, [&](TInt C) { return C != column; }) - 1;
        Visit(from, to, column);
        if (outside) return;
        from = to + 1;
    }
}

}  // namespace qxBase
