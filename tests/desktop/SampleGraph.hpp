#pragma once
// The analog graph that the clipboard probe copies and the tests expect
// back: the demo's size and margins, four traces over the full width, one
// of them above the scale so that the over arrow shows.

#include <string>

#include "graphs/qxAGraph.hpp"

inline TqxAGraph* SampleGraph(TComponent* Owner) {
    auto* graph = new TqxAGraph(Owner);
    graph->SetBounds(8, 8, 425, 169);
    graph->SetLeftMargin(35);
    graph->SetVertDiv(5);
    graph->SetValuePosition(qxAGraph::vpFullWidth);
    for (int i = 0; i < 40; ++i)
        graph->AddValues(std::to_string(20 + i % 7) + ";" + std::to_string(40 + i * 3 % 17) + ";60.5;" +
                             std::to_string(90 + i % 15),
                         false);
    return graph;
}
