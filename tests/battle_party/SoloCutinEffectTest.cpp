// The solo cut-in on the sample battle bundle with the sample voices, and the full-burst portraits.

#include "battle/hud/SoloCutinEffect.h"

#include "../battle/BattleVoiceFixture.h"

#include "battle/BattleComponents.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/ActionWindow.h"
#include "battle/hud/FullBurstCutin.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Animator.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

/// Three sample characters with their burst skills and voices, the scene's banner and cut-in, and a
/// pausable bystander.
class SoloCutinTest : public battle_testing::BattleVoiceFixture {
protected:
    // A frame lasts 0.05 s here, so one animation second takes 20 frames at speed 1 and 10 at
    // speed 2.
    static constexpr int FramesPerSecond = 20;

    SoloCutinTest()
        : BattleVoiceFixture("battle_character_voice.csv", &TemporaryData::CreateBattleCharacterVoiceList, 72) {}

    void SetUp() override {
        BattleVoiceFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so this one
        // must check for it before it touches the bundle or the runtime.
        if (IsSkipped() || HasFatalFailure()) return;
        // The time scale and the pauses are static and outlive a test. They are reset here and
        // again in TearDown, so that neither a leftover speed nor an open pause changes the frame
        // counts below.
        TimeUtil::Reset();
        PauseManager::ClearAll();
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        for (int32_t id : {10001, 10002, 10003}) {
            MasterChara::Columns columns;
            columns.id = id;
            // The burst id is the character id plus 90000: 10001 points to the skill row 100001,
            // which is named "Burst of c10001". The banner checks rely on this link.
            columns.prism_burst_id = id + 90000;
            MasterData::charaList().insert_or_assign(id, std::make_shared<const MasterChara>(columns));
            MasterData::charaSkillActive().insert_or_assign(
                id + 90000, std::make_shared<const MasterCharaSkillActive>(id + 90000, BurstName(id), 1, "",
                                                                           MasterCharaSkillActive::Contents{}));
        }
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterBattleComponents(test.runtime.Registry());
        test.runtime.SetTargetFrameRate(FramesPerSecond);
        // The bystander belongs to no member and takes no part in the cut-in. Its pause state
        // shows whether the cut-in holds the rest of the battle.
        bystander = &test.Create("Bystander").AddComponent<PauseBehaviour>();
        window = &test.Create("ActionWindow").AddComponent<ActionWindow>();
        cutin = &test.Create("SoloCutinEffect").AddComponent<SoloCutinEffect>();
        test.Step();
    }
    void TearDown() override {
        PauseManager::ClearAll();
        TimeUtil::Reset();
        BattleVoiceFixture::TearDown();
    }

    // The skill rows and the expected banner text both come from this function, so they cannot
    // drift apart.
    static std::string BurstName(int32_t id) { return "Burst of c" + std::to_string(id); }
    static std::shared_ptr<TemporaryBattleCharacter> Record(int32_t id) {
        auto record = std::make_shared<TemporaryBattleCharacter>();
        record->m_MasterCharaId = id;
        return record;
    }
    // Only the character id is set in the record. The runtime creates the member object, so
    // callers hold a plain reference.
    engine::Object& Member(int32_t id) {
        engine::Object& member = test.Create("Member" + std::to_string(id));
        member.AddComponent<PcData>().Data = Record(id);
        member.AddComponent<PcVoiceBehaviour>();
        return member;
    }
    /// The first member's voice player plays the cue.
    static bool Says(const std::string& cue) {
        const SoundPlayer* player = SoundManager::Instance()->VoicePlayer(1);
        // A missing player counts as silence, so this can be polled in every frame before the
        // first voice starts.
        return player && player->IsPlaying(cue);
    }
    std::string BannerName() const {
        const engine::Object* banner = window->AnimationObject();
        // Without a banner object the name is empty, which never equals a burst name. The frame
        // loop can therefore ask before any banner has opened.
        return banner ? banner->Find(ActionWindow::NamePath)->GetComponent<engine::Text>()->GetText() : std::string();
    }
    // Both the borrower's address and the path must match, because another component may hold the
    // same bundle.
    bool Borrows(const IAssetBundleBorrowable& borrower, const std::string& path) const {
        const auto& list = AssetBundleCache::BorrowerList();
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& info) { return info.Borrower == &borrower && info.Path == path; });
    }
    // Only addresses are compared and the borrower is not read, so the question can still be asked
    // about a component that has been destroyed.
    bool BorrowsAny(const IAssetBundleBorrowable& borrower) const {
        const auto& list = AssetBundleCache::BorrowerList();
        return std::any_of(list.begin(), list.end(), [&](const auto& info) { return info.Borrower == &borrower; });
    }

    PauseBehaviour* bystander = nullptr;
    ActionWindow* window = nullptr;
    SoloCutinEffect* cutin = nullptr;
};

