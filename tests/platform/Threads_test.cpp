// Threads handing calls to the loop's thread: run in order, nothing lost,
// nothing run for what is gone. Run under ThreadSanitizer too.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Classes.hpp"
#include "platform/Forms.hpp"

namespace {

// Runs the queued calls until Done holds.
template <class F>
void RunQueuedUntil(F Done) {
    // Done is read between drains on the calling thread, the same thread that runs the queued
    // calls, so it may look at plain variables those calls change. There is no time limit: a
    // condition that stays false hangs the test.
    while (!Done()) {
        CheckSynchronize();
        std::this_thread::yield();
    }
}

class TCounting : public TThread {
public:
    explicit TCounting(std::atomic<int>& Counter) : FCounter(Counter) {}

protected:
    void Execute() override {
        while (!Terminated()) {
            ++FCounter;
            std::this_thread::yield();
        }
        // Set after the loop, so WaitFor gives 7 only if Execute left through Terminated.
        ReturnValue = 7;
    }

private:
    // Held by reference and incremented on the thread, so the counter must outlive the thread
    // object.
    std::atomic<int>& FCounter;
};

TEST(Threads, CallsFromManyThreadsRunOnTheLoopsThreadInTheOrderEachQueuedThem) {
    constexpr int kThreads = 8;
    constexpr int kCalls = 2000;
    std::map<int, std::vector<int>> received;  // touched by the loop's thread only
    int total = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            // Both t and i are copied into the queued call, since it may run after this iteration,
            // or the whole producer, has ended.
            for (int i = 0; i < kCalls; ++i)
                TThread::Queue(nullptr, [&, t, i] {
                    EXPECT_TRUE(TThread::CurrentIsMainThread());
                    received[t].push_back(i);
                    ++total;
                });
        });
    // Waits for all 8 * 2000 = 16000 calls. A lost call would keep total short and the wait would
    // not end.
    RunQueuedUntil([&] { return total == kThreads * kCalls; });
    for (std::thread& producer : producers) producer.join();
    // False means no call was left to run, so nothing was queued twice.
    EXPECT_FALSE(CheckSynchronize());
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(received[t].size(), std::size_t{kCalls});
        // Each producer's numbers must come back as 0, 1, 2 and so on. How the producers
        // interleave with each other is left open.
        for (int i = 0; i < kCalls; ++i) ASSERT_EQ(received[t][static_cast<std::size_t>(i)], i);
    }
}

TEST(Threads, SynchronizeReturnsOnceItsCallRanAndRaisesWhatItRaised) {
    int value = 0;  // the loop's thread's
    std::atomic<bool> finished = false;
    // The worker writes seen and failure and the test reads them after join, which orders the
    // accesses without a lock.
    int seen = -1;
    std::string failure;
    std::thread worker([&] {
        TThread::Synchronize(nullptr, [&] { value = 42; });
        seen = value;  // the call ran before Synchronize returned
        try {
            // The exception is thrown on the loop's thread but has to surface here in the worker,
            // not out of CheckSynchronize inside RunQueuedUntil.
            TThread::Synchronize(nullptr, [] { throw std::runtime_error("no"); });
        } catch (const std::runtime_error& e) {
            failure = e.what();
        }
        // Set last, so the main thread goes on draining through both Synchronize calls; stopping
        // earlier would leave the worker blocked.
        finished = true;
    });
    RunQueuedUntil([&] { return finished.load(); });
    worker.join();
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(failure, "no");
    // On the loop's own thread the call runs at once.
    TThread::Synchronize(nullptr, [&] { value = 1; });
    EXPECT_EQ(value, 1);
}

TEST(Threads, AQueuedCallThatRaisesReachesTheLoopAndTheRestRunNextTime) {
    int ran = 0;
    TThread::Queue(nullptr, [] { throw std::runtime_error("handler failed"); });
    TThread::Queue(nullptr, [&] { ++ran; });
    // The raise ends this drain before the second call, which stays queued for the next one.
    EXPECT_THROW(CheckSynchronize(), std::runtime_error);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(CheckSynchronize());
    EXPECT_EQ(ran, 1);
}

TEST(Threads, CallsForAComponentOrThreadThatWentAreDropped) {
    int ran = 0;
    auto* receiver = new TComponent(nullptr);
    TThread::Queue(nullptr, [&] { ++ran; }, receiver);
    std::atomic<int> queued = 0;
    // The hook is set after the first Queue, so it counts the worker's Synchronize alone. Waiting
    // for it ensures that call is queued before the receiver is deleted; otherwise it could name a
    // component already freed.
    SetWakeMainThread([&] { ++queued; });
    std::thread waiting([&] { TThread::Synchronize(nullptr, [&] { ++ran; }, receiver); });
    while (queued == 0) std::this_thread::yield();
    SetWakeMainThread(nullptr);
    delete receiver;  // the waiting Synchronize returns
    waiting.join();
    EXPECT_FALSE(CheckSynchronize());
    EXPECT_EQ(ran, 0);

    std::atomic<int> counter = 0;
    auto thread = std::make_unique<TCounting>(counter);
    // The thread is never started; destroying the object is enough to drop the call queued for it.
    TThread::Queue(thread.get(), [&] { ++ran; });
    thread.reset();
    EXPECT_FALSE(CheckSynchronize());
    EXPECT_EQ(ran, 0);
}

