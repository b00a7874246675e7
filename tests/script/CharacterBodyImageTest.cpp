/*
 * Checks the body that plays a motion as a row of pictures on an image. Each test writes a small
 * character bundle, builds the object tree the body expects, starts a motion and then steps frames
 * or sets the clock. The expected numbers come from one rule: a motion lasts its picture count
 * times its frames per picture times FrameTime, and speed factors shorten or stretch that.
 * Materials, hit positions and a missing motion cache are covered at the end.
 */
#include "script/CharacterBodyImage.h"

#include "MotionFixture.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/MotionSpritePrimitive.h"
#include "support/CaseNames.h"

#include <ostream>
#include <utility>

namespace {

using script_test::SpriteCut;

struct MotionLength {
    std::string name;
    int frames;
};

struct CharacterBodyImageTest : script_test::MotionFixture {
    /// A character with the motions, every sprite cut from the same corner of the picture.
    void WriteCharacter(const std::string& name, const std::vector<MotionLength>& motions) const {
        std::string text;
        std::vector<SpriteCut> cuts;
        for (const auto& [motion, frames] : motions) {
            // The table holds one anchor line per motion, followed by its frames, as motion,
            // number, x, y, width, height.
            text += motion + ",anchor,0,0,64,64\n";
            for (int no = 1; no <= frames; ++no) {
                text += motion + "," + std::to_string(no) + ",0,0,64,64\n";
                // Table frames count from 1 but sprite names from 00 with two digits, so frame 1
                // is "atk-00", frame 10 is "atk-09" and frame 11 is "atk-10".
                cuts.push_back({motion + "-" + (no <= 10 ? "0" : "") + std::to_string(no - 1), 0, 0, 64, 64});
            }
        }
        WriteBundle(CharacterResource(name), {Text("Other/all_motion.bytes", text), Sheet("Image/all_0.png", cuts),
                                              Sheet("Image/all_alpha_0.png", cuts)});
    }
    // The first letter picks the folder: c for Character, m for Enemy, anything else for Effect.
    // "m00007" becomes "Download/Enemy/Pack_m00007".
    static std::string CharacterResource(const std::string& name) {
        const char* area = name[0] == 'c' ? "Character" : name[0] == 'm' ? "Enemy" : "Effect";
        return std::string("Download/") + area + "/Pack_" + name;
    }
    /// The object the character template builds: the body on the root, the image on "Body/Image".
    CharacterBodyImage& MakeBody(const std::string& name) {
        engine::Object& root = test.Create(name);
        engine::Object& image = root.CreateChild("Body").CreateChild("Image");
        image.AddComponent<engine::RectTransform>();
        // Starts switched off, so a test can tell that the body turned the image on for a frame it
        // could show.
        image.AddComponent<engine::Image>().SetEnabled(false);
        auto& body = root.AddComponent<CharacterBodyImage>();
        body.LoadSprite(name);
        return body;
    }
    /// Frame steps until the motion has ended; how many it took.
    int StepsToEnd(CharacterBodyImage& body, int limit = 200) {
        for (int steps = 1; steps <= limit; ++steps) {
            test.Step();
            if (body.IsMotionEnd()) return steps;
        }
        return -1;
    }
};

TEST_F(CharacterBodyImageTest, APlayersAttackLastsTwoFramesPerPictureKeepsItsLastPictureAndCallsBackAtEveryStep) {
    WriteCharacter("c00007", {{"wait", 4}, {"atk", 6}});
    auto& body = MakeBody("c00007");
    body.SetMotion("atk", 0);
    // Six pictures at two frames each are 12 frames, the same 12 that StepsToEnd counts below.
    EXPECT_FLOAT_EQ(body.MotionSecTimeLength(), 6 * 2 * CharacterBodyImage::FrameTime);
    EXPECT_FALSE(body.GetMotionRepeat(false));
    int calls = 0;
    body.setMotionEndEvent([&] { ++calls; });
    const int steps = StepsToEnd(body);
    // The clock advances after the end test: the first step that finds the end is the one after.
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(body.NowIndex(), 6);
    test.Step(5);
    EXPECT_EQ(calls, 5) << "the end callback runs at every frame step while the motion stands at its end";
    EXPECT_EQ(body.NowIndex(), 6) << "the last picture stays";
    EXPECT_EQ(body.getMotionName(), "atk");
}

// Four pictures at three frames each end after 12 steps. The 13th step finds the end, calls back
// and goes to picture 1 with the clock at 0, so a full loop takes 13 steps: 12 more bring no
// callback and the next one does.
TEST_F(CharacterBodyImageTest, ARepeatingMotionRestartsAtItsFirstPictureInTheStepThatFindsItsEnd) {
    WriteCharacter("c00007", {{"wait", 4}});
    auto& body = MakeBody("c00007");
    body.SetMotion("wait", 0);
    ASSERT_TRUE(body.GetMotionRepeat(false));
    int calls = 0;
    body.setMotionEndEvent([&] { ++calls; });
    ASSERT_EQ(StepsToEnd(body), 12);
    EXPECT_EQ(body.NowIndex(), 4);
    test.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body.NowIndex(), 1);
    EXPECT_EQ(body.MotionSecTime(), 0) << "the restart step does not advance the clock";
    test.Step(12);
    EXPECT_EQ(calls, 1) << "one callback per loop";
    test.Step();
    EXPECT_EQ(calls, 2);
}

