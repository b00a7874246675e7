/*
 * Backs one port with a scene tree and a request log. The constructor builds the tree once, the
 * getters answer from public fields that a test may change between calls, and each request method
 * first writes a formatted line to told. SetEffect and SetEffectSelf also add an object, so a test
 * can check the wording of a request or the tree it leaves, while stone and fade requests leave
 * only their line.
 */
#pragma once
// A draw presentation for the gacha words: "GachaRoot" with the effect anchor "Eff_PutIn_01", ten
// jewels "jewel_01" to "jewel_10" under "jewel_pivot" and the three stone images, each image with its
// own "jewel_00". Effects are placed as objects of their name and every request is written down.

#include "engine/Object.h"
#include "script/GachaPort.h"
#include "support/TestRuntime.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

namespace script_test {

class GachaFixture final : public GachaPort {
public:
    explicit GachaFixture(testing_support::TestRuntime& test) : root_(&test.Create("GachaRoot")) {
        root_->CreateChild("Eff_PutIn_01");
        engine::Object& pivot = root_->CreateChild("jewel_pivot");
        // The steps of ten let a position tell its jewel: "jewel_03" gets x 30.
        for (int jewel = 1; jewel <= 10; ++jewel)
            pivot.CreateChild(fmt::format("jewel_{:02}", jewel)).SetPosition({10.0f * jewel, 0, 0});
        float x = -100;
        // x is lowered before it is used, so the three "jewel_00" get x -200, -300 and -400, all
        // at y 50.
        for (const char* image : {"image_R_SR", "image_UR", "image_LE"})
            root_->CreateChild(image).CreateChild("jewel_00").SetPosition({x -= 100, 50, 0});
    }

    // Clearing present hides the root from the code under test only; the tree stays and Root()
    // still returns it.
    engine::Object* GachaRoot() const override { return present ? root_ : nullptr; }
    int32_t ChangeAnimNo() const override { return animNo; }
    std::vector<int32_t> ChangeNo() const override { return changeNo; }
    int32_t OriginMax() const override { return originMax; }

    void ChangeGachaEffectStone(const std::string& step, float seconds) override {
        told.push_back(fmt::format("stone {} {}", step, seconds));
    }
    void SetEffect(const std::string& name, int32_t jewel, float scale, float z, engine::Object* root) override {
        told.push_back(fmt::format("effect {} {} {} {} {}", name, jewel, scale, z, root ? root->Name() : "-"));
        engine::Object* anchor = root_->Find("Eff_PutIn_01");
        // The request is already in told here, so without the anchor it is logged but nothing is
        // placed.
        if (!anchor) return;
        // Without a root the jewel is sought under "jewel_pivot". The number is padded to two
        // digits, so 0 finds an image's "jewel_00" when that image is the root.
        engine::Object* at = (root ? root : root_->Find("jewel_pivot"))->Find(fmt::format("jewel_{:02}", jewel));
        engine::Object& effect = anchor->CreateChild(name);
        effect.SetLocalScale({scale, scale, 1});
        // A jewel that is not found counts as the origin, and the effect then lies at {0, 0, z}.
        effect.SetPosition((at ? at->Position() : engine::Vector3{}) + engine::Vector3{0, 0, z});
    }
    void SetEffectSelf(const std::string& name, float scale) override {
        told.push_back(fmt::format("self {} {}", name, scale));
        root_->CreateChild(name).SetLocalScale({scale, scale, 1});
    }
    void FadeOutChangeEffect(const std::string& name, float seconds) override {
        told.push_back(fmt::format("fade {} {}", name, seconds));
    }

    engine::Object& Root() const { return *root_; }
    /// The effects placed under "Eff_PutIn_01".
    std::size_t Placed() const {
        engine::Object* anchor = root_->Find("Eff_PutIn_01");
        return anchor ? anchor->Children().size() : 0;
    }

    bool present = true;
    int32_t animNo = 1;
    std::vector<int32_t> changeNo;
    int32_t originMax = 2;
    std::vector<std::string> told;

private:
    engine::Object* root_;
};

}  // namespace script_test