TEST(Threads, AThreadRunsUntilTerminatedAndWaitForGivesItsReturnValue) {
    std::atomic<int> counter = 0;
    TCounting thread(counter);
    EXPECT_FALSE(thread.Finished());
    thread.Start();
    while (counter < 100) std::this_thread::yield();
    thread.Terminate();
    EXPECT_TRUE(thread.Terminated());
    EXPECT_EQ(thread.WaitFor(), 7);
    EXPECT_TRUE(thread.Finished());
    // A thread that has finished cannot be started a second time.
    EXPECT_THROW(thread.Start(), EInvalidOperation);
}

// A thread that synchronizes while the loop's thread waits for it: the
// wait runs its calls, so neither waits for ever.
class TSynchronizing : public TThread {
public:
    // Changed inside synchronized calls, which run on the loop's thread, so it needs no atomic.
    int Seen = 0;

protected:
    void Execute() override {
        for (int i = 0; i < 100; ++i) Synchronize([this] { ++Seen; });
    }
};

TEST(Threads, WaitingOnTheLoopsThreadRunsTheCallsTheThreadWaitsFor) {
    TSynchronizing thread;
    thread.Start();
    // No CheckSynchronize is called in this test, so WaitFor itself has to run all 100 calls.
    thread.WaitFor();
    EXPECT_EQ(thread.Seen, 100);
}

TEST(Threads, QueuingWakesTheLoop) {
    std::atomic<int> wakes = 0;
    SetWakeMainThread([&] { ++wakes; });
    // Joined at once, so the wake has happened before the hook, which refers to the local counter,
    // is removed.
    std::thread([] { TThread::Queue(nullptr, [] {}); }).join();
    SetWakeMainThread(nullptr);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(CheckSynchronize());
}

// A backend whose loop sleeps until woken (or a second passes, which
// fails the test), counting how often it slept.
class TSleepingBackend : public TLoopBackend {
public:
    std::int64_t Now() override { return 0; }
    void FormShown(TCustomForm*) override {}
    void FormHidden(TCustomForm*) override {}
    void CaptionChanged(TCustomForm*) override {}
    void Present(TCustomForm*, const TRect&) override {}
    std::vector<TInputEvent> WaitEvents(std::int64_t) override {
        std::unique_lock lock(FMutex);
        ++Sleeps;
        // The wait releases FMutex so that Wake can get in. Testing FWakes also catches a wake
        // that came before the sleep began, which a bare wait would miss.
        EXPECT_TRUE(FWoken.wait_for(lock, std::chrono::seconds(1), [&] { return FWakes > 0; }));
        // Several wakes before this point count as one, since one return lets the loop look at its
        // queue.
        FWakes = 0;
        return {};
    }
    void ShowMessage(const String&) override {}
    void ClipboardChanged(const TBitmap&) override {}
    void Wake() override {
        const std::lock_guard lock(FMutex);
        ++FWakes;
        FWoken.notify_all();
    }
    int Sleeps = 0;  // the loop's thread's

private:
    std::mutex FMutex;
    std::condition_variable FWoken;
    int FWakes = 0;
};

TEST(Threads, TheLoopWakesForACallQueuedWhileItSleepsAndRunsIt) {
    auto owned = std::make_unique<TSleepingBackend>();
    // Ownership moves to Application below; this pointer is used only while the backend is
    // installed.
    TSleepingBackend* backend = owned.get();
    Application->SetBackend(std::move(owned));
    Application->Initialize();
    std::vector<int> seen;
    std::thread producer([&] {
        for (int i = 1; i <= 3; ++i) {
            // The pause gives the loop time to fall asleep before each call arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            TThread::Queue(nullptr, [&, i] {
                seen.push_back(i);
                // Runs on the loop's thread as part of the third call, so Run ends after 1, 2 and
                // 3 have been noted.
                if (i == 3) Application->Terminate();
            });
        }
    });
    Application->Run();
    producer.join();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(backend->Sleeps, 1);
    EXPECT_LE(backend->Sleeps, 4);  // no spinning: a sleep per call at most
    Application->SetBackend(nullptr);
    // Application is shared with other tests, so it is initialized again after the Terminate
    // above.
    Application->Initialize();
}

}  // namespace
