#pragma once
// The outcome of decoding outside input: a value, or the reason it could not be read.
// Decoders never throw; callers log the message and skip the operation.

#include <string>
#include <utility>
#include <variant>

namespace engine {

template <class T>
class DecodeResult {
public:
    DecodeResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}

    static DecodeResult Failure(std::string message) {
        return DecodeResult(std::in_place_index<1>, std::move(message));
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Empty when the decoding succeeded.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_);
    }

private:
    template <std::size_t I, class A>
    DecodeResult(std::in_place_index_t<I> tag, A&& a) : state_(tag, std::forward<A>(a)) {}

    std::variant<T, std::string> state_;
};

}  // namespace engine