// The step after the end takes the queued motion and clears NextMotion. Unlike a repeat, which
// leaves the clock at 0 in its restart step, the queued motion has already run one frame, 1/30 s.
TEST_F(CharacterBodyImageTest, AQueuedMotionFollowsWithItsOwnRepeatFlag) {
    WriteCharacter("c00007", {{"wait", 4}, {"atk", 6}});
    auto& body = MakeBody("c00007");
    body.SetMotion("atk", 0);
    body.NextMotion = "wait";
    body.NextMotionRepeat = false;
    StepsToEnd(body);
    test.Step();
    EXPECT_EQ(body.getMotionName(), "wait");
    EXPECT_FALSE(body.GetMotionRepeat(false)) << "the queued flag overrides the table's repeat of wait";
    EXPECT_TRUE(body.NextMotion.empty());
    EXPECT_NEAR(body.MotionSecTime(), 1.0f / 30, 1e-6) << "the new motion's clock ran in the same step";
}

TEST_F(CharacterBodyImageTest, AnEffectToBeDestroyedAtItsEndGoesAtTheFirstStepAtOrAfterItsDuration) {
    WriteCharacter("e00007", {{"e00007", 3}});
    auto& body = MakeBody("e00007");
    body.SetMotion("e00007", 0);
    body.SetIsMotionEndDestroy(true);
    // The Ref turns false once the object is destroyed, which makes it testable after the last
    // step; body refers to a component of that object and must not be used from then on.
    const engine::Ref<engine::Object> effect(body.GetObject());
    test.Step(3);
    EXPECT_TRUE(effect) << "three pictures of one frame each: the end is found at the fourth step";
    test.Step();
    EXPECT_FALSE(effect);
}

TEST_F(CharacterBodyImageTest, DoubleAnimationSpeedHalvesTheMotion) {
    WriteCharacter("c00007", {{"atk", 6}});
    auto& body = MakeBody("c00007");
    TimeUtil::SetAnimationTimeScale(2);
    body.SetMotion("atk", 0);
    // The 12 frames of atk pass at two per step.
    EXPECT_EQ(StepsToEnd(body), 6);
}

TEST_F(CharacterBodyImageTest, TheMotionSpeedScalesThePace) {
    WriteCharacter("c00007", {{"atk", 6}});
    auto& body = MakeBody("c00007");
    body.SetMotion("atk", 0);
    body.SetMotionSpeed(0.5f);
    // At half speed the 12 frames need 12 / 0.5 = 24 steps.
    EXPECT_EQ(StepsToEnd(body), 24);
}

// repeatBefore is the flag set before the motion starts, repeat the one expected afterwards. For
// players and enemies the two are opposite, so a row passes only if SetMotion chose the flag
// itself; for effects they are equal, because an effect keeps what it was given.
struct PaceCase {
    const char* what;
    const char* chara;
    const char* motion;
    bool repeatBefore;
    bool repeat;
    int framesPerPicture;
    friend void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.what; }
};

class CharacterBodyImagePace : public CharacterBodyImageTest, public testing::WithParamInterface<PaceCase> {};

TEST_P(CharacterBodyImagePace, TheCharacterKindAndMotionGiveFramesPerPictureAndRepeat) {
    const PaceCase& c = GetParam();
    WriteCharacter(c.chara, {{c.motion, 5}});
    auto& body = MakeBody(c.chara);
    body.SetMotionRepeat(c.repeatBefore);
    body.SetMotion(c.motion, 0);
    // Five pictures of a player's wait at three frames each last 15 frames, those of its jump at
    // one frame each only 5.
    EXPECT_FLOAT_EQ(body.MotionSecTimeLength(), 5 * c.framesPerPicture * CharacterBodyImage::FrameTime);
    EXPECT_EQ(body.GetMotionRepeat(false), c.repeat);
}

