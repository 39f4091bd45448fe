#pragma once
// Named messages (SendMessage): each script class lists the handlers it answers to in a
// table of its own, so a name from data can only reach functions that chose to be reachable.

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Object;
class Behaviour;

using MessageArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

struct MessageHandler {
    const char* name;
    void (*call)(Behaviour& self, const MessageArg& arg);
};

using MessageTable = std::span<const MessageHandler>;

}  // namespace engine

// Inside a Behaviour subclass C:  QV_MESSAGES(C, QV_MESSAGE(C, Open), QV_MESSAGE_ARG(C, SetSpeed, float))
#define QV_MESSAGE(C, method) \
    ::engine::MessageHandler { #method, [](::engine::Behaviour& b, const ::engine::MessageArg&) { static_cast<C&>(b).method(); } }
#define QV_MESSAGE_ARG(C, method, ArgType)                                                    \
    ::engine::MessageHandler {                                                                \
        #method, [](::engine::Behaviour& b, const ::engine::MessageArg& a) {                  \
            if (const auto* value = std::get_if<ArgType>(&a)) static_cast<C&>(b).method(*value); \
        }                                                                                     \
    }
#define QV_MESSAGES(C, ...)                                                         \
    ::engine::MessageTable GetMessageTable() const override {                      \
        static const ::engine::MessageHandler kHandlers[] = {__VA_ARGS__};          \
        return kHandlers;                                                           \
    }
