#pragma once
// Durable file writes that leave the frame thread. A write is queued with the whole content of
// the file and made by one background thread exactly as Storage::WriteFileAtomic makes it
// (temporary file, flushed to disk, renamed over the target, folder flushed), so a phone's
// frame never waits on the disk for a preference or a screenshot.
//
// - The queue keeps only the latest content of each file: a second write of a file that has
//   not started yet replaces the first, and both callers hear the outcome of the one made.
// - Storage's reads, listings, deletions and renames first wait for the writes of the files
//   they touch, and a synchronous write of a queued file waits for it, so nothing is ever read
//   older than it was written, and an older queued content never lands over a newer one.
// - Outcomes are handed to the main thread by DeliverResults(), which the host calls each
//   frame: a write with a callback hears its outcome there; a failed write without one is
//   logged there as an error. Nothing reports success before the file is on disk.
// - The host flushes the queue when it shuts down; the queue also drains at process exit.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class WriteBehind {
public:
    // written: the file now holds the content; otherwise `error` says why and the old file is
    // kept. Called on the main thread, from DeliverResults().
    using Done = std::function<void(bool written, const std::string& error)>;

    static void Write(const std::filesystem::path& path, std::string bytes, Done done = {});

    // Waits until no write of this file is queued or under way (at once when the queue is
    // empty; at once on the writer thread itself).
    static void Flush(const std::filesystem::path& path);
    // Waits until every queued write is made.
    static void FlushAll();

    // Main thread: runs the callbacks of finished writes and logs the failures that have none.
    // Costs one atomic load when nothing finished.
    static void DeliverResults();
};

}  // namespace engine
