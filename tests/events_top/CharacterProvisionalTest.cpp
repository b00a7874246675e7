// The join popup: the reward character's picture, voice actor, entry text and conditions as its row
// says, no popup without a row, and the OK's "event/setJoin" whose answer joins the character once.

#include "events/top/CharacterProvisional.h"

#include "EventCharactersFixture.h"
#include "engine/Text.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using event_characters_test::EventCharactersFixture;
using nlohmann::json;

// Drives the join popup from reward rows put into the master data by hand, up to the request its
// OK sends. Each test adds its rows with AddRewardRow before the popup is made, because Create
// looks for the period's row and gives null without one. ShowPopup makes it and steps until it
// takes input, which a click needs. The results are read from the popup's nodes, the request
// bodies and the owned characters in SaveData.
struct CharacterProvisionalTest : EventCharactersFixture {
    void SetUp() override {
        EventCharactersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Emptied so that only the rows a test adds can decide what the popup shows.
        MasterData::rewardCharacter().clear();
    }
    // Ids run from 1 in the order of adding, as the current size plus one. That order matters,
    // since the first row of a period is the one used.
    static void AddRewardRow(int32_t period, int32_t points, std::string description) {
        MasterData::rewardCharacter().push_back(std::make_shared<const MasterRewardCharacter>(
            static_cast<int32_t>(MasterData::rewardCharacter().size()) + 1, period, JoiningChara, points, 0,
            std::move(description)));
    }
    static std::string TextOf(const engine::Ref<engine::Object>& node) {
        const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    CharacterProvisional* ShowPopup() {
        CharacterProvisional* popup = CharacterProvisional::Create(JoinPeriod);
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        popup->Appear();
        const engine::Ref<CharacterProvisional> held(popup);
        // Waits through a reference, so a popup that closes early fails the wait instead of being
        // read after its end.
        EXPECT_TRUE(StepUntil([&] { return held && held->GetInputListener(); }, 20));
        return popup;
    }
    // Counts by chara_id and not by the owned id, so the same character held twice under different
    // ids counts as 2.
    int JoinedCount() const {
        int count = 0;
        for (const auto& character : SaveData::CharacterList()) count += character->chara_id == JoiningChara ? 1 : 0;
        return count;
    }
};

// A null text means that the node has to be hidden; its content is then not compared.
struct JoinTextCase {
    const char* name;
    int32_t points;
    const char* description;
    const char* pointText;    ///< nullptr: hidden
    const char* episodeText;  ///< nullptr: hidden
};

class CharacterProvisionalTexts : public CharacterProvisionalTest,
                                  public testing::WithParamInterface<JoinTextCase> {};

TEST_P(CharacterProvisionalTexts, FollowTheRewardRow) {
    const JoinTextCase& c = GetParam();
    AddRewardRow(JoinPeriod, c.points, c.description);
    // A second row for the same period, with other points and text. If it were used instead of the
    // first, the comparisons below would fail.
    AddRewardRow(JoinPeriod, 99, "a later row of the period");
    // Made without Appear: the texts and the picture are in place as soon as Create returns.
    CharacterProvisional* popup = CharacterProvisional::Create(JoinPeriod);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->EventId(), JoinPeriod);
    EXPECT_EQ(popup->CharacterId(), JoiningChara);
    const CharacterProvisional_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_EQ(TextOf(nodes.CharacterVoiceText), "ＣＶ：声優10007");
    EXPECT_EQ(TextOf(nodes.EntryText), "イベント期間中、キャラ10007がパーティに加わります。");
    EXPECT_EQ(Shown(nodes.EntryPointText), c.pointText != nullptr);
    if (c.pointText) {
        EXPECT_EQ(TextOf(nodes.EntryPointText), c.pointText);
    }
    EXPECT_EQ(Shown(nodes.EntryEpisodeText), c.episodeText != nullptr);
    if (c.episodeText) {
        EXPECT_EQ(TextOf(nodes.EntryEpisodeText), c.episodeText);
    }
    ASSERT_TRUE(nodes.Thum205x500Position);
    EXPECT_EQ(nodes.Thum205x500Position->ChildCount(), 1u) << "the character's picture";
}