// The same motion name can differ by kind: step takes one frame per picture for a player but three
// for an enemy.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterBodyImagePace,
    testing::Values(PaceCase{"player wait", "c00007", "wait", false, true, 3}, PaceCase{"player walk", "c00007", "walk", false, true, 3},
                    PaceCase{"player back", "c00007", "back", false, true, 2}, PaceCase{"player pose", "c00007", "pose", false, true, 2},
                    PaceCase{"player jump", "c00007", "jump", true, false, 1}, PaceCase{"player atk", "c00007", "atk", true, false, 2},
                    PaceCase{"player land", "c00007", "land", true, false, 2}, PaceCase{"player step", "c00007", "step", false, true, 1},
                    PaceCase{"player other", "c00007", "win", true, false, 3}, PaceCase{"enemy wait", "m00007", "wait", false, true, 3},
                    PaceCase{"enemy step", "m00007", "step", false, true, 3}, PaceCase{"enemy other", "m00007", "dmg", true, false, 3},
                    PaceCase{"effect keeps repeat on", "e00007", "e00007", true, true, 1},
                    PaceCase{"effect keeps repeat off", "e00007", "e00007", false, false, 1}),
    testing_support::NameFromWhat{});

TEST_F(CharacterBodyImageTest, FramesArePlacedFromTheAnchorByTheirRectangleAndTheSpritePivot) {
    WriteBundle("Download/Character/Pack_c00008",
                {Text("Other/all_motion.bytes", "pose,anchor,3,4,64,64\npose,1,13,24,64,32\npose,2,5,4,64,32\n"),
                 Sheet("Image/all_0.png", {{"pose-00", 0, 0, 64, 32, 0.25f, 0.75f}, {"pose-01", 64, 0, 64, 32}})});
    auto& body = MakeBody("c00008");
    body.SetMotion("pose", 0);
    engine::Image& image = *body.Image();
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetSprite()->Name(), "pose-00");
    EXPECT_EQ(image.GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vector2{64, 32}));
    // The offset from the anchor plus half the frame's size minus the pivot's share of the sprite:
    // x is 10 + 32 - 0.25 * 64 = 26 and y is 20 + 16 - 0.75 * 32 = 12.
    EXPECT_EQ(image.GetObject().LocalPosition(), (engine::Vector3{13 - 3 + 32 - 16, 24 - 4 + 16 - 24, 0}));
    // A player's pose has two frames per picture, so this is 0.6 of the first picture's time. The
    // second picture is already shown, which means the change comes before the first one's full
    // time is up.
    body.SetMotionSecTime(2 * CharacterBodyImage::FrameTime * 0.6f);
    EXPECT_EQ(body.NowIndex(), 2);
    // Here half the size and the pivot's share cancel out, leaving the bare offset from the
    // anchor.
    EXPECT_EQ(image.GetObject().LocalPosition(), (engine::Vector3{5 - 3, 0, 0}));
    // The default sprite stays frame 1 although frame 2 is on show.
    EXPECT_EQ(body.DefaultSprite()->No(), 1);
}

// The table names a frame that the sheet has no sprite for. The index still moves to it, but the
// image stays off.
TEST_F(CharacterBodyImageTest, AFrameWithoutSpriteShowsNothing) {
    WriteBundle("Download/Character/Pack_c00008",
                {Text("Other/all_motion.bytes", "pose,anchor,0,0,64,64\npose,1,0,0,64,64\n"), Sheet("Image/all_0.png", {})});
    auto& body = MakeBody("c00008");
    body.SetMotion("pose", 0);
    EXPECT_EQ(body.NowIndex(), 1);
    EXPECT_FALSE(body.Image()->Enabled());
}

