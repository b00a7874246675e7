// The entry form's difficulty buttons and party list items, opened from the route map's battle icon.

#include "QuestEntryFormFixture.h"
#include "content/MasterItem.h"
#include "content/MasterQuestCondition.h"
#include "engine/Text.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "state/possession/SaveCharacter.h"
#include "ui/Thum205x205.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests share one path: the callback of OpenMap adds the rows, TapBattleIcon opens the entry form
// over the map, and form is read afterwards. What the form reads while opening must therefore be
// in place before the tap. The helpers read the built nodes, so the checks cover what is laid out
// and not just the master rows.
class QuestEntryFormWidgetsTest : public quest_testing::QuestEntryFormFixture {
protected:
    /// Group 11 with Normal (111), Hard (112) and Extreme (114).
    void ThreeDifficulties() {
        AddQuest(111, Difficulty::Normal);
        // The last two arguments come back on the button as the AP cost and the recommended level:
        // 8 and 35 give "AP 8" and "推奨Lv 35".
        AddQuest(112, Difficulty::Hard, 8, 35);
        // With a level of 0 the button keeps its level prefix but shows no number after it.
        AddQuest(114, Difficulty::Extreme, 12, 0);
        AddParties();
    }
    // Reads the group's children and not the form's own list, so the result is the layout order. A
    // child without the button component may not be in the group, since the component is used
    // without a check.
    static std::vector<Difficulty> ShownDifficulties(const engine::Ref<engine::Object>& group) {
        std::vector<Difficulty> shown;
        for (engine::Object* child : group->Children())
            shown.push_back(child->GetComponent<QuestEntryFormDifficultyButton>()->Quest()->difficulty());
        return shown;
    }
    // A missing node counts as inactive: EXPECT_TRUE fails on it, while EXPECT_FALSE accepts it.
    // Only the node's own flag is read, not the state of its parents.
    static bool Active(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    // The placeholder keeps a missing text apart from one that is present but empty.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "(none)"; }
    /// Which cards of the group carry the quest-limit mark, in child order.
    static std::vector<bool> Marks(const engine::Ref<engine::Object>& group) {
        // One entry for each card, so {false, true, false, true} means that the second and the
        // fourth are marked.
        std::vector<bool> marks;
        for (engine::Object* child : group->Children())
            marks.push_back(Active(child->GetComponent<Thum205x205>()->NodeGroup().QuestLimitNode));
        return marks;
    }
};

// A stored value of None means that nothing is written before the form opens. The selected value
// is checked twice, as the button chosen and as the number left in the cache.
struct EntryFormStoredDifficultyCase {
    const char* name;
    Difficulty stored;
    Difficulty selected;
};

class EntryFormStoredDifficulty : public QuestEntryFormWidgetsTest,
                                  public testing::WithParamInterface<EntryFormStoredDifficultyCase> {};

TEST_P(EntryFormStoredDifficulty, HardestFirstSelectingTheStoredOrElseTheEasiestAndStoringIt) {
    const EntryFormStoredDifficultyCase& c = GetParam();
    // The cache is written inside the callback so that the value is there before the form opens
    // and picks its button.
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        ThreeDifficulties();
        if (c.stored != Difficulty::None)
            PlayerCaches::SetInt(QuestEntryForm::SelectedDifficultyKey(GroupId), static_cast<int32_t>(c.stored));
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());

    // The rows were added easiest first, so this order can't come from the order of the rows.
    // Other tests rely on it when they take index 0 for the hardest quest.
    EXPECT_EQ(ShownDifficulties(form->NodeGroup().DifficultyButtonGroup),
              (std::vector<Difficulty>{Difficulty::Extreme, Difficulty::Hard, Difficulty::Normal}));
    ASSERT_NE(form->SelectedDifficultyButton(), nullptr);
    EXPECT_EQ(form->SelectedDifficultyButton()->Quest()->difficulty(), c.selected);
    // The key is spelled out here although the setup gets it from SelectedDifficultyKey: a changed
    // key format would fail this line, where a round trip through the same function would not
    // notice.
    EXPECT_EQ(PlayerCaches::GetInt("selected_difficulty(quest_group_id:11)"), static_cast<int32_t>(c.selected));
    // The button's position is relative to its group, so the group's own position is added to
    // bring it into the space in which the frame is placed.
    EXPECT_EQ(form->NodeGroup().SelectedDifficultyFrame->LocalPosition(),
              form->SelectedDifficultyButton()->GetObject().LocalPosition() +
                  form->NodeGroup().DifficultyButtonGroup->LocalPosition())
        << "the frame jumped onto the selected button";
}

