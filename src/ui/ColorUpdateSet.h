#pragma once
// A tint written again every frame on its own object: skeletal bodies rebuild their materials each
// frame and would lose it otherwise.

#include "engine/Component.h"
#include "engine/Math.h"

#include <string_view>

class ColorUpdateSet : public engine::Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }

protected:
    explicit ColorUpdateSet(std::string_view property) : property_(property) {}
    void Update() override;

private:
    std::string_view property_;
    engine::Color color_ = engine::Color::Clear();
};
