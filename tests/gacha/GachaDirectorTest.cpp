// The reveal card of a draw's reward after a login against the development server: what it derives
// from the reward, its text line, its taps by state, its end and its action by factory, the NEW mark,
// the drop sounds and the character reveal the quest map reaches.
#include "gacha/GachaDirector.h"

#include "GachaSceneFixture.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "net/WireTypes.h"
#include "quest/routes/CharacterReveal.h"
#include "shell/TestSoundService.h"
#include "state/session/MenuCharacterVoiceTable.h"
#include "state/session/TemporaryReward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using net::wire::PresentType;

// Builds the reward as the wire carries it: the type as the enum's decimal number, and the flag as
// the text True or False.
std::shared_ptr<TemporaryReward> CardReward(PresentType type, int32_t id, bool isNew) {
    net::wire::Reward reward;
    reward.reward_type = std::to_string(static_cast<int32_t>(type));
    reward.reward_id = std::to_string(id);
    reward.reward_num = "1";
    reward.is_new = isNew ? "True" : "False";
    return std::make_shared<TemporaryReward>(reward);
}

class GachaDirectorTest : public gacha_test::GachaSceneFixture {
protected:
    // A skip or fatal failure inside the base's SetUp only returns from that function, so it has
    // to be checked here before the login goes on. ReachHome comes first because the cards are
    // created in a scene that is already running.
    void SetUp() override {
        GachaSceneFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        MenuCharacterVoiceTable::Register();
    }
    // The voice table is registered globally and would outlive the test, so it is cleared. The
    // sound service was built on the fixture's runtime and is released before the base tears down.
    void TearDown() override {
        SetMenuVoiceTable(nullptr);
        sounds.reset();
        GachaSceneFixture::TearDown();
    }
    /// Nothing after this talks to the server: the sound service's scratch settings may stand in.
    void Listen() {
        // Provides just the three drop cues the cards play. A test that checks sounds calls this
        // before it creates a card, because the start sound is already playing when Create
        // returns.
        sounds = std::make_unique<shell_testing::TestSoundService>(
            runtime, std::vector<shell_testing::TestSoundService::Cue>{{GachaDirector::DropStartSe, 0.2},
                                                                       {GachaDirector::LegendDropSe, 0.2},
                                                                       {GachaDirector::NormalDropSe, 0.2}},
            std::vector<std::string>{"common.acb.bytes", "menu.acb.bytes"});
    }
    // The lookup is dereferenced without a check, so SceneManager must exist, which holds after
    // SetUp has reached home.
    engine::Object& Parent() { return *Find("SceneManager"); }
    static engine::Animator& AnimatorOf(GachaDirector& card) { return *card.GetObject().GetComponent<engine::Animator>(); }
    // Reads the node's own active flag and ignores inactive parents. A path that does not exist
    // counts as hidden.
    static bool Shown(const GachaDirector& card, const char* path) {
        const engine::Object* node = card.GetObject().Find(path);
        return node && node->ActiveSelf();
    }
    // The path must lead to a node with a Text component, as both lookups are dereferenced.
    static std::string TextAt(const GachaDirector& card, const char* path) {
        const auto* text = card.GetObject().Find(path)->GetComponent<engine::Text>();
        return text->GetText();
    }
    static std::string SpriteAt(const GachaDirector& card, const char* path) {
        const auto* image = card.GetObject().Find(path)->GetComponent<engine::Image>();
        return image->GetSprite() ? image->GetSprite()->Name() : "<none>";
    }

    // Null until Listen is called, so tests without sound checks run without this service.
    std::unique_ptr<shell_testing::TestSoundService> sounds;
};

struct DeriveCase {
    PresentType type;
    int32_t id;
    Rarity rarity;
    const char* resourceId;
    const char* name;
    AttackType attackType;
    int32_t resId;
};

