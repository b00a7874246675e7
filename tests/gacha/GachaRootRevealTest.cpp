// The draw presentation's reveals and its results popup after a login against the development server:
// which rewards get a card, the skip button over them, and one results popup whatever ends the draw.
#include "gacha/GachaRoot.h"

#include "GachaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaResult.h"
#include "engine/AsyncLoad.h"
#include "net/ResponseData.h"
#include "state/session/TemporaryReward.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using net::wire::PresentType;

// The enum goes onto the wire as its number in text form, the way a server row would hold it.
std::shared_ptr<TemporaryReward> RevealReward(PresentType type, int32_t id, bool isNew) {
    net::wire::Reward reward;
    reward.reward_type = std::to_string(static_cast<int32_t>(type));
    reward.reward_id = std::to_string(id);
    reward.reward_num = "1";
    reward.is_new = isNew ? "True" : "False";
    return std::make_shared<TemporaryReward>(reward);
}

class GachaRootRevealTest : public gacha_test::GachaSceneFixture {
protected:
    // The scene is reached and the presentation's bundle loaded before any test body runs, as
    // Present instantiates its template from that bundle.
    void SetUp() override {
        GachaSceneFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(GachaRoot::BundlePath));
    }
    /// The presentation of the rewards under "SceneManager", run to its first reveal or its end.
    GachaRoot& Present(std::vector<std::shared_ptr<TemporaryReward>> rewards) {
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath, Find("SceneManager"));
        EXPECT_NE(made, nullptr);
        GachaRoot& root = *made->GetComponent<GachaRoot>();
        // Filled before the first step, so the root finds the whole queue when it starts to run.
        root.RewardQueue.assign(rewards.begin(), rewards.end());
        root.End = [this] { ++ends; };
        // Stops at the first card, or when the root is gone because no reward gets one. In that
        // second case the returned reference no longer refers to a living object, so it is for
        // draws that have a card.
        EXPECT_TRUE(StepFrames([&] { return !GachaRoot::Instance() || GachaRoot::Instance()->CurrentAnim(); }));
        return root;
    }
    static GachaDirector* Card() {
        // Null when the root is gone as well as between two cards, so a null alone does not say
        // that the draw has ended.
        GachaRoot* root = GachaRoot::Instance();
        engine::Object* card = root ? root->CurrentAnim() : nullptr;
        return card ? card->GetComponent<GachaDirector>() : nullptr;
    }
    /// Taps the card on to its white-out's end and steps until another card or none is on screen.
    void TapThrough() {
        // A Ref, because the taps end in the card's destruction and the reference then turns false
        // where a plain pointer would dangle.
        const engine::Ref<GachaDirector> card = Card();
        ASSERT_TRUE(card);
        ASSERT_TRUE(StepFrames([&] {
            if (card) card->Tap();
            // The old card being gone is not enough: a frame may pass with the root alive and no
            // card yet. Returning there would end the loop of the order test too early, so it also
            // waits for the next card or the root's end.
            return !card && (!GachaRoot::Instance() || Card());
        })) << Describe();
    }
    // Counts popups instead of looking for one, so that a second popup is noticed.
    int Results() const {
        const engine::Object* manager = Find("SceneManager");
        return manager ? static_cast<int>(manager->GetComponentsInChildren<GachaResult>().size()) : 0;
    }

    int ends = 0;
};

