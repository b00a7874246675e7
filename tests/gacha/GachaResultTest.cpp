// The results of a draw over the gacha scene after a login against the development server: where the
// thumbnails go, the buttons by tutorial and draw limits, the retry's icon and confirmation, and the
// close with its music, its sounds and the scene's input given back.
#include "gacha/GachaResult.h"

#include "GachaSceneFixture.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Asset.h"
#include "engine/Text.h"
#include "gacha/GachaConfirm.h"
#include "net/WireTypes.h"
#include "shell/TestSoundService.h"
#include "shop/ShopViews.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fields are text, as on the wire. The reward is never new, so these tests see plain thumbnails'
// data.
std::shared_ptr<TemporaryReward> ResultItem(const char* id) {
    net::wire::Reward reward;
    reward.reward_type = "1";
    reward.reward_id = id;
    reward.reward_num = "1";
    reward.is_new = "False";
    return std::make_shared<TemporaryReward>(reward);
}

// Makes a separate reward object for each place, all with the same id; the tests here depend on
// how many there are, not on which.
std::vector<std::shared_ptr<TemporaryReward>> ResultItems(int count) {
    std::vector<std::shared_ptr<TemporaryReward>> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back(ResultItem("1"));
    return rewards;
}

// OpenOn leads from login to an open popup and fills result, which the other helpers read.
// Anything that must shape the popup, such as the tutorial flag or the before hook, is set ahead
// of that call.
class GachaResultTest : public gacha_test::GachaSceneFixture {
protected:
    void SetUp() override {
        GachaSceneFixture::SetUp();
        // A skip or a failed assertion in the base only leaves the base's own function, so it has
        // to be asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterShopViews(runtime.runtime.Registry());
    }
    void TearDown() override {
        // The sound service was built on the runtime, so it goes before the base takes its part
        // down.
        sounds.reset();
        GachaSceneFixture::TearDown();
    }
    /// Nothing after this talks to the server: the sound service's scratch settings may stand in.
    void Listen() {
        sounds = std::make_unique<shell_testing::TestSoundService>(
            runtime, std::vector<shell_testing::TestSoundService::Cue>{{"se_cmn_popup_close", 0.2}});
        // Starts a track other than the scene's "bgm004", so that a test can tell whether closing
        // changed the music or left it alone.
        SoundManager::Instance()->PlayBgm("bgm098", 0, 0);
    }
    /// The sample's gacha of that id.
    static std::shared_ptr<const TemporaryGacha> SampleGacha(int32_t id) {
        // Skips empty rows and gives null for an unknown id, which OpenOn turns into a failure
        // naming that id.
        for (const auto& row : *TemporaryData::GachaList())
            if (row && row->id() == id) return row;
        return nullptr;
    }
    /// The scene, blocked as a draw leaves it, and the results of count rewards of the gacha.
    void OpenOn(int32_t gachaId, int count) {
        // An assertion that fails in here ends only this helper, which is why callers wrap OpenOn
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
        // Blocking the input and holding the paging by hand gives the closing test two states to
        // see undone.
        Gacha::Instance()->SetRaycast(true);
        Gacha::Instance()->IsDetailAnim = false;
        // Runs once the scene has been reached, so that what it writes over the server's data is
        // in place when the popup opens just below.
        if (before) before();
        const auto gacha = SampleGacha(gachaId);
        ASSERT_TRUE(gacha) << gachaId;
        result = GachaResult::Open(ResultItems(count), gacha);
        ASSERT_TRUE(result);
        // Waits until the popup takes input, so a press that follows does not fall into its
        // appearing.
        ASSERT_TRUE(StepFrames([&] { return result && result->GetInputListener(); })) << Describe();
    }
    bool Shown(const char* name) const {
        // A missing node and an inactive one both count as not shown. Only the node's own flag is
        // read, not its parents'.
        const engine::Object* node = result->GetObject().FindDescendant(name);
        return node && node->ActiveSelf();
    }
    void Press(const char* name) {
        engine::Object* node = result->GetObject().FindDescendant(name);
        ASSERT_NE(node, nullptr) << name;
        // Raises the click event itself, with no pointer involved, so neither the blocked scene
        // nor a button's visibility stands in the way.
        node->GetComponent<engine::Button>()->OnClick().Raise();
    }
    static bool Blocked() { return Node(Gacha::RaycastName)->ActiveSelf(); }

    std::unique_ptr<shell_testing::TestSoundService> sounds;
    std::function<void()> before;
    // Turns false when the popup is destroyed, which the closing test waits for.
    engine::Ref<GachaResult> result;
};

struct AreaCase {
    const char* what;
    int count;
    const char* area;
};

class GachaResultAreas : public GachaResultTest, public testing::WithParamInterface<AreaCase> {};

