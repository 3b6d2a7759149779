#pragma once
// The analog graph as the benchmarks draw it: the demo's layout over the
// full width, and four traces that wander over a band each.

#include <string>

#include "graphs/qxAGraph.hpp"

// Sample I: trace n (1 to 4) at 2 + 20 n plus a step of its own, modulo 16.
inline std::string DemoGraphSample(int I) {
    return std::to_string(22 + I % 16) + ";" + std::to_string(42 + I * 7 % 16) + ";" +
           std::to_string(62 + I * 5 % 16) + ";" + std::to_string(82 + I * 3 % 16) + ";";
}

// Sample I of a long recording: the demo page's kind, one trace moving.
inline std::string RecordingSample(int I) {
    return std::to_string(20 + I % 17) + ";51;70;9" + std::to_string(I % 10) + ";";
}

// The demo graph's margins and divisions, its samples spread over the full
// width, holding Count of them.
inline void MakeDemoGraph(TqxAGraph& Graph, int Count) {
    Graph.SetLeftMargin(35);
    Graph.SetVertDiv(5);
    Graph.SetValuePosition(qxAGraph::vpFullWidth);
    for (int i = 0; i < Count; ++i) Graph.AddValues(DemoGraphSample(i), false);
}