// With 1000 points the text names 1000; with 0 points that line is hidden and the episode line
// stays. An empty description hides the episode line instead, so each line depends on its own
// field alone.
INSTANTIATE_TEST_SUITE_P(
    CharacterProvisional, CharacterProvisionalTexts,
    testing::Values(JoinTextCase{"PointsAndAnEpisode", 1000, "祭りの夜に加入", "・イベントポイント1000で正式加入", "・祭りの夜に加入"},
                    JoinTextCase{"NoPointsHidesThePointText", 0, "祭りの夜に加入", nullptr, "・祭りの夜に加入"},
                    JoinTextCase{"NoDescriptionHidesTheEpisodeText", 250, "", "・イベントポイント250で正式加入", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterProvisionalTest, APeriodWithoutARewardRowGetsNoPopup) {
    // A row does exist, but for the next period, so the search has to go by period and not just
    // find a table that is not empty.
    AddRewardRow(JoinPeriod + 1, 1000, "");
    EXPECT_EQ(CharacterProvisional::Create(JoinPeriod), nullptr);
    // Nothing half built may be left in the scene either.
    EXPECT_EQ(runtime.runtime.FindObjectOfType<CharacterProvisional>(), nullptr);
}

TEST_F(CharacterProvisionalTest, TheOkJoinsTheCharacterUntilThePeriodsEndAndCloses) {
    AddRewardRow(JoinPeriod, 1000, "");
    const std::size_t ownedBefore = SaveData::CharacterList().size();
    CharacterProvisional* popup = ShowPopup();
    ASSERT_TRUE(popup);
    const engine::Ref<CharacterProvisional> held(popup);
    ASSERT_NO_FATAL_FAILURE(Click(popup->NodeGroup().OkButton));
    // The popup is destroyed only after the answer has been taken in, so the owned characters can
    // be checked right after this wait.
    ASSERT_TRUE(StepUntil([&] { return !held; }, 20));
    const auto joins = Bodies("event/setJoin");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins.front(), (json{{"QuestEventPeriodId", JoinPeriod}}));
    // The answer adds to the owned characters and does not replace them.
    EXPECT_EQ(SaveData::CharacterList().size(), ownedBefore + 1) << "the owned characters stay";
    ASSERT_EQ(JoinedCount(), 1);
    for (const auto& character : SaveData::CharacterList())
        if (character->chara_id == JoiningChara) {
            // The expected value includes the quotation marks around the date, as the field holds
            // them.
            EXPECT_EQ(character->expire_time, std::string("\"") + PeriodEnd + "\"");
        }
}

TEST_F(CharacterProvisionalTest, AnAnswerWithACharacterThatCannotBeBuiltJoinsNoneAndKeepsThePopupUnderTheError) {
    AddRewardRow(JoinPeriod, 1000, "");
    const auto ownedBefore = SaveData::CharacterList();
    CharacterProvisional* popup = ShowPopup();
    ASSERT_TRUE(popup);
    const engine::Ref<CharacterProvisional> held(popup);
    // The first character can be built and the second cannot, as its chara_id is unknown. This
    // shows that the answer is taken as a whole or not at all.
    StubAnswer("event/setJoin", R"({"UserCharacterList":[{"id":"9001","chara_id":"10007","level":"1"},)"
                                R"({"id":"9002","chara_id":"99999","level":"1"}]})");
    ASSERT_NO_FATAL_FAILURE(Click(popup->NodeGroup().OkButton));
    // The popup stays open here, so its closing cannot end the wait. The network indicator going
    // away marks the end of the request, and the extra frames let a wrong close or join show up.
    ASSERT_TRUE(StepUntil([] { return !NetworkIndicator::AnyShown(); }, 20));
    runtime.Step(3);
    EXPECT_TRUE(held) << "not closed as a success";
    EXPECT_FALSE(popup->Sending()) << "its OK takes another try";
    EXPECT_EQ(SaveData::CharacterList(), ownedBefore) << "the readable character is not taken alone";
    const CommonPopup* error = runtime.runtime.FindObjectOfType<CommonPopup>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->SmallNode(), CommonPopupSmallNode::CommunicationError);
}

TEST_F(CharacterProvisionalTest, ASecondJoinKeepsOneCharacter) {
    AddRewardRow(JoinPeriod, 1000, "");
    // The second round joins a character that is already owned.
    for (int round = 0; round < 2; ++round) {
        CharacterProvisional* popup = ShowPopup();
        ASSERT_TRUE(popup);
        const engine::Ref<CharacterProvisional> held(popup);
        ASSERT_NO_FATAL_FAILURE(Click(popup->NodeGroup().OkButton));
        // A tap while the request runs sends nothing more.
        popup->OnOkButton();
        ASSERT_TRUE(StepUntil([&] { return !held; }, 20));
    }
    // Four presses of OK, two in each round, lead to two requests. The second answer updates the
    // owned character, so the count stays at 1.
    EXPECT_EQ(Bodies("event/setJoin").size(), 2u);
    EXPECT_EQ(JoinedCount(), 1);
}

}  // namespace