// One reward goes to the single area, two or more to the common one. The area not named by the row
// must stay empty, so a thumbnail put in both would be noticed.
TEST_P(GachaResultAreas, HoldTheThumbnails) {
    const AreaCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, row.count));
    const engine::Object* area = result->GetObject().FindDescendant(row.area);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->ChildCount(), static_cast<size_t>(row.count));
    for (size_t i = 0; i < area->ChildCount(); ++i) EXPECT_TRUE(area->Child(i).GetComponent<Thum205x115>());
    // Compared as a string because two const char pointers would be compared by address, not by
    // text.
    const char* other = std::string(row.area) == GachaResult::AreaName ? GachaResult::SingleAreaName : GachaResult::AreaName;
    EXPECT_EQ(result->GetObject().FindDescendant(other)->ChildCount(), 0u);
    EXPECT_EQ(result->GetObject().Name(), GachaResult::ObjectName);
    EXPECT_EQ(result->GetObject().Parent(), Find("SceneManager"));
}

INSTANTIATE_TEST_SUITE_P(Table, GachaResultAreas,
                         testing::Values(AreaCase{"OneRewardGoesUnderTheSingleArea", 1, GachaResult::SingleAreaName},
                                         AreaCase{"TwoRewardsGoUnderTheArea", 2, GachaResult::AreaName},
                                         AreaCase{"TenRewardsGoUnderTheArea", 10, GachaResult::AreaName}),
                         [](const testing::TestParamInfo<AreaCase>& info) { return info.param.what; });

// Every row's blue close is the opposite of its retry, and its red close goes with the retry: two
// buttons while another draw is possible, one when it is not. A group limit of 0 differs from -1:
// it is written to the group and means no limit, so 9 draws still leave the retry.
struct ButtonsCase {
    const char* what;
    bool tutorialEnd;
    int32_t gachaId;
    int32_t dailyDraws;  // the gacha's history record; -1: none
    int32_t groupLimit;  // -1: the group as the server gave it
    int32_t groupDraws;  // -1: no group history record
    bool retry;
    bool blue;
    bool red;
};

class GachaResultButtons : public GachaResultTest, public testing::WithParamInterface<ButtonsCase> {};

TEST_P(GachaResultButtons, FollowTheTutorialAndTheLimits) {
    const ButtonsCase& row = GetParam();
    // Set ahead of OpenOn, since the login and the popup both come after it.
    tutorial.tutorialEnd = row.tutorialEnd;
    // Captures the row by reference, which holds because OpenOn calls the hook while this test
    // body is still running.
    before = [&] {
        const auto gacha = SampleGacha(row.gachaId);
        std::vector<TemporaryGachaHistory> histories;
        if (row.dailyDraws >= 0) histories.push_back({1, row.gachaId, 20261230, row.dailyDraws});
        // Set even when the list is empty, so that -1 really means no record and not whatever the
        // server sent.
        TemporaryData::SetGachaHistoryList(std::move(histories));
        if (row.groupLimit >= 0) {
            TemporaryGachaGroup group;
            group.id = gacha->gacha_group_id();
            group.draw_limit = row.groupLimit;
            // Replaces the whole list with this one group. With -1 the server's groups stay.
            TemporaryData::SetGachaGroupList({group});
        }
        std::vector<TemporaryGachaGroupHistory> groupHistories;
        if (row.groupDraws >= 0) groupHistories.push_back({1, gacha->gacha_group_id(), row.groupDraws});
        TemporaryData::SetGachaGroupHistoryList(std::move(groupHistories));
    };
    ASSERT_NO_FATAL_FAILURE(OpenOn(row.gachaId, 10));
    // A limit counts as used when the draws reach or pass it: of 3 group draws, 2 leave the retry,
    // while 3 and 5 take it away. Gacha 3 with its daily limit of 1 loses it at 1 and at 2, and a
    // missing record counts as no draws.
    EXPECT_EQ(Shown(GachaResult::RetryName), row.retry);
    EXPECT_EQ(Shown(GachaResult::BlueCloseName), row.blue);
    EXPECT_EQ(Shown(GachaResult::RedCloseName), row.red);
}

// Gacha 2 has no daily limit, gacha 3 a daily limit of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaResultButtons,
    testing::Values(ButtonsCase{"TheTutorialShowsOnlyTheBlueClose", false, 2, -1, -1, -1, false, true, false},
                    ButtonsCase{"NoLimitKeepsTheRetry", true, 2, 7, 0, 9, true, false, true},
                    ButtonsCase{"ADailyLimitWithoutHistoryKeepsTheRetry", true, 3, -1, -1, -1, true, false, true},
                    ButtonsCase{"AUsedDailyLimitHidesTheRetry", true, 3, 1, -1, -1, false, true, false},
                    ButtonsCase{"ADailyHistoryPastItsLimitHidesTheRetry", true, 3, 2, -1, -1, false, true, false},
                    ButtonsCase{"AUsedGroupLimitHidesTheRetry", true, 2, -1, 3, 3, false, true, false},
                    ButtonsCase{"AGroupLimitWithDrawsLeftKeepsTheRetry", true, 2, -1, 3, 2, true, false, true},
                    ButtonsCase{"AGroupLimitWithoutHistoryKeepsTheRetry", true, 2, -1, 3, -1, true, false, true},
                    ButtonsCase{"AGroupHistoryPastItsLimitHidesTheRetry", true, 2, -1, 3, 5, false, true, false}),
    [](const testing::TestParamInfo<ButtonsCase>& info) { return info.param.what; });

