#pragma once
// The strict decimal parse of single-precision numbers.

#include <optional>
#include <string_view>

class FloatExtentions {
public:
    /// Decimal text (fraction and exponent allowed) with optional surrounding blanks and sign,
    /// whatever the process locale: the point is always '.'. Throws std::invalid_argument for
    /// anything else, a value beyond the float range and the texts of infinity and not-a-number included.
    static float ParseF(std::string_view text);
    /// The same reading; nullopt where ParseF throws.
    static std::optional<float> TryParseF(std::string_view text);
};
