// Calls handed to the loop's thread: eight threads queue at once while the
// loop's thread runs them, as producers feeding a panel do.

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "platform/Classes.hpp"

namespace {

void QueueFromEightThreads(benchmark::State& State) {
    constexpr int kThreads = 8;
    const int perThread = static_cast<int>(State.range(0));
    for (auto _ : State) {
        int ran = 0;
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t)
            producers.emplace_back([&] {
                for (int i = 0; i < perThread; ++i) TThread::Queue(nullptr, [&ran] { ++ran; });
            });
        while (ran < kThreads * perThread) CheckSynchronize();
        for (std::thread& producer : producers) producer.join();
    }
    State.SetItemsProcessed(State.iterations() * kThreads * perThread);
}
BENCHMARK(QueueFromEightThreads)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
