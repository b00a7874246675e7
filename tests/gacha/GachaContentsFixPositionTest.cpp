// The standing-picture adjustment of gacha content templates, below the gacha scene after a login.
#include "gacha/GachaContentsFixPosition.h"

#include "GachaSceneFixture.h"

#include <string>
#include <vector>

namespace {

class GachaContentsFixPositionTest : public gacha_test::GachaSceneFixture {
protected:
    /// A target below the scene's view at (10, 20), scale 1.
    engine::Object& Target(const std::string& resource) {
        // The name is TargetPrefix followed by the resource name, which is what the component's
        // ResouceName is matched against, so a target created here is found only by a Fix with the
        // same resource.
        engine::Object& target = Gacha::Instance()->GetObject().CreateChild(GachaContentsFixPosition::TargetPrefix + resource);
        target.SetLocalPosition({10, 20, 0});
        return target;
    }
    // The fields are filled in after AddComponent returns, so the adjustment is expected in a
    // later runtime.Step and not while the component is being added.
    static GachaContentsFixPosition& Fix(engine::Object& holder, const std::string& resource, engine::Vector2 offset,
                                         float scale) {
        auto& fix = holder.AddComponent<GachaContentsFixPosition>();
        fix.ResouceName = resource;
        fix.OffsetPos = offset;
        fix.Scale = scale;
        return fix;
    }
};

TEST_F(GachaContentsFixPositionTest, AdjustsItsTargetsOnceAndTheLastOneTakesItsObjectAlong) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    engine::Object& scene = Gacha::Instance()->GetObject();
    {
        SCOPED_TRACE("a lone one without a name destroys its object");
        engine::Object& holder = scene.CreateChild("Unnamed");
        Fix(holder, "", {5, 5}, 2);
        // The Ref turns false once the object is destroyed, which the plain reference holder
        // cannot show.
        const engine::Ref<engine::Object> held = &holder;
        runtime.Step(2);
        EXPECT_FALSE(held);
    }
    {
        SCOPED_TRACE("one without a name beside another removes only itself");
        engine::Object& holder = scene.CreateChild("Pair");
        Fix(holder, "", {}, 1);
        // No target for c10099 exists, so this component keeps waiting and is the one still
        // counted below.
        Fix(holder, "c10099", {}, 1);
        runtime.Step(2);
        EXPECT_EQ(holder.GetComponents<GachaContentsFixPosition>().size(), 1u);
    }
    {
        SCOPED_TRACE("a target never present is looked for every frame and nothing changes");
        engine::Object& holder = scene.CreateChild("Waiting");
        Fix(holder, "c10098", {5, 5}, 2);
        runtime.Step(10);
        EXPECT_EQ(holder.GetComponents<GachaContentsFixPosition>().size(), 1u);
        engine::Object& late = Target("c10098");
        runtime.Step(2);
        // The offset is added to the target's own position, 10 + 5 and 20 + 5. Two frames have
        // passed, so a result of 15 and not 20 also shows that it is added once.
        EXPECT_EQ(late.LocalPosition(), (engine::Vector3{15, 25, 0})) << "found once it appears";
        EXPECT_EQ(late.LocalScale(), (engine::Vector3{2, 2, 1}));
    }
    {
        SCOPED_TRACE("two on one object each adjust their own targets");
        engine::Object& first = Target("c10001");
        engine::Object& second = Target("c10002");
        // This second c10001 target lies a level deeper and keeps its default position, so only
        // its scale is compared.
        engine::Object& again = scene.CreateChild("Deeper").CreateChild(std::string(GachaContentsFixPosition::TargetPrefix) + "c10001");
        engine::Object& holder = scene.CreateChild("Two");
        Fix(holder, "c10001", {1, -2}, 0.5f);
        Fix(holder, "c10002", {-3, 4}, 1.5f);
        const engine::Ref<engine::Object> held = &holder;
        runtime.Step(3);
        // Each offset reaches its own targets: (10 + 1, 20 - 2) gives (11, 18) here and (10 - 3,
        // 20 + 4) gives (7, 24) for c10002.
        EXPECT_EQ(first.LocalPosition(), (engine::Vector3{11, 18, 0}));
        EXPECT_EQ(first.LocalScale(), (engine::Vector3{0.5f, 0.5f, 1}));
        EXPECT_EQ(again.LocalScale(), (engine::Vector3{0.5f, 0.5f, 1})) << "every target of the name";
        EXPECT_EQ(second.LocalPosition(), (engine::Vector3{7, 24, 0}));
        EXPECT_EQ(second.LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
        EXPECT_FALSE(held) << "the last one to finish takes the object along";
    }
}

}  // namespace
