#pragma once
// Multicast events. Handlers run in subscription order. A raise calls exactly the handlers
// that were subscribed when it began: subscribing or disconnecting during a raise (from a
// handler, or from a nested raise of the same event) takes effect at the next raise. That is
// done with per-entry sequence marks and compaction after the outermost raise, so raising
// never allocates. Disconnecting marks too (compacting when marks outnumber live handlers),
// so it costs the same however long the list is. Handlers live behind stable pointers, so a handler that subscribes others
// (growing the list) or disconnects itself keeps running on intact storage.
//
//   Event<void(int)>          Raise(args...) calls every handler.
//   Event<bool(int)>          a filter: Raise(defaultValue, args...) gives every handler the
//                             same arguments, the last handler's result wins, none gives the
//                             default.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EventConnection.h"

namespace engine {

namespace detail {

template <class R, class... Args>
class EventCore final : public EventCoreBase {
public:
    using Handler = std::function<R(Args...)>;

    struct Entry {
        Handler handler;
        std::uint64_t id = 0;
        std::uint64_t removedAt = 0;  // sequence mark of the disconnection; 0 while subscribed
    };

    // Keeps the raise count right even if a handler throws.
    class RaiseScope {
    public:
        explicit RaiseScope(EventCore& core) : core_(core) { ++core_.raising_; }
        ~RaiseScope() {
            if (--core_.raising_ == 0 && core_.pendingCompact_) core_.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        EventCore& core_;
    };

    std::uint64_t Add(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->handler = std::move(handler);
        entry->id = nextId_++;
        entries_.push_back(std::move(entry));
        ++liveCount_;
        return entries_.back()->id;
    }

    // Marks the entry instead of erasing it, so that a disconnection never moves the list;
    // marked entries go in one compaction once they outnumber the live ones.
    void Disconnect(std::uint64_t id) override {
        auto it = Find(id);
        if (it == entries_.end() || (*it)->removedAt != 0) return;
        --liveCount_;
        ++removedCount_;
        (*it)->removedAt = ++sequence_;
        if (raising_ > 0) {
            pendingCompact_ = true;  // the handler may be the one running
            return;
        }
        (*it)->handler = nullptr;  // what it captured goes now
        if (removedCount_ > liveCount_) Compact();
    }

    bool IsConnected(std::uint64_t id) const override {
        auto it = Find(id);
        return it != entries_.end() && (*it)->removedAt == 0;
    }

    void Clear() {
        liveCount_ = 0;
        if (raising_ == 0) {
            entries_.clear();
            removedCount_ = 0;
            return;
        }
        const std::uint64_t mark = ++sequence_;
        for (auto& entry : entries_) {
            if (entry->removedAt == 0) entry->removedAt = mark;
        }
        pendingCompact_ = true;
    }

    int LiveCount() const { return liveCount_; }

    // Calls each handler present when the raise began; `call(handler)` receives them in order.
    template <class Call>
    void ForEachInSnapshot(Call&& call) {
        RaiseScope scope(*this);
        const std::uint64_t snapshot = sequence_;
        const std::size_t count = entries_.size();  // later entries were added during the raise
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];  // indexed afresh: a handler may have grown the list
            if (entry.removedAt == 0 || entry.removedAt > snapshot) call(entry.handler);
        }
    }

private:
    // Entries stay sorted by id: they are appended in id order and compaction keeps order.
    auto Find(std::uint64_t id) const {
        return std::lower_bound(
            entries_.begin(), entries_.end(), id,
            [](const std::unique_ptr<Entry>& e, std::uint64_t value) { return e->id < value; });
    }

    void Compact() {
        pendingCompact_ = false;
        removedCount_ = 0;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removedAt != 0; });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t sequence_ = 0;
    int raising_ = 0;
    int liveCount_ = 0;
    int removedCount_ = 0;  // marked entries still in the list
    bool pendingCompact_ = false;
};

// Subscription and bookkeeping shared by plain events and filters.
template <class R, class... Args>
class EventBase {
public:
    using Handler = std::function<R(Args...)>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    // Keep the connection: the subscription ends with it (or call Detach() on it).
    [[nodiscard]] EventConnection Subscribe(Handler handler) {
        if (!handler) {
            WarnEmptyEventHandler();
            return {};
        }
        // Created on first use so that declaring many events costs nothing.
        if (!core_) core_ = std::make_shared<Core>();
        const std::uint64_t id = core_->Add(std::move(handler));
        return EventConnection(std::weak_ptr<EventCoreBase>(core_), id);
    }

    bool HasHandlers() const { return core_ && core_->LiveCount() > 0; }
    int HandlerCount() const { return core_ ? core_->LiveCount() : 0; }

    // Ends every subscription; a raise in progress still finishes its calls.
    void Clear() {
        if (core_) core_->Clear();
    }

protected:
    using Core = EventCore<R, Args...>;

    // The raise holds its own reference: a handler may destroy the event's owner mid-raise.
    std::shared_ptr<Core> core_;
};

}  // namespace detail

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> : public detail::EventBase<void, Args...> {
public:
    void Raise(Args... args) {
        if (!this->HasHandlers()) return;
        std::shared_ptr<typename Event::Core> core = this->core_;
        core->ForEachInSnapshot([&](auto& handler) { handler(args...); });
    }
};

template <class R, class... Args>
class Event<R(Args...)> : public detail::EventBase<R, Args...> {
public:
    R Raise(R defaultValue, Args... args) {
        R result = std::move(defaultValue);
        if (!this->HasHandlers()) return result;
        std::shared_ptr<typename Event::Core> core = this->core_;
        core->ForEachInSnapshot([&](auto& handler) { result = handler(args...); });
        return result;
    }
};

}  // namespace engine