TEST_F(GachaDirectorTest, DerivesWhatItShowsByTheRewardsType) {
    // Equipment 30005 becomes eq00005 with resId 5, while characters and element stones keep the
    // full id behind their prefix, as in c10009 and el20007. Items and materials get the plain
    // defaults: rarity R, no resource and resId 0.
    const DeriveCase table[] = {
        {PresentType::Equipment, 30005, Rarity::UR, "eq00005", "", AttackType::Balance, 5},
        {PresentType::Character, 10009, Rarity::UR, "c10009", "", AttackType::Attack, 10009},
        {PresentType::ElementStone, 20007, Rarity::LE, "el20007", "", AttackType::Attack, 20007},
        {PresentType::Item, 1, Rarity::R, "", "", AttackType::Attack, 0},
        {PresentType::Material, 1, Rarity::R, "", "", AttackType::Attack, 0},
    };
    for (const DeriveCase& row : table) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const GachaDirector::Derived derived = GachaDirector::Derive(row.type, row.id);
        EXPECT_EQ(derived.rarity, row.rarity);
        EXPECT_EQ(derived.resourceId, row.resourceId);
        // The expected name comes from the same lookup the rewards use, so the table need not
        // repeat master texts. Items and materials are expected to have no name here.
        EXPECT_EQ(derived.contentName, row.type == PresentType::Item || row.type == PresentType::Material
                                           ? std::string()
                                           : TemporaryReward::GetNameFromTypeAndId(row.type, row.id));
        EXPECT_EQ(derived.attackType, row.attackType);
        EXPECT_EQ(derived.resId, row.resId);
    }
    // Characters and element stones have a master item behind the reward. Equipment has none,
    // although Derive still yields its rarity and resource.
    EXPECT_TRUE(GachaDirector::MasterItemFromReward(PresentType::Character, 10001));
    EXPECT_TRUE(GachaDirector::MasterItemFromReward(PresentType::ElementStone, 20001));
    EXPECT_FALSE(GachaDirector::MasterItemFromReward(PresentType::Equipment, 30001));
}

// One receive result and what the card shows for it. The what text becomes part of the test's
// name, so it must be unique and consist of letters and digits.
struct LineCase {
    const char* what;
    PresentType type;
    int32_t id;
    RewardReceiveResult result;
    bool line;
    const char* text;   // nullptr: one of the character's lines
    const char* stone;  // the awakening picture, nullptr: none set
};

// Deriving from GachaDirectorTest gives each table row its own login, scene and teardown.
class GachaDirectorLines : public GachaDirectorTest, public testing::WithParamInterface<LineCase> {};

TEST_P(GachaDirectorLines, FollowTheReceiveResult) {
    const LineCase& row = GetParam();
    // The sound service has to stand before Create, since the card starts its sound and picks its
    // line there.
    Listen();
    GachaDirector* card = GachaDirector::Create(row.type, row.result, row.id, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Shown(*card, "Ref_Serif"), row.line);
    if (row.line && row.text) {
        EXPECT_EQ(TextAt(*card, "Ref_Serif/Text"), row.text);
    }
    // A new character says one of two lines, and which one is not fixed, so either text passes.
    if (row.line && !row.text) {
        const std::string text = TextAt(*card, "Ref_Serif/Text");
        EXPECT_TRUE(text == "c10001のセリフ(gacha_chara_01)" || text == "c10001のセリフ(gacha_chara_02)") << text;
    }
    // The awakening picture and the animator's IsChangeStone flag go together: a duplicate sets
    // both, and other results leave the image without a sprite and the flag false.
    EXPECT_EQ(SpriteAt(*card, "Ref_ElementStone/Ref_Image"), row.stone ? row.stone : "<none>");
    EXPECT_EQ(AnimatorOf(*card).GetBool("IsChangeStone"), row.stone != nullptr);
}

// The awakening picture's suffix is the rarity of the duplicate: character 10009 is UR and gives
// chara_awakening_UR, stone 20003 gives elementalstone_awakening_SR. Characters 10001 and 10099
// share a result and differ only in having appearance voices, which decides whether the line is
// shown.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaDirectorLines,
    testing::Values(
        LineCase{"ANewCharacterSaysOneOfItsLines", PresentType::Character, 10001,
                 RewardReceiveResult::AddPossessionCharacter, true, nullptr, nullptr},
        LineCase{"ANewCharacterWithoutAppearanceVoicesHasNoLine", PresentType::Character, 10099,
                 RewardReceiveResult::AddPossessionCharacter, false, nullptr, nullptr},
        LineCase{"ADuplicateCharacterShowsItsAwakeningItemAndMessage62", PresentType::Character, 10009,
                 RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter, true,
                 "重なったキャラクターは覚醒アイテムになりました。", "chara_awakening_UR"},
        LineCase{"ADuplicateStoneShowsItsAwakeningItemAndMessage63", PresentType::ElementStone, 20003,
                 RewardReceiveResult::AddPossessionAwakeningItemInsteadOfElementStone, true,
                 "重なったエレメントストーンは覚醒アイテムになりました。", "elementalstone_awakening_SR"},
        LineCase{"ANewStoneHasNoLine", PresentType::ElementStone, 20001, RewardReceiveResult::AddPossessionElementStone,
                 false, nullptr, nullptr},
        LineCase{"AnEquipmentHasNoLine", PresentType::Equipment, 30001, RewardReceiveResult::AddPossessionEquipment,
                 false, nullptr, nullptr}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.what; });

