// TThread and the queue of calls that other threads hand to the loop's thread.
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/Classes.hpp"

namespace {

// One call on its way to the loop's thread. Done turns true once it ran or
// was dropped; a Synchronize (Waited) waits for that and takes what it raised.
struct TQueuedCall {
    std::function<void()> Proc;
    const TThread* Thread = nullptr;
    const TComponent* Receiver = nullptr;
    bool Waited = false;
    bool Done = false;
    std::exception_ptr Raised;
};

struct TCallQueue {
    std::mutex Mutex;
    // Signalled when a call is queued or done, and when a thread finishes.
    std::condition_variable Changed;
    std::deque<std::shared_ptr<TQueuedCall>> Calls;
    std::function<void()> Wake;
};

TCallQueue& CallQueue() {
    static TCallQueue queue;
    return queue;
}

const std::thread::id gMainThread = std::this_thread::get_id();

std::shared_ptr<TQueuedCall> Enqueue(TThread* Thread, std::function<void()> Proc, TComponent* Receiver,
                                     bool Waited) {
    auto call = std::make_shared<TQueuedCall>();
    call->Proc = std::move(Proc);
    call->Thread = Thread;
    call->Receiver = Receiver;
    call->Waited = Waited;
    TCallQueue& queue = CallQueue();
    {
        // Woken under the lock: once SetWakeMainThread(nullptr) returned, no
        // wake reaches a loop that is gone.
        const std::lock_guard lock(queue.Mutex);
        queue.Calls.push_back(call);
        if (queue.Wake) queue.Wake();
    }
    queue.Changed.notify_all();
    return call;
}

// Drops the queued calls that Match picks; their waiters return.
template <class F>
void Drop(F Match) {
    TCallQueue& queue = CallQueue();
    {
        const std::lock_guard lock(queue.Mutex);
        std::erase_if(queue.Calls, [&](const std::shared_ptr<TQueuedCall>& Call) {
            if (!Match(*Call)) return false;
            Call->Done = true;
            return true;
        });
    }
    queue.Changed.notify_all();
}

}  // namespace

TThread::TThread() = default;

TThread::~TThread() {
    Terminate();
    if (FHandle.joinable()) WaitFor();
    RemoveQueuedEvents(this);
}

void TThread::Start() {
    if (FHandle.joinable() || FFinished) throw EInvalidOperation("The thread was started before");
    FHandle = std::thread([this] {
        try {
            Execute();
        } catch (...) {
            // Nothing waits for a failure here: it ends the thread alone.
        }
        {
            const std::lock_guard lock(CallQueue().Mutex);
            FFinished = true;
        }
        CallQueue().Changed.notify_all();
    });
}

int TThread::WaitFor() {
    if (!FHandle.joinable()) return ReturnValue;
    if (FHandle.get_id() == std::this_thread::get_id()) throw EInvalidOperation("A thread cannot wait for itself");
    if (CurrentIsMainThread()) {
        // The thread may be waiting in Synchronize for this very thread.
        TCallQueue& queue = CallQueue();
        for (;;) {
            CheckSynchronize();
            std::unique_lock lock(queue.Mutex);
            queue.Changed.wait(lock, [&] { return FFinished || !queue.Calls.empty(); });
            if (FFinished) break;
        }
    }
    FHandle.join();
    return ReturnValue;
}

void TThread::Queue(TThread* Thread, std::function<void()> Proc, TComponent* Receiver) {
    Enqueue(Thread, std::move(Proc), Receiver, false);
}

void TThread::Synchronize(TThread* Thread, std::function<void()> Proc, TComponent* Receiver) {
    if (CurrentIsMainThread()) return Proc();
    const auto call = Enqueue(Thread, std::move(Proc), Receiver, true);
    TCallQueue& queue = CallQueue();
    std::unique_lock lock(queue.Mutex);
    queue.Changed.wait(lock, [&] { return call->Done; });
    const std::exception_ptr raised = std::move(call->Raised);
    lock.unlock();
    if (raised) std::rethrow_exception(raised);
}

void TThread::RemoveQueuedEvents(TThread* Thread) {
    Drop([Thread](const TQueuedCall& Call) { return Call.Thread == Thread; });
}

void TThread::RemoveQueuedEvents(TComponent* Receiver) {
    Drop([Receiver](const TQueuedCall& Call) { return Call.Receiver == Receiver; });
}

bool TThread::CurrentIsMainThread() {
    return std::this_thread::get_id() == gMainThread;
}

bool CheckSynchronize() {
    TCallQueue& queue = CallQueue();
    // Only the calls queued so far: one queued while these run waits for
    // the next check, so a call that queues another cannot hold the loop.
    std::size_t pending = 0;
    {
        const std::lock_guard lock(queue.Mutex);
        pending = queue.Calls.size();
    }
    bool ran = false;
    for (; pending > 0; --pending) {
        std::shared_ptr<TQueuedCall> call;
        {
            const std::lock_guard lock(queue.Mutex);
            if (queue.Calls.empty()) break;
            call = queue.Calls.front();
            queue.Calls.pop_front();
        }
        ran = true;
        std::exception_ptr raised;
        try {
            call->Proc();
        } catch (...) {
            raised = std::current_exception();
        }
        {
            // A Synchronize gets its failure back, handed over whole under
            // the lock; a queued call's goes to the loop.
            const std::lock_guard lock(queue.Mutex);
            if (call->Waited) call->Raised = std::move(raised);
            call->Done = true;
        }
        queue.Changed.notify_all();
        if (raised) std::rethrow_exception(raised);
    }
    return ran;
}

void SetWakeMainThread(std::function<void()> Wake) {
    const std::lock_guard lock(CallQueue().Mutex);
    CallQueue().Wake = std::move(Wake);
}