// In "Lacking" the cache holds VeryHard, but the group has only Normal, Hard and Extreme. The form
// falls back to Normal and overwrites the stored value with it.
INSTANTIATE_TEST_SUITE_P(Cases, EntryFormStoredDifficulty,
                         testing::Values(EntryFormStoredDifficultyCase{"None", Difficulty::None, Difficulty::Normal},
                                         EntryFormStoredDifficultyCase{"Stored", Difficulty::Hard, Difficulty::Hard},
                                         EntryFormStoredDifficultyCase{"Lacking", Difficulty::VeryHard, Difficulty::Normal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestEntryFormWidgetsTest, AButtonShowsItsDifficultyLevelCostClearMarkAndLock) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { ThreeDifficulties(); }));
    // Set before the tap, because the buttons take their clear marks and locks from the state
    // found when the form opens. Clearing only Normal covers both sides of the rule: Hard opens,
    // Extreme stays locked.
    quest_rows::QuestNode(111)->cleared = true;
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const auto& buttons = form->DifficultyButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // Hardest first: index 0 is Extreme (114), 1 is Hard (112) and 2 is Normal (111).
    const QuestEntryFormDifficultyButton_NodeGroup& extreme = buttons[0]->NodeGroup();
    const QuestEntryFormDifficultyButton_NodeGroup& hard = buttons[1]->NodeGroup();
    const QuestEntryFormDifficultyButton_NodeGroup& normal = buttons[2]->NodeGroup();
    // The nodes are keyed by difficulty, and just the one matching the button's own quest may be
    // active.
    for (const auto& [difficulty, node] : hard.Bases) EXPECT_EQ(Active(node), difficulty == Difficulty::Hard);
    for (const auto& [difficulty, node] : hard.Labels) EXPECT_EQ(Active(node), difficulty == Difficulty::Hard);
    EXPECT_EQ(TextOf(hard.LvText), "推奨Lv 35");
    EXPECT_EQ(TextOf(hard.ApText), "AP 8");
    EXPECT_EQ(TextOf(extreme.LvText), "推奨Lv ") << "no recommended values: an empty level";
    EXPECT_TRUE(Active(normal.ClearLabel));
    EXPECT_FALSE(Active(hard.ClearLabel));
    EXPECT_FALSE(Active(normal.LockImage));
    EXPECT_FALSE(Active(hard.LockImage)) << "the cleared Normal opens Hard";
    EXPECT_TRUE(Active(extreme.LockImage)) << "Hard is not cleared";
    EXPECT_FALSE(Active(normal.UnlockItem.Root));
}

TEST_F(QuestEntryFormWidgetsTest, TheLockDoesNotStopSelection) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { ThreeDifficulties(); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // No quest is cleared here, so Extreme is locked; the next assertion confirms that before the
    // tap.
    QuestEntryFormDifficultyButton* extreme = form->DifficultyButtons()[0].Get();
    ASSERT_TRUE(Active(extreme->NodeGroup().LockImage));
    // This tap goes through a raycast, so it also fails if something outside the button area lies
    // over its middle.
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*extreme->NodeGroup().ButtonArea.Get()));
    test.Step(10);
    EXPECT_EQ(form->SelectedDifficultyButton(), extreme);
    EXPECT_EQ(PlayerCaches::GetInt("selected_difficulty(quest_group_id:11)"), static_cast<int32_t>(Difficulty::Extreme));
}