// Character 10002 is of rarity R, which selects the backdrop, the rarity picture and the
// animator's integer 1. Its layout row moves the standing picture to (10, -36).
TEST_F(GachaDirectorTest, ShowsTheRaritysPicturesTheNameAndTheLayoutRow) {
    GachaDirector* card = GachaDirector::Create(PresentType::Character, RewardReceiveResult::AddPossessionCharacter, 10002, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(SpriteAt(*card, "Ref_Bg/Ref_Image"), "Rback");
    EXPECT_EQ(SpriteAt(*card, "Ref_Rarity/Ref_Image"), "Reality_R");
    EXPECT_EQ(TextAt(*card, "Ref_Name/Ref_Text"), TemporaryReward::GetNameFromTypeAndId(PresentType::Character, 10002));
    const engine::Object* standing = card->GetObject().Find("Ref_MainImage/Ref_Image");
    EXPECT_EQ(standing->LocalPosition().x, 10);
    EXPECT_EQ(standing->LocalPosition().y, -36);
    EXPECT_EQ(AnimatorOf(*card).GetInteger("Rarity"), 1);
}

// The counterpart with character 10013: without a row the position stays at the origin and the
// scale at 1, so a missing row must not be treated as an error or hide the card.
TEST_F(GachaDirectorTest, ACharacterWithoutLayoutRowKeepsTheTemplatesPlacement) {
    GachaDirector* card = GachaDirector::Create(PresentType::Character, RewardReceiveResult::AddPossessionCharacter, 10013, true);
    ASSERT_NE(card, nullptr);
    const engine::Object* standing = card->GetObject().Find("Ref_MainImage/Ref_Image");
    EXPECT_EQ(standing->LocalPosition().x, 0);
    EXPECT_EQ(standing->LocalPosition().y, 0);
    EXPECT_EQ(standing->LocalScale().x, 1);
}

// One tap: the state the card is put into, the seconds already played there, and the state and
// time expected right after the tap.
struct TapCase {
    const char* what;
    bool changeStone;
    const char* from;
    float at;  // seconds into the state
    const char* to;
    float toAt;  // seconds into the state after the tap; below 0: not checked
};

class GachaDirectorTaps : public GachaDirectorTest, public testing::WithParamInterface<TapCase> {};

TEST_P(GachaDirectorTaps, MoveTheCardByItsState) {
    const TapCase& row = GetParam();
    // The receive result is what decides IsChangeStone. The awakening result sets it and sends the
    // intro to CHANGE_STONE, while Nothing leaves it false and the intro ends in IDOLE.
    GachaDirector* card = GachaDirector::Create(
        PresentType::Character,
        row.changeStone ? RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter : RewardReceiveResult::Nothing,
        10001, true);
    ASSERT_NE(card, nullptr);
    engine::Animator& animator = AnimatorOf(*card);
    // Puts the card straight into the state at a time in seconds, on layer 0, so the row does not
    // depend on how long the states before it take.
    animator.PlayInFixedTime(row.from, 0, row.at);
    ASSERT_TRUE(animator.IsName(row.from));
    card->Tap();
    // No frame is stepped between the tap and this check, so the tap must switch the state within
    // its own call.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, row.to);
    if (row.toAt >= 0) {
        // normalizedTime is a fraction of the state's length, so the product gives seconds. A
        // white-out tapped at 0.2 must read 0.95 here.
        const auto state = animator.GetCurrentAnimatorStateInfo();
        EXPECT_NEAR(state.length * state.normalizedTime, row.toAt, 1e-4);
    }
}

// Intros skip to the waiting state, waiting states start their white-out, and an early white-out
// jumps ahead to 0.95 seconds. One already at 1.0 stays there, so a tap never winds the white-out
// back.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaDirectorTaps,
    testing::Values(TapCase{"TheNormalIntroGoesToTheIdle", false, "NORMAL_IN", 0.1f, "IDOLE", 0},
                    TapCase{"TheLegendIntroGoesToTheIdle", false, "LEGEND_IN", 0.1f, "IDOLE", 0},
                    TapCase{"TheShowGoesToTheIdle", false, "SHOW", 0.1f, "IDOLE", 0},
                    TapCase{"ADuplicatesIntroGoesToTheChangeStone", true, "NORMAL_IN", 0.1f, "CHANGE_STONE", 0},
                    TapCase{"TheIdleStartsTheWhiteOut", false, "IDOLE", 0.5f, "IDOLE_WHITE_OUT", 0},
                    TapCase{"TheChangeStoneStartsItsWhiteOut", true, "CHANGE_STONE", 0.5f, "CHANGE_STONE_WHITE_OUT", 0},
                    TapCase{"AnEarlyWhiteOutJumpsOn", false, "IDOLE_WHITE_OUT", 0.2f, "IDOLE_WHITE_OUT", 0.95f},
                    TapCase{"AnEarlyStoneWhiteOutJumpsOn", true, "CHANGE_STONE_WHITE_OUT", 0.2f, "CHANGE_STONE_WHITE_OUT", 0.95f},
                    TapCase{"ALateWhiteOutStays", false, "IDOLE_WHITE_OUT", 1.0f, "IDOLE_WHITE_OUT", 1.0f}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.what; });

