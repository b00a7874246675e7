/*
 * Holds either a value or a failure message, so that callers test the outcome before they read it.
 * Fail builds a Failure that converts implicitly to any Result type, and the void form keeps only
 * a flag and a message.
 */
#pragma once
// A value or the message of what went wrong: the return type for parsing outside input.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { assert(Ok() && "Result::Value on a failure"); return std::get<0>(state_); }
    const T& Value() const& { assert(Ok() && "Result::Value on a failure"); return std::get<0>(state_); }
    // On a temporary result the value can be moved out; the reference points into that temporary
    // and ends with it.
    T&& Value() && { assert(Ok() && "Result::Value on a failure"); return std::get<0>(std::move(state_)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    /// The failure's message; empty for a value.
    const std::string& Error() const {
        // Shared by the calls on successful results, so that the returned reference outlives the
        // call.
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).message;
    }

private:
    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    // Success is the default state, so a function without a value returns an empty pair of braces.
    Result() = default;
    Result(Failure failure) : failed_(true), message_(std::move(failure.message)) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return message_; }

private:
    bool failed_ = false;
    std::string message_;
};

}  // namespace engine
