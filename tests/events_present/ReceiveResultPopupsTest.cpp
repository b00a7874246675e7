// The receive result popups: the count placeholders, the expired count and the alerts, one thumbnail a
// reward, and OK with its sound and the back key without one, which answers only while the popup is
// topmost.

#include "events/present/ReceiveResultPopups.h"

#include "RewardRows.h"
#include "ViewTestSupport.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "state/SaveData.h"
#include "state/session/TemporaryReward.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds the two receive result popups from made-up rewards, without a server, and checks their
// texts, thumbnails and ways of closing. The fixture registers the views and puts one master item
// in place, and all the rewards refer to that item through this id. Tests of content read the node
// group straight after Create; tests of closing call Appear, step past the opening section, press
// OK or the back key, and step again until the disappear action has set a flag.
constexpr int32_t ResultItemId = 5;

struct ReceiveResultPopupsTest : shell_testing::ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // registrations below would still run.
        if (IsSkipped()) return;
        MasterData::Reset();
        SaveData::Reset();
        // Has to follow MasterData::Reset, which would otherwise drop the item, and precede any
        // popup whose rewards name it.
        MasterData::itemList().insert_or_assign(ResultItemId,
                                                std::make_shared<MasterItem>(ResultItemId, "Key", ItemType::Key, ""));
        RegisterUiViews(test.runtime.Registry());
        RegisterEventsPresentViews(test.runtime.Registry());
    }
    void TearDown() override {
        // The base goes first, so the save and master data are still in place while it takes the
        // views down.
        ViewTest::TearDown();
        SaveData::Reset();
        MasterData::Reset();
    }
    // The rewards are all alike on purpose: three of the same item must still give three
    // thumbnails, so merging equal rewards would fail the child count. A count of 0 gives an empty
    // list.
    std::vector<std::shared_ptr<TemporaryReward>> Rewards(int count) {
        std::vector<std::shared_ptr<TemporaryReward>> rewards;
        for (int i = 0; i < count; ++i)
            rewards.push_back(std::make_shared<TemporaryReward>(reward_rows::Reward("1", ResultItemId, 1)));
        return rewards;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // A missing node counts as hidden. ActiveSelf is the node's own flag, whatever the state of
    // its parents.
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    // The key press is input for the next frame, so a step is needed before the popup can react to
    // it.
    void PressBack() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    testing_support::PointerScript pointer{test};
};

// The fields stand in the order of the arguments to PresentReceiveResult::Create: the number of
// rewards, the expired count, then the flags for the returned and the deleted alert.
struct PresentResultCase {
    int rewards;
    int32_t expired;
    bool returned;
    bool cut;
};

struct PresentReceiveResultShows : ReceiveResultPopupsTest, testing::WithParamInterface<PresentResultCase> {};

TEST_P(PresentReceiveResultShows, TheCountsAndOnlyTheAlertsAsked) {
    const PresentResultCase& c = GetParam();
    PresentReceiveResult* popup = PresentReceiveResult::Create(Rewards(c.rewards), c.expired, c.returned, c.cut);
    ASSERT_TRUE(popup);
    const ReceiveResultNodeGroup& nodes = popup->NodeGroup();
    // Two checks belong together: the placeholder must be gone and the number must be there. With
    // 0 rewards the text still has to show "0".
    EXPECT_EQ(TextOf(nodes.ReceivedItemCountText).find("<received_item_count>"), std::string::npos);
    EXPECT_NE(TextOf(nodes.ReceivedItemCountText).find(std::to_string(c.rewards)), std::string::npos);
    ASSERT_TRUE(nodes.ExpiredItemCountText);
    // The expired line is hidden at 0 and shown from 1 upward, so its number is checked only when
    // there is one to show.
    EXPECT_EQ(nodes.ExpiredItemCountText->GetObject().ActiveSelf(), c.expired > 0);
    if (c.expired > 0) {
        EXPECT_NE(TextOf(nodes.ExpiredItemCountText).find(std::to_string(c.expired)), std::string::npos);
    }
    EXPECT_EQ(Shown(nodes.NotReceivedItemText), c.returned);
    EXPECT_EQ(Shown(nodes.DeletedItemText), c.cut);
    ASSERT_TRUE(nodes.ThumGroup);
    EXPECT_EQ(nodes.ThumGroup->Children().size(), static_cast<std::size_t>(c.rewards));
}