// One reward type with the moment its factory runs the given action. The moment differs by type,
// so a caller must not rely on the card's end being the same for all three.
struct EndCase {
    const char* what;
    PresentType type;
    int32_t id;
    bool afterDisappear;  // the action runs within the disappear's end, not at the destroy
};

class GachaDirectorEnds : public GachaDirectorTest, public testing::WithParamInterface<EndCase> {};

TEST_P(GachaDirectorEnds, RunTheActionOnceAtTheFactorysMoment) {
    const EndCase& row = GetParam();
    const auto reward = CardReward(row.type, row.id, true);
    int calls = 0;
    bool disappeared = false;
    bool disappearedAtCall = false;
    // Notes how often the action runs and whether the end of the disappearing had already been
    // marked at that moment. It captures locals by reference, so it must run before the test body
    // returns.
    ViewBase::Action action = [&](ViewBase&) {
        ++calls;
        disappearedAtCall = disappeared;
    };
    engine::Object* object = nullptr;
    // Exactly one factory matches the row's type. A type without a factory would leave object null
    // and fail the assertion below.
    if (row.type == PresentType::Character) object = GachaCharacter::Create(*reward, &Parent(), true, action);
    if (row.type == PresentType::ElementStone) object = GachaElementStone::Create(*reward, &Parent(), action);
    if (row.type == PresentType::Equipment) object = GachaEqimpent::Create(*reward, &Parent(), action);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Parent(), &Parent());
    // The card destroys itself at its end, so it is held by a Ref whose false value later tells
    // that it is gone.
    const engine::Ref<GachaDirector> card(object->GetComponent<GachaDirector>());
    ASSERT_TRUE(card);
    // Added after the factory's own: an action of the disappear's end runs before it.
    card->AddAfterDisappearAction([&](ViewBase&) { disappeared = true; });
    runtime.Step();
    // The first tap cuts the intro short and leads to the idle. Only a second tap, from the idle,
    // starts the white-out that ends the card.
    card->Tap();
    runtime.Step();
    ASSERT_TRUE(AnimatorOf(*card).IsName("IDOLE"));
    // Sixty frames without a tap must leave the card alive, so it does not close by a timer.
    for (int i = 0; i < 60; ++i) runtime.Step();
    EXPECT_TRUE(card) << "the idle waits for a tap";
    card->Tap();
    EXPECT_TRUE(AnimatorOf(*card).IsName("IDOLE_WHITE_OUT"));
    // From here no further tap is needed: the white-out runs out and the card removes itself,
    // within 120 frames.
    ASSERT_TRUE(StepFrames([&] { return !card; }, 120)) << Describe();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(disappeared);
    // The marker was added after the factory's action. Equipment runs its action among the
    // disappear actions, before the marker, so the flag is false. Characters and element stones
    // run theirs on destroy, when the marker has already been set, so it is true.
    EXPECT_EQ(disappearedAtCall, !row.afterDisappear);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GachaDirectorEnds,
    testing::Values(EndCase{"ACharacterOnDestroy", PresentType::Character, 10001, false},
                    EndCase{"AnElementStoneOnDestroy", PresentType::ElementStone, 20001, false},
                    EndCase{"AnEquipmentAfterTheDisappear", PresentType::Equipment, 30001, true}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.what; });