// The parameter is the animation time scale. Each value gets a fresh fixture, whose SetUp resets
// the scale before the test body sets its own.
class SoloCutinSpeed : public SoloCutinTest, public testing::WithParamInterface<float> {};

TEST_P(SoloCutinSpeed, ThePauseHoldsUntilTheBurstBannerOpensOneAnimationSecondAfterTheVoice) {
    if (IsSkipped()) return;
    const float speed = GetParam();
    TimeUtil::SetAnimationTimeScale(speed);
    engine::Object& member = Member(10001);
    // A banner is already open when the cut-in starts, so the first frame can show that it is sent
    // away.
    window->Open("Previous skill");
    test.Step(3);
    SoloCutinEffect::Play(member);
    ASSERT_TRUE(SoloCutinEffect::IsPlaying(test.runtime));
    const engine::Object* portrait = cutin->AnimationObject()->Find(SoloCutinEffect::PortraitPath);
    EXPECT_EQ(portrait->GetComponent<engine::Image>()->GetSprite(),
              AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/thum_1024x1024.png"));
    EXPECT_TRUE(Borrows(*cutin, "Download/Character/Pack_c10001"));

    // A value of -1 means not seen yet. The limit of 100 frames, or 5 s, lets a banner that never
    // opens fail at the assertions after the loop and not hang the test.
    int frame = 0, voiceAt = -1, bannerAt = -1;
    bool closedOld = false;
    while (bannerAt < 0 && frame < 100) {
        test.Step();
        ++frame;
        if (frame == 1) {
            EXPECT_TRUE(PauseManager::IsPausingAnyCharacter(bystander)) << "paused for the cut-in";
            // The closing routine is looked up in the first frame only, and the result is kept for
            // the check after the loop.
            closedOld = window->IsExistsEnumerator(ActionWindow::OutTag);
        }
        // Only the first frame with the voice counts. Later frames in which the cue still plays
        // must not move the start of the measured second.
        if (voiceAt < 0 && Says("vo_c10001_prism_burst_01")) voiceAt = frame;
        // The frame that opens the banner is left out of the pause check, since the battle resumes
        // in that same frame. Every earlier frame must still be paused.
        if (BannerName() == BurstName(10001)) {
            bannerAt = frame;
        } else if (frame > 1) {
            EXPECT_TRUE(PauseManager::IsPausingAnyCharacter(bystander)) << frame;
        }
    }
    EXPECT_TRUE(closedOld) << "the previous banner closes first";
    ASSERT_GT(voiceAt, 1);
    // At speed 1 the banner comes 19 frames after the voice: (19 + 1) * 1 / 20 = 1. At speed 2 it
    // comes 9 frames after: (9 + 1) * 2 / 20 = 1.
    ASSERT_GT(bannerAt, voiceAt);
    // The voice's frame counts down the first step of the second.
    EXPECT_NEAR((bannerAt - voiceAt + 1) * speed / FramesPerSecond, 1.0, 1e-4);
    EXPECT_FALSE(PauseManager::IsPausingAnyCharacter(bystander)) << "resumed in the banner's frame";
    EXPECT_TRUE(cutin->IsPlaying()) << "the cut-in plays on while the battle runs";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SoloCutinSpeed, testing::Values(1.0f, 2.0f));

TEST_F(SoloCutinTest, TheCutInGoesAtEndIgnoresASecondPlayAndReturnsItsBorrows) {
    if (IsSkipped()) return;
    engine::Object& first = Member(10001);
    engine::Object& second = Member(10002);
    SoloCutinEffect::Play(first);
    // The Ref turns false once the object is destroyed. The raw animator pointer beside it does
    // not, so the loop tests the Ref before it uses the animator.
    const engine::Ref<engine::Object> played(cutin->AnimationObject());
    const auto* animator = played->GetComponent<engine::Animator>();
    int frames = 0, endAt = -1;
    while (cutin->IsPlaying() && frames < 200) {
        // The second member asks again in every frame of the running cut-in, so a replacement at
        // any moment would show as a different animation object.
        SoloCutinEffect::Play(second);
        EXPECT_EQ(cutin->AnimationObject(), played.Get());
        test.Step();
        ++frames;
        if (endAt < 0 && played && animator->IsName(SoloCutinEffect::EndState)) endAt = frames;
    }
    // The animator reaches "End" after the routine's step of that frame.
    ASSERT_GT(endAt, 30) << "the animation plays on after the banner";
    EXPECT_EQ(frames, endAt + 1);
    EXPECT_FALSE(cutin->IsPlaying());
    // The cut-in reports its end before its object is gone, so one more frame passes before the
    // Ref is checked.
    test.Step();
    EXPECT_FALSE(played) << "the cut-in object is gone";
    // An ignored play must not load anything either: a borrow of the second character's bundle
    // would mean that the request was partly carried out.
    EXPECT_FALSE(Borrows(*cutin, "Download/Character/Pack_c10002"));
    EXPECT_FALSE(PauseManager::IsPausingAnyone());

    // The base pointer is taken while the component is alive, and after the destruction only its
    // address is compared. The component still holds a borrow when the cut-in has ended and gives
    // it back when it is destroyed itself.
    const IAssetBundleBorrowable* borrower = cutin;
    ASSERT_TRUE(BorrowsAny(*borrower));
    test.runtime.Destroy(cutin->GetObject());
    test.Step();
    EXPECT_FALSE(BorrowsAny(*borrower));
}

TEST_F(SoloCutinTest, ACutInCutShortLeavesNoPause) {
    if (IsSkipped()) return;
    SoloCutinEffect::Play(Member(10003));
    // After three frames the pause is on and the banner is still far off, so the normal resume
    // cannot have run. Destroying the component has to release the pause.
    test.Step(3);
    ASSERT_TRUE(PauseManager::IsPausingAnyCharacter(bystander));
    test.runtime.Destroy(cutin->GetObject());
    test.Step();
    EXPECT_FALSE(PauseManager::IsPausingAnyCharacter(bystander));
    EXPECT_FALSE(SoloCutinEffect::IsPlaying(test.runtime));
}

TEST_F(SoloCutinTest, TheFullBurstPortraitsShowTheFirstThreeMembers) {
    if (IsSkipped()) return;
    // The order is neither sorted nor equal to the id order, so a portrait chosen by id would
    // fail. The fourth entry repeats 10001 and has no portrait of its own.
    TemporaryData::BattleData().CharacterList() = {Record(10003), Record(10001), Record(10002), Record(10001)};
    engine::Object& one = test.Create("Cutin1");
    one.AddComponent<engine::Image>();
    one.AddComponent<FullBurstCutin1>();
    engine::Object& two = test.Create("Cutin2");
    two.AddComponent<engine::Image>();
    two.AddComponent<FullBurstCutin2>();
    engine::Object& three = test.Create("Cutin3");
    three.AddComponent<engine::Image>();
    three.AddComponent<FullBurstCutin3>();
    test.Step();
    const std::pair<engine::Object*, int32_t> shown[] = {{&one, 10003}, {&two, 10001}, {&three, 10002}};
    for (const auto& [object, id] : shown) {
        const std::string bundle = "Download/Character/Pack_c" + std::to_string(id);
        EXPECT_EQ(object->GetComponent<engine::Image>()->GetSprite(),
                  AssetBundleCache::GetSprite(bundle + "/Image/thum_1024x1024.png"))
            << object->Name();
        // The lookup by the base type finds the numbered component, so one loop serves all three
        // classes.
        EXPECT_TRUE(Borrows(*object->GetComponent<FullBurstCutin>(), bundle)) << object->Name();
    }
    const IAssetBundleBorrowable* borrower = one.GetComponent<FullBurstCutin>();
    // Only the first portrait is destroyed, and the check covers its borrower alone. The other two
    // may keep theirs.
    test.runtime.Destroy(one);
    test.Step();
    EXPECT_FALSE(BorrowsAny(*borrower));
}

}  // namespace