// The four rows cover every pairing of the two alert flags. The rows with just one flag set would
// fail if the two alerts were swapped.
INSTANTIATE_TEST_SUITE_P(Cases, PresentReceiveResultShows,
                         testing::Values(PresentResultCase{0, 0, false, false}, PresentResultCase{3, 2, true, false},
                                         PresentResultCase{1, 0, false, true}, PresentResultCase{2, 1, true, true}));

TEST_F(ReceiveResultPopupsTest, TheChallengeResultShowsTheRewardsAndClosesOnOk) {
    ReceiveResultMulti* popup = ReceiveResultMulti::Create(Rewards(2));
    ASSERT_TRUE(popup);
    EXPECT_NE(TextOf(popup->NodeGroup().ReceivedItemCountText).find('2'), std::string::npos);
    EXPECT_EQ(popup->NodeGroup().ThumGroup->Children().size(), 2u);
    popup->Appear();
    // Steps through the whole opening section with a few frames to spare, so the button is pressed
    // on a popup that has finished appearing.
    test.Step(SectionFrames + 3);
    bool gone = false;
    popup->AddAfterDisappearAction([&](ViewBase&) { gone = true; });
    ASSERT_TRUE(popup->NodeGroup().OkButton);
    // Raises the click event directly, so the test does not depend on where the button lies on the
    // screen.
    popup->NodeGroup().OkButton->OnClick().Raise();
    test.Step(SectionFrames + 3);
    EXPECT_TRUE(gone);
}

TEST_F(ReceiveResultPopupsTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    PresentReceiveResult* below = PresentReceiveResult::Create(Rewards(1), 0, false, false);
    ASSERT_TRUE(below);
    below->Appear();
    test.Step(SectionFrames + 3);
    ReceiveResultMulti* above = ReceiveResultMulti::Create(Rewards(1));
    ASSERT_TRUE(above);
    above->Appear();
    test.Step(SectionFrames + 3);
    bool belowGone = false, aboveGone = false;
    below->AddAfterDisappearAction([&](ViewBase&) { belowGone = true; });
    above->AddAfterDisappearAction([&](ViewBase&) { aboveGone = true; });
    PressBack();
    // The upper popup needs these frames to finish closing; until it has gone, the lower one is
    // not topmost and would not answer the second key press.
    test.Step(SectionFrames + 3);
    EXPECT_TRUE(aboveGone);
    EXPECT_FALSE(belowGone) << "another popup lay above it";
    PressBack();
    test.Step(SectionFrames + 3);
    EXPECT_TRUE(belowGone);
}

// The text in what becomes the test's name through the generator at the end, so it must be unique
// and made of letters, digits or underscores, as GoogleTest requires.
struct ReceiveResultSoundCase {
    const char* what;
    bool byBackKey;
    bool okSound;
};

struct ReceiveResultSound : ReceiveResultPopupsTest, testing::WithParamInterface<ReceiveResultSoundCase> {};

TEST_P(ReceiveResultSound, OkPlaysItsSoundAndTheBackKeyNone) {
    // The cue is looked for in the log, so a SoundManager has to exist before the popup is used.
    test.Create("SoundManager").AddComponent<SoundManager>();
    ReceiveResultMulti* popup = ReceiveResultMulti::Create(Rewards(1));
    ASSERT_TRUE(popup);
    popup->Appear();
    test.Step(SectionFrames + 3);
    bool gone = false;
    popup->AddAfterDisappearAction([&](ViewBase&) { gone = true; });
    std::string cues;
    // Set after the popup has appeared, so lines logged while it opens are not captured. The sink
    // writes into a local string and is removed before the closing frames, well before that string
    // goes out of scope.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { (cues += line) += '\n'; });
    if (GetParam().byBackKey) PressBack();
    else popup->NodeGroup().OkButton->OnClick().Raise();
    engine::SetLogSink({});
    test.Step(SectionFrames + 3);
    EXPECT_TRUE(gone);
    EXPECT_EQ(cues.find("cue name = se_cmn_ok") != std::string::npos, GetParam().okSound) << cues;
}

INSTANTIATE_TEST_SUITE_P(Controls, ReceiveResultSound,
                         testing::Values(ReceiveResultSoundCase{"OkButton", false, true},
                                         ReceiveResultSoundCase{"BackKey", true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
