#pragma once
// One value handed to a log call or a composite format: absent, text, integer, floating point or
// bool, or the text rendering of any other value.

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Tessera {

class FormatArg {
public:
    /// The absent value.
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    /// A null pointer is the absent value.
    FormatArg(const char* text) {
        if (text) value_ = std::string(text);
    }
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const std::string& text) : value_(text) {}
    FormatArg(std::string&& text) : value_(std::move(text)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    template <std::signed_integral T>
    FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : value_(static_cast<uint64_t>(value)) {}
    template <std::floating_point T>
    FormatArg(T value) : value_(static_cast<double>(value)) {}
    /// Values with a ToString() member render as its result.
    template <class T>
        requires requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; }
    FormatArg(const T& value) : value_(Rendered{std::string(value.ToString())}) {}
    /// Exceptions render as their message.
    template <class T>
        requires(std::derived_from<T, std::exception> &&
                 !requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; })
    FormatArg(const T& value) : value_(Rendered{std::string(value.what())}) {}

    bool IsNull() const { return value_.index() == 0; }
    /// A text given as such, not the rendering of another value.
    bool IsText() const { return value_.index() == 1; }
    /// The value's text; the absent value gives the empty text.
    std::string ToString() const;
    /// The value written with a format specifier such as "D3", "X4", "N2" or "F1"; texts and bools
    /// ignore the specifier. Throws FormatException for a specifier a number cannot take.
    std::string ToString(std::string_view format) const;

private:
    struct Rendered {
        std::string text;
    };
    std::variant<std::monostate, std::string, int64_t, uint64_t, double, bool, Rendered> value_;
};

}  // namespace Tessera
