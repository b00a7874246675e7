// The simple receive result popup: the reward's thumbnail under its position, the form's message naming
// the reward, a message without the placeholder kept as it stands, and OK and the back key, which closes
// it only while it is topmost.

#include "roster/exchange/ReceiveResultSimple.h"

#include "DetailPopupFixture.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "net/RewardRecords.h"
#include "shell/CommonPopup.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using roster_testing::DetailPopupTest;

// The wire record holds its fields as strings, so the numbers go through std::to_string. The id
// and is_new are fixed because no expectation here depends on them.
net::wire::Reward ReceiveResultSimpleRow(int32_t type, int32_t rewardId, int32_t number) {
    net::wire::Reward row;
    row.id = "1";
    row.reward_type = std::to_string(type);
    row.reward_id = std::to_string(rewardId);
    row.reward_num = std::to_string(number);
    row.is_new = "False";
    return row;
}

class ReceiveResultSimpleTest : public DetailPopupTest {
protected:
    // A missing Exchange entry gives the marker "<no message>", so the comparison in the test
    // fails with readable text and no end iterator is dereferenced.
    static std::string MessageOf(const ReceiveResultSimple& popup) {
        const auto message = popup.NodeGroup().ResultMessages.find(ReceiveResultSimpleForm::Exchange);
        return message == popup.NodeGroup().ResultMessages.end() ? "<no message>" : roster_testing::TextOf(message->second);
    }
};

// Each row gives the reward's type and id and the whole text expected, so a placeholder left in
// the message fails as clearly as a wrong name.
struct ReceiveResultSimpleCase {
    const char* what;
    int32_t type;
    int32_t rewardId;
    const char* message;
};

class ReceiveResultSimpleNames : public ReceiveResultSimpleTest,
                                 public testing::WithParamInterface<ReceiveResultSimpleCase> {};

TEST_P(ReceiveResultSimpleNames, NamesTheRewardInTheFormsMessageUnderItsThumbnail) {
    const ReceiveResultSimpleCase& row = GetParam();
    const TemporaryReward reward(ReceiveResultSimpleRow(row.type, row.rewardId, 1));
    ReceiveResultSimple& popup = Shown(ReceiveResultSimple::Create(reward, ReceiveResultSimpleForm::Exchange));
    // A fatal assertion inside a helper leaves only that helper. The test body has to check for
    // failures itself and stop before it uses the popup.
    if (HasFailure()) return;
    EXPECT_EQ(MessageOf(popup), row.message);
    const auto message = popup.NodeGroup().ResultMessages.at(ReceiveResultSimpleForm::Exchange);
    EXPECT_TRUE(roster_testing::Active(message));
    const engine::Object* position = popup.NodeGroup().ThumPosition.Get();
    // This is fatal because the next line dereferences the position. The size check below is fatal
    // for a like reason: front() needs an element, and exactly one also rules out a duplicate
    // thumbnail.
    ASSERT_NE(position, nullptr);
    const auto thumbnails = position->GetComponentsInChildren<Thum205x115>(true);
    ASSERT_EQ(thumbnails.size(), 1u);
    EXPECT_TRUE(thumbnails.front()->HasStartedAppear());
}

// The first four rows take one reward of each type from 1 to 4. The last uses id 99999, which has
// no master row: the name becomes empty, and the message keeps just its tail, "と交換しました。". The
// lambda turns what into the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiveResultSimpleNames,
    testing::Values(ReceiveResultSimpleCase{"AnItem", 1, 3, "グリントと交換しました。"},
                    ReceiveResultSimpleCase{"AMaterial", 2, 2, "魔石と交換しました。"},
                    ReceiveResultSimpleCase{"AnEquipment", 3, roster_testing::Sword, "見習いの剣と交換しました。"},
                    ReceiveResultSimpleCase{"ACharacter", 4, roster_testing::Swordsman, "アルメと交換しました。"},
                    ReceiveResultSimpleCase{"AnIdTheMasterLacks", 1, 99999, "と交換しました。"}),
    [](const testing::TestParamInfo<ReceiveResultSimpleCase>& info) { return info.param.what; });

struct ReceiveResultSimpleTemplateCase {
    const char* what;
    const char* templateText;
    const char* shown;
};

class ReceiveResultSimpleTemplates : public ReceiveResultSimpleTest,
                                     public testing::WithParamInterface<ReceiveResultSimpleTemplateCase> {};

