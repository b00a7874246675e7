/*
 * Turns eight hex digits within a string into a colour, two digits to a channel, and returns a
 * failure for bad input.
 */
#include "scenario/actions/ScenarioColor.h"

#include <array>
#include <string>

namespace scenario_color {

namespace {

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

engine::Result<engine::Color> ReadRgba(std::string_view value, std::size_t from) {
    constexpr std::size_t Digits = 8;
    // Characters after the eighth digit are ignored.
    if (value.size() < from + Digits) return engine::Fail("the colour \"" + std::string(value) + "\" is too short");
    std::array<float, 4> channels{};
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        const int high = HexDigit(value[from + channel * 2]);
        const int low = HexDigit(value[from + channel * 2 + 1]);
        if (high < 0 || low < 0) return engine::Fail("the colour \"" + std::string(value) + "\" is not hex");
        // Two digits give 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[channel] = static_cast<float>(high * 16 + low) / 255;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace scenario_color
