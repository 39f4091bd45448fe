/*
 * Writes files on one background thread and keeps the outcomes until DeliverResults() is called,
 * which runs the callbacks on its caller's thread. Writes are queued by normalised path: a newer
 * write of a path still waiting replaces the bytes, keeps the place in the queue and adds its
 * callback. Flush() waits until a write has ended, not until its callbacks have run. One mutex
 * guards the queue and the outcomes, and atomics let idle calls return without locking.
 */
#include "engine/platform/WriteBehind.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Pending {
    fs::path path;
    std::string bytes;
    std::vector<WriteBehind::Done> callers;
};

struct Outcome {
    bool written = false;
    std::string error;
    std::vector<WriteBehind::Done> callers;
};

// One writer thread, started by the first write and drained and joined at process exit.
class Queue {
public:
    ~Queue() {
        {
            std::unique_lock lock(mutex_);
            // Set under the lock, or the writer could test its condition, miss the change and
            // sleep through the notification.
            stopping_ = true;
        }
        wake_.notify_all();
        if (writer_.joinable()) writer_.join();
        // The log may already be gone this late: a failure nobody took goes to stderr.
        for (const Outcome& outcome : outcomes_) {
            if (!outcome.written) std::fprintf(stderr, "%s\n", outcome.error.c_str());
        }
    }

    void Write(const fs::path& path, std::string bytes, WriteBehind::Done done) {
        std::string key = Key(path);
        {
            std::unique_lock lock(mutex_);
            auto [it, added] = pending_.try_emplace(key);
            if (added) {
                it->second.path = path;
                order_.push_back(std::move(key));
                // Counts files, not calls: two writes of one waiting path add 1, and Run() takes 1
                // off when that file is done.
                busy_.fetch_add(1, std::memory_order_release);
            }
            it->second.bytes = std::move(bytes);
            if (done) it->second.callers.push_back(std::move(done));
            if (!writer_.joinable()) writer_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void Flush(const fs::path* path) {
        if (busy_.load(std::memory_order_acquire) == 0) return;
        // WriteFileAtomic() calls Flush() on the writer thread too, which would otherwise wait for
        // its own write to end and hang.
        if (std::this_thread::get_id() == writerId_.load()) return;
        const std::string key = path ? Key(*path) : std::string();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] {
            // A path leaves `pending_` when its write starts, so `writing_` must be checked as
            // well.
            return path ? !pending_.contains(key) && writing_ != key
                        : order_.empty() && writing_.empty();
        });
    }

    std::vector<Outcome> TakeOutcomes() {
        if (!hasOutcomes_.load(std::memory_order_acquire)) return {};
        std::unique_lock lock(mutex_);
        hasOutcomes_.store(false, std::memory_order_relaxed);
        return std::exchange(outcomes_, {});
    }

private:
    static std::string Key(const fs::path& path) { return path.lexically_normal().string(); }

    void Run() {
        writerId_.store(std::this_thread::get_id());
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !order_.empty(); });
            if (order_.empty()) return;  // stopping, and everything written
            writing_ = std::move(order_.front());
            order_.pop_front();
            // Taking the entry out lets a Write() of the same path during the disk work queue a
            // new entry, written after this one.
            auto node = pending_.extract(writing_);
            Pending job = std::move(node.mapped());
            // Unlocked during the disk work, so that Write() does not wait for the disk.
            lock.unlock();
            Outcome outcome;
            outcome.written = Storage::WriteFileAtomic(job.path, job.bytes, outcome.error);
            outcome.callers = std::move(job.callers);
            lock.lock();
            // Stored before the file stops counting as busy, so a DeliverResults() after Flush()
            // finds the outcome; Preferences::Save() relies on this order.
            outcomes_.push_back(std::move(outcome));
            hasOutcomes_.store(true, std::memory_order_release);
            writing_.clear();
            busy_.fetch_sub(1, std::memory_order_release);
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;      // the writer: work or stop
    std::condition_variable finished_;  // flushers: a write ended
    std::map<std::string, Pending> pending_;
    std::deque<std::string> order_;  // first queued, first written
    std::string writing_;            // the file under way, empty when none
    std::vector<Outcome> outcomes_;
    std::atomic<int> busy_{0};  // files queued or under way
    std::atomic<bool> hasOutcomes_{false};
    std::atomic<std::thread::id> writerId_{};
    bool stopping_ = false;
    std::thread writer_;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void WriteBehind::Write(const fs::path& path, std::string bytes, Done done) {
    TheQueue().Write(path, std::move(bytes), std::move(done));
}

void WriteBehind::Flush(const fs::path& path) {
    TheQueue().Flush(&path);
}

void WriteBehind::FlushAll() {
    TheQueue().Flush(nullptr);
}

void WriteBehind::DeliverResults() {
    // The outcomes are moved out first and no lock is held here, so a callback may queue another
    // write.
    for (Outcome& outcome : TheQueue().TakeOutcomes()) {
        if (outcome.callers.empty()) {
            if (!outcome.written) Log::Error(outcome.error);
            continue;
        }
        // Callers whose bytes were replaced while waiting get the outcome of the write that
        // replaced them.
        for (Done& done : outcome.callers) done(outcome.written, outcome.error);
    }
}

}  // namespace engine
