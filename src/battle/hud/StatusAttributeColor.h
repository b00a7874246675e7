#pragma once
// The tint pair of each element attribute, written into a UI image's material colours.

#include "engine/Math.h"
#include "ui/extensions/Attribute.h"

namespace engine {
class Image;
}

class StatusAttributeColor {
public:
    static constexpr engine::Color NoneColorMul{1, 1, 0.1f, 1};
    static constexpr engine::Color NoneColorAdd{0, 0, 0, 0};
    static constexpr engine::Color FireColorMul{1, 0.41568628f, 0.105882354f, 1};
    static constexpr engine::Color FireColorAdd{0, 0, 0, 0};
    static constexpr engine::Color WaterColorMul{0, 0.8039216f, 1, 1};
    static constexpr engine::Color WaterColorAdd{0, 0, 0, 0};
    static constexpr engine::Color EarthColorMul{0.9254902f, 0.7921569f, 0, 1};
    static constexpr engine::Color EarthColorAdd{0, 0, 0, 0};
    static constexpr engine::Color WindColorMul{0.6901961f, 0.9647059f, 0, 1};
    static constexpr engine::Color WindColorAdd{0, 0, 0, 0};

    /// The image's object gets the attribute's multiplicative and additive colours; an attribute
    /// outside None to Wind leaves it unchanged.
    static void SetColor(Attribute attr, engine::Image& image);
};