TEST_F(CharacterBodyImageTest, UiMaterialsTakeTheirAlphaVariantAndCarryTheShownFramesAlphaTexture) {
    const std::string material = R"({"shader": "UI/DefaultAndAlpha", "properties": {"_Color": {"color": [1, 1, 1, 1]},
                                     "_AddiveColor": {"color": [0, 0, 0, 0]}, "_AlphaTex": {"texture": null}}})";
    // The bundle holds the UI material only under its _AndAlpha name, so asking for
    // "DefaultUIMaterial" works only if the body adds that suffix.
    WriteBundle("Download/Other/Pack_Material",
                {Text("DefaultUIMaterial_AndAlpha.mat", material), Text("DefaultCharaMaterial.mat", material)});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
    WriteCharacter("c00007", {{"wait", 4}});
    auto& body = MakeBody("c00007");
    body.SetMotion("wait", 0);
    body.SetMaterial("DefaultUIMaterial");
    const auto& shown = body.Image()->GetMaterial();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "DefaultUIMaterial_AndAlpha(Clone)") << "the alpha texture goes on the body's own copy";
    // The alpha texture has to be the one belonging to picture 1, the frame shown since SetMotion.
    const auto alpha = cache->GetMotionSpritePrimitive("c00007", "wait", 1)->Alpha();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(shown->GetTexture(CharacterBodyImage::AlphaTextureProperty), alpha->texture);
    const auto shared = AssetBundleCache::GetMaterial("Download/Other/Pack_Material/DefaultUIMaterial_AndAlpha.mat");
    EXPECT_EQ(shared->GetTexture(CharacterBodyImage::AlphaTextureProperty), nullptr) << "the shared material is left alone";

    // This name gets no suffix, but the body still works on a clone.
    body.SetMaterial("DefaultCharaMaterial");
    EXPECT_EQ(body.Image()->GetMaterial()->Name(), "DefaultCharaMaterial(Clone)");
    body.SetMaterialColor({1, 0.5f, 0.25f, 0.5f});
    EXPECT_EQ(body.GetMaterialColor(), (engine::Color{1, 0.5f, 0.25f, 0.5f}));
    body.SetMaterialAddiveColor({0.5f, 0.5f, 0.5f, 0});
    EXPECT_EQ(body.GetMaterialAddiveColor(), (engine::Color{0.5f, 0.5f, 0.5f, 0}));
}

// Asking about a motion by name answers true unless that very motion is still playing, so code
// waiting on a motion that was replaced is released.
TEST_F(CharacterBodyImageTest, AnyOtherMotionCountsAsEnded) {
    WriteCharacter("c00007", {{"wait", 4}, {"atk", 6}});
    auto& body = MakeBody("c00007");
    body.SetMotion("atk", 0);
    EXPECT_FALSE(body.IsMotionEnd("atk"));
    EXPECT_TRUE(body.IsMotionEnd("wait"));
    body.SetMotion("run", 0);
    EXPECT_EQ(body.getMotionName(), "atk") << "a motion the character lacks changes nothing";
}

TEST_F(CharacterBodyImageTest, NoFramesPerPictureCountAsOne) {
    WriteCharacter("c00007", {{"atk", 6}});
    auto& body = MakeBody("c00007");
    body.SetMotion("atk", 0);
    body.SetMotionSpanFrame(0);
    EXPECT_FLOAT_EQ(body.MotionSecTimeLength(), 6 * CharacterBodyImage::FrameTime);
    EXPECT_EQ(Logged("0 frames per picture, 1 taken instead"), 1) << logged;
    // A picture number worked out from this time would not fit an int, so the body has to deal
    // with it before it becomes an index; picture 1 stays and the next step finds the end.
    body.SetMotionSecTime(1e30f);
    EXPECT_EQ(body.NowIndex(), 1) << "a time past every frame shows nothing new";
    test.Step();
    EXPECT_TRUE(body.IsMotionEnd());
}

TEST_F(CharacterBodyImageTest, TheHitPositionAddsHalfTheFirstWaitPictureAboveTheObject) {
    WriteBundle("Download/Character/Pack_c00008", {Text("Other/all_motion.bytes", "wait,anchor,0,0,64,40\nwait,1,0,0,64,40\n"),
                                                   Sheet("Image/all_0.png", {{"wait-00", 0, 0, 64, 40}})});
    auto& body = MakeBody("c00008");
    body.GetObject().SetLocalPosition({100, 50, 0});
    body.SetHitLocalPosition({4, 2, 0});
    // Object position plus hit position plus half the picture's height of 40: y is 50 + 2 + 20 =
    // 72. The offset below is the same sum without the object's position.
    EXPECT_EQ(body.GetHitLocalPosition(), (engine::Vector3{104, 72, 0}));
    EXPECT_EQ(body.GetHitLocalOffset(), (engine::Vector3{4, 22, 0}));
    // Once a function is set its result is taken as it is, without the object's position or the
    // picture's half height.
    body.SetFuncHitPosition([] { return engine::Vector3{1, 2, 3}; });
    EXPECT_EQ(body.GetHitLocalPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(CharacterBodyImageTest, ABodyWithoutTheSceneCacheLogsAndHasNoMotions) {
    // The body looks for the cache by its object's name, so the rename has to come before
    // MakeBody. The character's files are written properly, which leaves the missing cache as the
    // only cause of the empty motion list.
    cache->GetObject().SetName("Elsewhere");
    WriteCharacter("c00007", {{"wait", 4}});
    auto& body = MakeBody("c00007");
    body.SetMotion("wait", 0);
    EXPECT_TRUE(body.GetMotionNames().empty());
    EXPECT_EQ(body.getMotionName(), "");
    EXPECT_EQ(Logged("no motion cache"), 1) << logged;
}

}  // namespace