TEST_F(QuestEntryFormWidgetsTest, AnUnlockItemShowsOnlyItsIconAndTheRequiredCount) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        // The item row has to exist under the id the event quest names. Item 7 with a count of 2
        // leads to the icon "Ref_icon_i00007" and the text "×2".
        MasterData::itemList().insert_or_assign(7, std::make_shared<MasterItem>(7, "Key", ItemType::Key, ""));
        quest_rows::EventQuest(111, GroupId, 7, 2);
        AddParties();
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    ASSERT_EQ(form->DifficultyButtons().size(), 1u);
    const auto& unlock = form->DifficultyButtons()[0]->NodeGroup().UnlockItem;
    EXPECT_TRUE(Active(unlock.Root));
    // Collecting the names of all active icons, rather than testing one, also catches a second
    // icon left on.
    std::vector<std::string> shown;
    for (const auto& icon : unlock.UnlockItemIcons)
        if (Active(icon)) shown.push_back(icon->Name());
    EXPECT_EQ(shown, std::vector<std::string>{"Ref_icon_i00007"});
    EXPECT_EQ(TextOf(unlock.RequiredCountText), "×2");
    // The id is padded with zeros to five digits: 12 becomes 00012.
    EXPECT_EQ(QuestEntryFormDifficultyButton::UnlockItemIconName(12), "Ref_icon_i00012");
}

TEST_F(QuestEntryFormWidgetsTest, AtAMaximumOfThreeTheFourthCardIsMarkedAndABannedCharacterInAnySlotButNeverAnEmptySlot) {
    // Places count from 1, so this is the character on the second card of Free_1, index 1 in the
    // expected marks.
    const int32_t banned = MemberCharaId(PartyAttribute::Free_1, 2);
    ASSERT_NO_FATAL_FAILURE(OpenMap(
        [&] {
            ThreeDifficulties();
            quest_rows::Condition(ConditionGroupId, MasterQuestCondition::TYPE_CHARA_COUNT, 3);
            quest_rows::Condition(ConditionGroupId, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE, banned);
        },
        PartyAttribute::Free_1, ConditionGroupId));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    for (int index = 0; index < 8; ++index) {
        const QuestEntryFormPartyListItem* item = form->GetListItem(index);
        ASSERT_NE(item, nullptr);
        const PartyAttribute party = item->PartyAttribute();
        // Free_1 has the banned character second and exceeds the maximum of 3 with its fourth.
        // Free_2 has nobody in its fourth place, so nothing is marked. The other parties only
        // exceed the maximum. Choosing by the item's party keeps the test independent of the order
        // in which the list shows them.
        const std::vector<bool> expected = party == PartyAttribute::Free_1   ? std::vector<bool>{false, true, false, true}
                                           : party == PartyAttribute::Free_2 ? std::vector<bool>{false, false, false, false}
                                                                             : std::vector<bool>{false, false, false, true};
        EXPECT_EQ(Marks(item->NodeGroup().CharacterThumGroup), expected) << "item " << index;
        EXPECT_EQ(Marks(item->NodeGroup().ElementThumGroup), expected) << "item " << index;
    }
}

TEST_F(QuestEntryFormWidgetsTest, ASecondRebuildUpdatesTheSameFourCards) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { ThreeDifficulties(); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    QuestEntryFormPartyListItem* item = form->GetListItem(1);
    ASSERT_NE(item, nullptr);
    // A copy of the references, taken before the rebuild, so that the later comparison would
    // notice cards that were replaced instead of updated.
    const std::vector<engine::Ref<Thum205x205>> before = item->MemberCharacterThums();
    ASSERT_EQ(before.size(), 4u);
    // The first place gets the character of the second, a change the rebuilt card must show.
    SaveData::PartyList()[0]->user_character_id = SaveData::PartyList()[1]->user_character_id;
    item->RebuildMemberThums(111);
    EXPECT_EQ(item->MemberCharacterThums(), before);
    // The counts catch cards added to a group beside the ones the item keeps in its own list.
    EXPECT_EQ(item->NodeGroup().CharacterThumGroup->ChildCount(), 4u);
    EXPECT_EQ(item->NodeGroup().ElementThumGroup->ChildCount(), 4u);
    EXPECT_EQ(before[0]->ReferencedParty()->GetCharacter()->chara_id, MemberCharaId(PartyAttribute::Free_1, 2))
        << "the card shows the entry's new character";
    EXPECT_FALSE(item->NodeGroup().ElementThumGroup->ActiveSelf()) << "the item starts on character cards";
    item->SwichThum();
    EXPECT_FALSE(item->NodeGroup().CharacterThumGroup->ActiveSelf());
    EXPECT_TRUE(item->NodeGroup().ElementThumGroup->ActiveSelf());
}

}  // namespace