// Price and icon are given as the popup should show them, the price as text and the icon as the
// sprite's name.
struct IconCase {
    const char* what;
    int32_t gachaId;
    const char* price;
    const char* icon;
};

class GachaResultIcons : public GachaResultTest, public testing::WithParamInterface<IconCase> {};

TEST_P(GachaResultIcons, NameThePriceAndWhatPaysIt) {
    const IconCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenOn(row.gachaId, 1));
    const auto* price = result->GetObject().FindDescendant(GachaResult::PriceName)->GetComponent<engine::Text>();
    EXPECT_EQ(price->GetText(), row.price);
    const auto* icon = result->GetObject().FindDescendant(GachaResult::UseItemName)->GetComponent<engine::Image>();
    ASSERT_NE(icon->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetSprite()->Name(), row.icon);
}

// The gem gacha has no item of its own to show and borrows the icon of item 1; the item gacha
// shows item 4, of which it takes one.
INSTANTIATE_TEST_SUITE_P(Table, GachaResultIcons,
                         testing::Values(IconCase{"AGemGachaShowsItemOne", 2, "500", "icon_item00001"},
                                         IconCase{"AnItemGachaShowsItsItem", 3, "1", "icon_item00004"}),
                         [](const testing::TestParamInfo<IconCase>& info) { return info.param.what; });

TEST_F(GachaResultTest, TheFrameAndEveryButtonLieWithinTheScreen) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, 10));
    const auto* screen = result->GetObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(screen, nullptr);
    // Corner 0 holds the smallest x and y and corner 2 the largest, so two corners are enough to
    // compare upright rectangles.
    const auto bounds = screen->WorldCorners();
    // Visibility is not asked, so a button hidden in this state has to fit as well.
    for (const char* name : {"Frame", GachaResult::BlueCloseName, GachaResult::RedCloseName, GachaResult::RetryName}) {
        SCOPED_TRACE(name);
        const engine::Object* node = result->GetObject().FindDescendant(name);
        ASSERT_NE(node, nullptr);
        const auto corners = node->GetComponent<engine::RectTransform>()->WorldCorners();
        EXPECT_GE(corners[0].x, bounds[0].x);
        EXPECT_GE(corners[0].y, bounds[0].y);
        EXPECT_LE(corners[2].x, bounds[2].x);
        EXPECT_LE(corners[2].y, bounds[2].y);
    }
}

TEST_F(GachaResultTest, TheRetryOpensTheConfirmationOverTheResults) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, 10));
    ASSERT_NO_FATAL_FAILURE(Press(GachaResult::RetryName));
    // Gives the confirmation a frame to come up before it is looked for.
    runtime.Step();
    const auto* confirm = runtime.runtime.FindObjectOfType<GachaConfirm>();
    ASSERT_NE(confirm, nullptr);
    // The confirmation must be for the very gacha whose results lie beneath, so that a retry draws
    // from the same one.
    EXPECT_EQ(confirm->GachaData(), result->GachaData);
    EXPECT_TRUE(result) << "the results stay beneath";
    EXPECT_FALSE(result->IsRunningDisappearEnumeartor());
}

// Checks the order of the closing: music and sound change with the press, while input and paging
// return only when the popup is gone.
TEST_F(GachaResultTest, ClosingReturnsTheMusicAndThenTheScenesInput) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, 10));
    Listen();
    // Pressed first, while the popup is still open, to show that neither the popup nor the scene
    // reacts to it.
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    EXPECT_FALSE(result->IsRunningDisappearEnumeartor()) << "the back key does nothing";
    EXPECT_TRUE(InScene(SceneList::Scene::Gacha));
    ASSERT_NO_FATAL_FAILURE(Press(GachaResult::RedCloseName));
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm004");
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingSe("se_cmn_popup_close"));
    // The press has already been handled here, so input given back too early would be caught.
    EXPECT_TRUE(Blocked()) << "until the results are gone";
    ASSERT_TRUE(StepFrames([&] { return !result; })) << Describe();
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

// In the tutorial the same press takes another way: the popup does not start its own disappearing,
// the track from Listen plays on, no closing sound is heard, and a scene switch begins.
TEST_F(GachaResultTest, ClosingInTheTutorialGoesHomeWithoutTheSceneMusic) {
    tutorial.tutorialEnd = false;
    ASSERT_NO_FATAL_FAILURE(OpenOn(2, 10));
    Listen();
    ASSERT_NO_FATAL_FAILURE(Press(GachaResult::BlueCloseName));
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm098");
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingSe("se_cmn_popup_close"));
    EXPECT_FALSE(result->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(manager->Switching()) << "on the way home";
}

}  // namespace
