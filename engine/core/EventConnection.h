#pragma once
// The handle a subscriber keeps for one Event subscription. It refers to the event's shared
// control block weakly, so it stays harmless after the event is gone, and it is move-only so
// that exactly one owner decides when the subscription ends.

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {

// What a connection needs from an event, independent of the event's signature.
class EventCoreBase {
public:
    virtual ~EventCoreBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};

// Reports a Subscribe call without a handler (kept out of Event.h so that it stays light).
void WarnEmptyEventHandler();

}  // namespace detail

// Owns one subscription: it ends when the handle is destroyed or given another subscription,
// so a subscriber that keeps the handle as a member is unsubscribed when it goes away. Detach()
// is for the rare handler that must stay subscribed for the event's whole life.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    ~EventConnection() { Disconnect(); }

    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    EventConnection(EventConnection&& other) noexcept
        : core_(std::move(other.core_)), id_(other.id_) {
        other.id_ = 0;
    }
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core_ = std::move(other.core_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }

    // Ends the subscription; harmless when already ended or when the event is gone.
    void Disconnect();
    // True while the handler is subscribed to a live event.
    bool Connected() const;
    // Leaves the handler subscribed for as long as the event lives and forgets it.
    void Detach() {
        core_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// The name many subscribers' members use for the same owning handle.
using ScopedConnection = EventConnection;

}  // namespace engine
