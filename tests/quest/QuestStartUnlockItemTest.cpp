// The start of a quest that takes unlock items, from the entry form over the route map: too few held
// stop it before anything is sent, enough ask first.
#include "QuestEntryFormFixture.h"

#include "content/MasterItem.h"
#include "content/MasterQuestEvent.h"
#include "net/request/NetworkIndicator.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "shell/CommonPopup.h"
#include "state/SaveItem.h"

namespace {

class QuestStartUnlockItemTest : public quest_testing::QuestEntryFormFixture {
protected:
    /// One event quest of the group taking three keys, of which the user holds held.
    void KeyQuest(int32_t held) {
        MasterData::itemList().insert_or_assign(101, std::make_shared<MasterItem>(101, "古びた鍵", ItemType::Key, ""));
        MasterData::quest().push_back(std::make_shared<MasterQuestEvent>(1101, GroupId, Difficulty::Normal, 5, 0, 0, 0, 0, 0,
                                                                         101, 3, 0));
        AddParties();
        auto keys = std::make_shared<SaveItem>();
        keys->ItemId = 101;
        keys->Number = held;
        SaveData::ItemList().push_back(keys);
    }
};

TEST_F(QuestStartUnlockItemTest, TooFewKeysShowTheUnlockErrorAndSendNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { KeyQuest(2); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    form->OnQuestStartButtonClick();
    test.Step(10);
    EXPECT_FALSE(NetworkIndicator::AnyShown());
    EXPECT_EQ(test.runtime.FindObjectOfType<UnlockItemConfirm>(), nullptr);
    CommonPopup* error = test.runtime.FindObjectOfType<CommonPopup>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->SmallNode(), CommonPopupSmallNode::QuestUnlockError);
    EXPECT_EQ(QuestEntryForm::Instance(test.runtime), form) << "the form stays";
}

TEST_F(QuestStartUnlockItemTest, EnoughKeysAskFirstAndCancelSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { KeyQuest(3); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    form->OnQuestStartButtonClick();
    test.Step(10);
    UnlockItemConfirm* confirm = test.runtime.FindObjectOfType<UnlockItemConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(NetworkIndicator::AnyShown()) << "nothing before the answer";
    EXPECT_FALSE(confirm->OkButtonClickEvent().Empty()) << "the start waits on its OK";
    confirm->OnCancelButtonClick();
    test.Step(20);
    EXPECT_FALSE(NetworkIndicator::AnyShown());
    EXPECT_EQ(QuestEntryForm::Instance(test.runtime), form);
}

}  // namespace