TEST_F(GachaDirectorTest, TheCardsLabelsAndLineLieWithinTheDesignScreen) {
    // The duplicate result is used because it shows a text line, so Ref_Serif is measured with its
    // message in place.
    const engine::Ref<GachaDirector> card(
        GachaDirector::Create(PresentType::Character, RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter, 10002, true));
    ASSERT_TRUE(card);
    // Lets the card play on for 60 frames before measuring. Without a tap it must still be there
    // afterwards.
    runtime.Step(60);
    ASSERT_TRUE(card);
    // The card fills the screen around its middle: 1136 × 640 design units.
    const engine::Vector3 middle = card->GetObject().Position();
    for (const char* path : {"Ref_Rarity", "Ref_Name", "Ref_Serif", "Ref_NewIcon"}) {
        SCOPED_TRACE(path);
        const engine::Object* node = card->GetObject().Find(path);
        ASSERT_NE(node, nullptr);
        // Corner 0 is the lower left and corner 2 the upper right, so these two bound the whole
        // rectangle. Half the design screen is 568 by 320, measured from the card's middle.
        const auto corners = node->GetComponent<engine::RectTransform>()->WorldCorners();
        EXPECT_GE(corners[0].x, middle.x - 568);
        EXPECT_GE(corners[0].y, middle.y - 320);
        EXPECT_LE(corners[2].x, middle.x + 568);
        EXPECT_LE(corners[2].y, middle.y + 320);
    }
}

TEST_F(GachaDirectorTest, ACardNotNewHidesTheNewMarkInTheFirstFrame) {
    // Both cards show the same equipment and differ only in the reward's flag, so a difference in
    // the mark can come from nothing else.
    const engine::Ref<GachaDirector> fresh(GachaDirector::Create(*CardReward(PresentType::Equipment, 30002, true), true));
    const engine::Ref<GachaDirector> held(GachaDirector::Create(*CardReward(PresentType::Equipment, 30002, false), true));
    ASSERT_TRUE(fresh && held);
    // The flag is already set when Create returns, but the mark itself is only checked after the
    // first frame.
    EXPECT_FALSE(held->IsNew);
    runtime.Step();
    EXPECT_TRUE(Shown(*fresh, "Ref_NewIcon"));
    EXPECT_FALSE(Shown(*held, "Ref_NewIcon"));
}

// Characters 10001 and 10005 drop with the normal sound, 10009 and 10013 with the legend sound.
// The start sound belongs to the creation of the card, the drop sound to PlaySe.
TEST_F(GachaDirectorTest, DropsSoundByRarity) {
    Listen();
    const struct {
        int32_t id;
        const char* se;
    } table[] = {{10001, GachaDirector::NormalDropSe}, {10005, GachaDirector::NormalDropSe},
                 {10009, GachaDirector::LegendDropSe}, {10013, GachaDirector::LegendDropSe}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.id);
        const engine::Ref<GachaDirector> card(
            GachaDirector::Create(PresentType::Character, RewardReceiveResult::Nothing, row.id, true));
        ASSERT_TRUE(card);
        EXPECT_TRUE(SoundManager::Instance()->IsPlayingSe(GachaDirector::DropStartSe));
        card->PlaySe();
        EXPECT_TRUE(SoundManager::Instance()->IsPlayingSe(row.se));
        // The comparison is between pointers and works because the table holds the very constants
        // of GachaDirector.
        const char* other = row.se == GachaDirector::NormalDropSe ? GachaDirector::LegendDropSe : GachaDirector::NormalDropSe;
        EXPECT_FALSE(SoundManager::Instance()->IsPlayingSe(other));
        // The card is removed and ten frames pass so that its sounds end before the next row.
        // Otherwise the normal sound of 10005 could still play when 10009 expects it to be silent.
        runtime.runtime.Destroy(card->GetObject());
        for (int i = 0; i < 10; ++i) runtime.Step();
    }
}

// The quest map reaches the card through GetCharacterReveal and not through a gacha factory, so
// the hook must be registered by then. The backdrop node still exists and is merely made fully
// transparent, with alpha 0.
TEST_F(GachaDirectorTest, TheCharacterRevealOfTheQuestMapIsTheCardWithoutBackdrop) {
    const auto reward = CardReward(PresentType::Character, 10003, true);
    const engine::Ref<engine::Object> reveal(GetCharacterReveal().Create(*reward, Parent()));
    ASSERT_TRUE(reveal) << "registered with the gacha's views";
    EXPECT_EQ(reveal->Parent(), &Parent());
    const auto* card = reveal->GetComponent<GachaDirector>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPresentType(), PresentType::Character);
    EXPECT_EQ(reveal->Find("Ref_Bg/Ref_Image")->GetComponent<engine::Image>()->GetColor().a, 0);
}

}  // namespace
