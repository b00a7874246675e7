// Every command word that acts on its subject does nothing when the subject names no object.
#include "PlayerFixture.h"

#include "engine/Image.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodySkeleton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each parameter is the part of a script line after the subject: a word with its arguments. The
// test sets up two objects that the word could wrongly land on, the scene object "ghost" and the
// player's own object, plays the line and compares both with the state taken just before.
class ActionScriptMissingSubject : public script_test::PlayerFixture,
                                   public testing::WithParamInterface<const char*> {};

TEST_P(ActionScriptMissingSubject, DoesNothing) {
    // A scene object of the name is not a subject: only the player's registries name subjects.
    engine::Object& ghost = test.Create("ghost");
    // The ghost gets an image, a body and a "Body/Image" child so that a word which did find it by
    // name would leave a visible trace.
    ghost.AddComponent<engine::Image>();
    ghost.AddComponent<CharacterBodySkeleton>();
    engine::Object& body = ghost.CreateChild("Body");
    body.CreateChild("Image");
    // The player's own object has a body too, so falling back to the script's owner would also
    // show.
    engine::Object& own = test.Create("Player");
    own.AddComponent<CharacterBodySkeleton>();
    // The parameter "rot 30" gives the section "[A]" with the line "0 ghost rot 30", due at time
    // 0.
    Script("Test", std::string("[A]\n0 ghost ") + GetParam() + "\n");
    TvActionScript& player = own.AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    // The counts are taken after Setup and LoadAction, so only what playing the line adds can
    // change them.
    const std::size_t ownComponents = own.Components().size();
    const std::size_t ghostComponents = ghost.Components().size();
    const int ghostLines = Logged("ghost");
    test.Step(3);
    // Without this check, a line that never played would pass every expectation below.
    ASSERT_TRUE(Played(player, 0));
    // The count covers the whole runtime, so a tween started on any object fails here.
    EXPECT_EQ(test.runtime.Tweens().Count(), 0U);
    EXPECT_EQ(ghost.Components().size(), ghostComponents);
    EXPECT_EQ(own.Components().size(), ownComponents);
    EXPECT_EQ(ghost.LocalPosition(), engine::Vector3{});
    EXPECT_EQ(ghost.LocalEulerZ(), 0);
    EXPECT_EQ(ghost.LocalScale(), engine::Vector3::One());
    EXPECT_EQ(body.LocalScale(), engine::Vector3::One());
    EXPECT_EQ(ghost.GetComponent<engine::Image>()->GetColor(), engine::Color::White());
    EXPECT_TRUE(body.Find("Image")->ActiveSelf());
    // Skipping is silent as well: playing must not log another line that names the ghost.
    EXPECT_EQ(Logged("ghost"), ghostLines) << logged;
}

// Words whose arguments choose between paths appear once per form, such as motion_time with and
// without in_child.
INSTANTIATE_TEST_SUITE_P(
    Words, ActionScriptMissingSubject,
    testing::Values("enemy_voice Dying", "pc_voice Attack",
                    "rot 30", "rand_rot 10 20", "rotTo linear 90 0.5", "scale 2 3", "scaleTo linear 2 3 0.5",
                    "shake 0.5", "shake_pro 4 4 0.5", "span 2", "shadow_offset 1 2", "shadow_scale 1 2",
                    "tv_stretch", "motion atk", "speed 2", "motion_time 0.5", "motion_time 0.5 in_child",
                    "set_motion_name a atk", "play_motion_name a", "colorTo 1 0 0 0.5", "colorAddTo 1 0 0 0.5",
                    "keepAlpha 0.5", "visible false", "prefab_visible false", "slot_alphaTo head 0 0.5",
                    "slot_colorTo head 1 0 0 0.5", "damage_color_slot A head",
                    "damage_color_slot_include_name A arm", "change_image c00002", "material EffectAdd",
                    "pos local 10 20", "pos target_world self 1 2 3", "moveTo linear 10 20 0.5",
                    "moveToOver linear 10 20 0.5 30", "moveTo linear default 0.5", "mvlx 50 0.5", "jumpTo stage",
                    "path_move local Pack_SampleArc 480 linear 0", "follow label self 1 2",
                    "follow skeleton_slot_pos head", "follow skeleton_offset_rot 30", "head_effect_pos 3 4",
                    "parent self", "parent self false", "rand_pos 1 2 3 4", "laser hit", "laser other",
                    "target", "hit_pos 1 2", "pc_skill", "treasure_prism 3", "default_hit_effect e31", "buff",
                    "enemyui_bom", "setup_summon bat Prefabs/Pack_Box box 1", "setup_levelup_script LvUp 1",
                    "summon"));

}  // namespace
