#pragma once
// Strict readings of command-line parameters for the bodies of command words.

#include <cstdint>
#include <optional>
#include <string_view>

/// Each throws std::invalid_argument naming the word and the text, which ends the body that asked;
/// the scheduler logs it and plays on.
class ScriptParameter {
public:
    /// "true" or "false" in any letter case; none for any other text. Does not throw.
    static std::optional<bool> TryParseBool(std::string_view text);
    /// "true" or "false" in any letter case.
    static bool ParseBool(std::string_view word, std::string_view text);
    static int32_t ParseInt(std::string_view word, std::string_view text);
    static float ParseFloat(std::string_view word, std::string_view text);
};
