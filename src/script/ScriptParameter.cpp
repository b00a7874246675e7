/*
 * Turns parameter text into typed values by way of optional-returning parsers, with OrThrow
 * converting an empty result into an exception.
 */
#include "script/ScriptParameter.h"

#include "sdk/core/TryParseInt32.h"
#include "ui/extensions/FloatExtentions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The second argument must already be lower case, as only the first is folded. Lengths must match
// too, so "tru" and "true " both fail. The cast is needed because std::tolower is undefined for
// negative char values.
bool EqualsLower(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// For the word "wait" and the text "abc", ParseInt throws with the message: wait: "abc" is not an
// integer.
template <typename T>
T OrThrow(std::optional<T> value, std::string_view word, std::string_view text, std::string_view kind) {
    if (value) return *value;
    throw std::invalid_argument(std::string(word) + ": \"" + std::string(text) + "\" is not " + std::string(kind));
}

}  // namespace

std::optional<bool> ScriptParameter::TryParseBool(std::string_view text) {
    if (EqualsLower(text, "true")) return true;
    if (EqualsLower(text, "false")) return false;
    return std::nullopt;
}

bool ScriptParameter::ParseBool(std::string_view word, std::string_view text) {
    return OrThrow(TryParseBool(text), word, text, "a truth value");
}

int32_t ScriptParameter::ParseInt(std::string_view word, std::string_view text) {
    return OrThrow(Tessera::TryParseInt32(text), word, text, "an integer");
}

float ScriptParameter::ParseFloat(std::string_view word, std::string_view text) {
    return OrThrow(FloatExtentions::TryParseF(text), word, text, "a number");
}
