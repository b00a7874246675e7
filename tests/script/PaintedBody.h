#pragma once
// A character body that only keeps the colours written to it, for the colour and alpha behaviours.

#include "script/CharacterBodyBehaviour.h"

#include <vector>

namespace script_test {

struct PaintedBody final : CharacterBodyBehaviour {
    void SetMaterialColor(engine::Color value) override {
        color = value;
        colors.push_back(value);
    }
    engine::Color GetMaterialColor() const override { return color; }
    void SetMaterialAddiveColor(engine::Color value) override {
        additive = value;
        additives.push_back(value);
    }
    engine::Color GetMaterialAddiveColor() const override { return additive; }

    engine::Color color = engine::Color::White();
    engine::Color additive = engine::Color::Clear();
    std::vector<engine::Color> colors, additives;  // every write, in order
};

}  // namespace script_test
