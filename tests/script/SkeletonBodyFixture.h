#pragma once
// Skeletal bodies on a frame-stepped runtime: the sample boss skeleton read straight from
// data/sample (its own data for every body, so scales and poses never leak between tests), a boss
// object with "Body/Image" carrying the animator, and the scene's marker "dm".

#include "MotionFixture.h"

#include "engine/Asset.h"
#include "engine/FileBytes.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "support/MapAssetResolver.h"

#include <memory>
#include <string>

namespace script_test {

struct SkeletonBodyFixture : MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        SkeletonSlotFollow::Reset();
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        MotionFixture::TearDown();
    }

    /// "Skeleton/b50001.skel.json" of the sample, its sprites on one blank texture.
    static std::shared_ptr<platform::SkeletonData> SampleSkeleton() {
        const auto json = engine::ReadFileBytes(testing_support::SourceDir() /
                                                "data/sample/Download/Boss/Pack_b50001/Skeleton/b50001.skel.json");
        EXPECT_TRUE(json) << "the sample skeleton is missing";
        auto texture = std::make_shared<engine::Texture>();
        texture->width = texture->height = 64;
        texture->rgba.assign(64 * 64 * 4, 0xff);
        testing_support::MapAssetResolver resolver;
        for (const char* name : {"torso", "head", "arm", "line_off", "line_on"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName(name);
            sprite->texture = texture;
            sprite->rect = {0, 0, 14, 14};
            resolver.Add("Skeleton/b50001.png", sprite, name);
        }
        auto parsed = platform::SkeletonData::Parse(json.value_or(std::string()), "Skeleton/b50001.skel.json", resolver);
        EXPECT_TRUE(parsed.Ok()) << parsed.Error();
        return parsed ? parsed.Value() : nullptr;
    }

    /// A boss object: the animator on "Body/Image" first, then the body (which adds its table).
    CharacterBodySkeleton& Boss(const std::string& name = "b50001", engine::Object* parent = nullptr) {
        engine::Object& boss = test.Create(name, parent);
        engine::Object& image = boss.CreateChild("Body").CreateChild("Image");
        image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(SampleSkeleton());
        return boss.AddComponent<CharacterBodySkeleton>();
    }
    static platform::Skeleton& SkeletonOf(const CharacterBodySkeleton& body) { return *body.SkeletonAnimation()->GetSkeleton(); }
    /// Shows the slot's first attachment, or none.
    static void Show(const CharacterBodySkeleton& body, const std::string& id, bool shown) {
        for (platform::Slot& slot : SkeletonOf(body).Slots())
            if (slot.Data().id == id) slot.SetAttachment(shown ? 0 : -1);
    }
};

}  // namespace script_test
