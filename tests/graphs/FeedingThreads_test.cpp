// Eight producer threads feeding two graphs through the loop's queue, as
// acquisition threads do: every sample arrives, each thread's in order.
// Run under ThreadSanitizer too.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ControlProbe.hpp"
#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "platform/Classes.hpp"

namespace {

TEST(ThreadsFeedingGraphs, EverySampleOfEightProducersArrivesInItsOrder) {
    constexpr int kProducers = 8;
    constexpr int kSamples = 500;
    TTestForm form(300, 200);
    auto* graph = form.Place(new TqxAGraph(&form));
    auto* bits = form.Place(new TqxDGraph(&form), 0, 100);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([=] {
            // Steps of 50 give each producer ten blocks, the last adding 450 to 499; kSamples must
            // stay a multiple of 50 or the last block overshoots.
            for (int i = 0; i < kSamples; i += 50) {
                // The block copies p, i and the graph pointers, since it may run after this loop
                // has moved on.
                TThread::Queue(nullptr, [=] {
                    for (int k = i; k < i + 50; ++k) {
                        graph->AddValues(std::to_string(p) + ";" + std::to_string(k), false);
                        bits->AddValues(k % 2 ? "1" : "0", false);
                    }
                    graph->Paint();
                    bits->Paint();
                }, graph);
            }
        });
    while (graph->LstValues()->Count() < kProducers * kSamples) CheckSynchronize();
    // The wait above ends only once all 4000 samples are in, so every block is already queued and
    // the joins cannot wait on undrained work.
    for (std::thread& producer : producers) producer.join();
    // The index due next from each producer; a missing key starts at 0. Producers may interleave,
    // so "3;0", "5;0", "3;1" passes, but "3;1" before "3;0" fails.
    std::map<int, int> next;
    for (int s = 0; s < graph->LstValues()->Count(); ++s) {
        const String sample = graph->LstValues()->Strings(s);
        const int producer = std::stoi(sample.substr(0, sample.find(';')));
        const int index = std::stoi(sample.substr(sample.find(';') + 1));
        ASSERT_EQ(index, next[producer]++) << "sample " << s << " of producer " << producer;
    }
    // Bit samples carry no producer number, so only their total is checked.
    EXPECT_EQ(bits->LstValues()->Count(), kProducers * kSamples);
}

}  // namespace