// Calls ShowMessages directly on a small tree built by hand, with no popup and no reward. The
// template text can thus be chosen freely, and the name to fill in is passed as a plain string.
TEST_P(ReceiveResultSimpleTemplates, FillsEveryPlaceholderAndKeepsATextWithoutOne) {
    const ReceiveResultSimpleTemplateCase& row = GetParam();
    engine::Object& root = test.Create("ReceiveResultSimpleTemplate");
    engine::Object& message = root.CreateChild("Ref_Item").CreateChild("Ref_ExchangeItem_Text");
    message.AddComponent<engine::Text>().SetText(row.templateText);
    // Starts hidden, so that the active check at the end proves ShowMessages turned the message
    // on.
    message.SetActive(false);
    const ReceiveResultSimple_NodeGroup nodes(root);
    ReceiveResultSimple::ShowMessages(nodes, ReceiveResultSimpleForm::Exchange, "見習いの剣");
    EXPECT_EQ(message.GetComponent<engine::Text>()->GetText(), row.shown);
    EXPECT_TRUE(message.ActiveSelf()) << "the form's message is shown";
}

// The row with two placeholders would fail if the replacing stopped after the first. The empty
// text stays empty, yet its object must still be activated.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiveResultSimpleTemplates,
    testing::Values(ReceiveResultSimpleTemplateCase{"OnePlaceholder", "<item_name>を入手", "見習いの剣を入手"},
                    ReceiveResultSimpleTemplateCase{"TwoPlaceholders", "<item_name>/<item_name>", "見習いの剣/見習いの剣"},
                    ReceiveResultSimpleTemplateCase{"NoPlaceholder", "交換しました", "交換しました"},
                    ReceiveResultSimpleTemplateCase{"AnEmptyText", "", ""}),
    [](const testing::TestParamInfo<ReceiveResultSimpleTemplateCase>& info) { return info.param.what; });

// Covered matters for the back key: the one row that sets it also sets byBackKey, and it is the
// one row expected to stay open.
struct ReceiveResultSimpleCloseCase {
    const char* what;
    bool byBackKey;
    bool covered;  // another popup lies over it
    bool closes;
};

class ReceiveResultSimpleClose : public ReceiveResultSimpleTest,
                                 public testing::WithParamInterface<ReceiveResultSimpleCloseCase> {};

TEST_P(ReceiveResultSimpleClose, OkClosesItAndTheBackKeyOnlyWhileItIsTopmost) {
    const ReceiveResultSimpleCloseCase& row = GetParam();
    const TemporaryReward reward(ReceiveResultSimpleRow(1, 3, 100));
    ReceiveResultSimple& popup = Shown(ReceiveResultSimple::Create(reward, ReceiveResultSimpleForm::Exchange));
    if (HasFailure()) return;
    // Counts the calls instead of setting a flag, so a callback that ran twice for one closing
    // would fail as well.
    int afterDisappear = 0;
    popup.AddAfterDisappearAction([&afterDisappear](ViewBase&) { ++afterDisappear; });
    // The closing is followed through this handle, taken while the popup is still open. The plain
    // reference is not used again after the click.
    const engine::Ref<ReceiveResultSimple> live = &popup;
    if (row.covered) {
        CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
        // Gives the second popup thirty frames on top before the key is pressed, so the press does
        // not come in the same frame as its opening.
        for (int frame = 0; frame < 30; ++frame) test.Step();
    }
    if (row.byBackKey) {
        PressBack();
    } else {
        // Ends the test if the click itself fails, so a button that could not be clicked is not
        // reported as a popup that would not close.
        ASSERT_NO_FATAL_FAILURE(Click(popup.NodeGroup().OkButton));
    }
    const bool gone = StepUntilGone(live);
    EXPECT_EQ(gone, row.closes);
    // A popup that stays open must not have run its callback either, so the expected count is 0 in
    // the covered case.
    EXPECT_EQ(afterDisappear, row.closes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ReceiveResultSimpleClose,
                         testing::Values(ReceiveResultSimpleCloseCase{"Ok", false, false, true},
                                         ReceiveResultSimpleCloseCase{"TheBackKeyWhileTopmost", true, false, true},
                                         ReceiveResultSimpleCloseCase{"TheBackKeyUnderAnotherPopup", true, true, false}),
                         [](const testing::TestParamInfo<ReceiveResultSimpleCloseCase>& info) { return info.param.what; });

}  // namespace
