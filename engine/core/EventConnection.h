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

// Dropping an EventConnection leaves the handler subscribed: call Disconnect(), or hold a
// ScopedConnection, when the subscriber goes away.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}

    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    EventConnection(EventConnection&& other) noexcept
        : core_(std::move(other.core_)), id_(other.id_) {
        other.id_ = 0;
    }
    // Replacing a handle does not end the old subscription, just as dropping it does not.
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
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
    // Forgets the subscription without ending it.
    void Release() {
        core_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// Ends its subscription when destroyed or reassigned: the usual member of a subscriber.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(EventConnection connection) : connection_(std::move(connection)) {}
    ~ScopedConnection() { connection_.Disconnect(); }

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::move(other.connection_);
        }
        return *this;
    }
    ScopedConnection& operator=(EventConnection connection) {
        connection_.Disconnect();
        connection_ = std::move(connection);
        return *this;
    }

    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }
    // Hands the subscription back without ending it.
    EventConnection Release() { return std::move(connection_); }

private:
    EventConnection connection_;
};

}  // namespace engine