TEST_F(GachaRootRevealTest, RevealsStonesCharactersAndEquipmentInOrderAndListsEveryRewardInTheResults) {
    // Five rewards, of which the item and the material get no card. Only the character is new.
    GachaRoot& root = Present({RevealReward(PresentType::Item, 1, false), RevealReward(PresentType::ElementStone, 20001, false),
                               RevealReward(PresentType::Material, 1, false), RevealReward(PresentType::Character, 10009, true),
                               RevealReward(PresentType::Equipment, 30005, false)});
    const engine::Object* skip = root.SkipObject();
    ASSERT_NE(skip, nullptr);
    std::vector<PresentType> revealed;
    std::vector<bool> skipShown;
    while (GachaDirector* card = Card()) {
        revealed.push_back(card->GetPresentType());
        // Read before the taps, since the last of them may end the draw and take the skip button
        // along.
        skipShown.push_back(skip->ActiveSelf());
        EXPECT_EQ(card->GetObject().Parent(), Find("SceneManager")) << "beside the root";
        ASSERT_NO_FATAL_FAILURE(TapThrough());
    }
    EXPECT_EQ(revealed, (std::vector<PresentType>{PresentType::ElementStone, PresentType::Character, PresentType::Equipment}));
    // The character in the middle is the new one, hence shown, hidden, shown.
    EXPECT_EQ(skipShown, (std::vector<bool>{true, false, true})) << "hidden over a new reward";
    runtime.Step();
    EXPECT_EQ(GachaRoot::Instance(), nullptr);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(Results(), 1);
    const GachaResult* result = Find("SceneManager")->GetComponentInChildren<GachaResult>();
    // Three cards but five entries: the results take the full list, not just what was revealed.
    EXPECT_EQ(result->RewardList.size(), 5u) << "rewards without a card are listed too";
}

TEST_F(GachaRootRevealTest, EveryRevealsStandingPictureIsDecodedBeforeTheFirstCardAppears) {
    const std::vector<std::shared_ptr<TemporaryReward>> rewards{
        RevealReward(PresentType::Character, 10009, true), RevealReward(PresentType::ElementStone, 20003, false),
        RevealReward(PresentType::Equipment, 30005, false), RevealReward(PresentType::Character, 10009, false)};
    // Instantiated here and not through Present, because each frame has to be followed by a wait
    // for the loads.
    engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath, Find("SceneManager"));
    ASSERT_NE(made, nullptr);
    made->GetComponent<GachaRoot>()->RewardQueue.assign(rewards.begin(), rewards.end());
    // Each frame's worker loads end within it, so that the opening's length alone sets what is ready.
    for (int frame = 0; frame < 600 && !Card(); ++frame) {
        // At most 600 frames, ending at the first card, so the pictures below are checked as they
        // stand when it appears.
        runtime.Step();
        engine::AsyncLoads::WaitForAll();
    }
    ASSERT_NE(Card(), nullptr);
    // Four rewards give three bundles, since the character comes twice. The equipment's bundle is
    // named by a resource id, so it is asked for and not built from 30005.
    const std::vector<std::string> bundles{
        "Download/Character/Pack_c10009", "Download/ElementStone/Pack_el20003",
        "Download/Equipment/Pack_" + GachaDirector::ResourceIdFromReward(PresentType::Equipment, 30005)};
    for (const std::string& bundle : bundles)
        for (const char* picture : {"/Image/standing.png", "/Image/standing_alpha.png"})
            EXPECT_TRUE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(bundle + picture))) << bundle + picture;
}

TEST_F(GachaRootRevealTest, ASkipDuringARevealOpensOneResultsPopup) {
    for (const PresentType type : {PresentType::Character, PresentType::ElementStone, PresentType::Equipment}) {
        SCOPED_TRACE(static_cast<int>(type));
        const int32_t id = type == PresentType::Character ? 10009 : type == PresentType::ElementStone ? 20001 : 30005;
        // Two equal rewards, so that one is still waiting when the first card is skipped.
        GachaRoot& root = Present({RevealReward(type, id, false), RevealReward(type, id, false)});
        ASSERT_NE(Card(), nullptr);
        // Taken before the skip, so that the card's destruction can be seen afterwards.
        const engine::Ref<engine::Object> card = root.CurrentAnim();
        root.SetSkip();
        // A few frames give a late end action the time to open a second popup, if it were going
        // to.
        runtime.Step(3);
        EXPECT_FALSE(card);
        EXPECT_EQ(GachaRoot::Instance(), nullptr);
        EXPECT_EQ(Results(), 1) << "the destroyed card's end action opens no second popup";
        // Clears the popup away so that the next type starts its count from zero.
        for (GachaResult* shown : Find("SceneManager")->GetComponentsInChildren<GachaResult>()) runtime.runtime.DestroyImmediate(shown->GetObject());
    }
    // One end for each of the three types, so no skip ended its draw twice.
    EXPECT_EQ(ends, 3);
}

}  // namespace
