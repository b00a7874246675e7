// The quest entry form over the route map: its party list, recommended party, support friend, start
// condition, scenario skip, difficulty taps and closing, opened from the route map's battle icon.

#include "QuestEntryFormFixture.h"
#include "content/MasterQuestCondition.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/SupportFriendChoice.h"
#include "ui/Thum205x205.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the quest entry form through the real map flow and checks what it shows and stores. A test
// passes its rows as a callback to OpenMap, taps the battle icon with TapBattleIcon, then reads
// the nodes of the form and the TemporaryData, SaveData and PlayerCaches stores. The rows have to
// be added inside that callback, because OpenMap resets MasterData and SaveData just before
// running it. The helpers here supply the usual two-quest group, taps that let frames pass, and
// null-tolerant checks of which nodes are active.
class QuestEntryFormTest : public quest_testing::QuestEntryFormFixture {
protected:
    /// Group 11 with Normal (111, 5 AP) and Hard (112, the cost given).
    void TwoDifficulties(int32_t hardAp = 8) {
        // Both quests take AddQuest's default recommended row, level 20 and Fire, which is what
        // makes Water the advantage attribute in the friend tests.
        AddQuest(111, Difficulty::Normal);
        // The cost is compared with the fixture's action-point maximum of 30, so the default 8 can
        // be paid and a value such as 31 cannot.
        AddQuest(112, Difficulty::Hard, hardAp);
        AddParties();
    }
    // An unset reference counts as inactive, so EXPECT_FALSE(Active(...)) also passes when the
    // node was never assigned. Only the EXPECT_TRUE checks prove that the node exists.
    static bool Active(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    template <typename T>
    static bool Active(const engine::Ref<T>& component) {
        return component && component->GetObject().ActiveSelf();
    }
    // The asserts in here end only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The frames stepped after the tap give the form time to react; a
    // longer change needs a higher count, such as the 30 used for closing.
    void Tap(const engine::Ref<engine::Button>& button, int frames = 10) {
        ASSERT_TRUE(button);
        ASSERT_NO_FATAL_FAILURE(TapMiddleOf(button->GetObject()));
        test.Step(frames);
    }
    // Reads the shared quest data and not the form, so a match shows that the form's choice was
    // really stored there.
    std::shared_ptr<SaveFriendDetail> ChosenFriend() const { return TemporaryData::QuestData().SelectedFriendDetail(); }
    /// The character card under the friend's position.
    const Thum205x205* FriendCard() const {
        // Exactly one child is required: a position with no card, or with an old card left beside
        // the new one, gives null. A non-null result therefore also shows that the card was
        // replaced and not added to.
        const engine::Object* position = form->NodeGroup().FriendCharacterThumPosition.Get();
        return position && position->ChildCount() == 1 ? position->Child(0).GetComponent<Thum205x205>() : nullptr;
    }
};

TEST_F(QuestEntryFormTest, EightLoopedItemsAndTheCurrentAttributeSelectsItsFirstItem) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }, PartyAttribute::Wind));
    // If the map or form fails to open, its pointer stays null, so the test has to stop here
    // before it dereferences form.
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    std::vector<PartyAttribute> order;
    // Walks the items until GetListItem gives nothing, so the comparison below checks the number
    // of items as well as their order.
    for (int index = 0; form->GetListItem(index); ++index) order.push_back(form->GetListItem(index)->PartyAttribute());
    EXPECT_EQ(order, (std::vector<PartyAttribute>{PartyAttribute::Wind, PartyAttribute::Free_1, PartyAttribute::Free_2,
                                                  PartyAttribute::Fire, PartyAttribute::Water, PartyAttribute::Earth,
                                                  PartyAttribute::Wind, PartyAttribute::Free_1}));
    ASSERT_NE(form->SelectedPartyListItem(), nullptr);
    EXPECT_EQ(form->SelectedPartyListItem()->PartyAttribute(), PartyAttribute::Wind);
    // Wind stands at indexes 0 and 6 of the looped list. The check above accepts either one, while
    // this call has to land on index 0.
    form->SetPartyEditAttributeParty(PartyAttribute::Wind);
    EXPECT_EQ(form->SelectedPartyListItem(), form->GetListItem(0)) << "the first Wind item";
    // Index 4 is the Water item, whose party number is 4. The two values agree only by
    // coincidence: index 3 is Fire, with party number 3.
    EXPECT_EQ(form->GetListItem(4)->Parties().size(), 4u);
    EXPECT_EQ(form->GetListItem(4)->Parties()[0]->party_number, 4);
    EXPECT_EQ(TemporaryData::QuestData().SelectedParties().size(), 4u);
}

TEST_F(QuestEntryFormTest, ACurrentAttributeNamingNoItemSelectsTheFirstFree1Item) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }, PartyAttribute::Invalid));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // Free_1 is at indexes 1 and 7; the fallback takes the earlier one.
    EXPECT_EQ(form->SelectedPartyListItem(), form->GetListItem(1));
}

TEST_F(QuestEntryFormTest, TheRecommendedPartyChosenAndReleasedReturnsToThePartyBefore) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }, PartyAttribute::Fire));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // Fire appears once in the loop, at index 3, so the same pointer can be expected again after
    // the release.
    ASSERT_EQ(form->SelectedPartyListItem(), form->GetListItem(3));
    ASSERT_NE(form->RecommendPartyItem(), nullptr);
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();

    ASSERT_NO_FATAL_FAILURE(Tap(nodes.RecommendPartyButton));
    EXPECT_TRUE(form->IsRecommendPartySelected());
    // Choosing the recommended party leaves the current attribute at Fire, although the
    // recommended item itself reports Free_1. That kept value fits the return to the Fire item on
    // release.
    EXPECT_EQ(form->CurrentAttribute(), PartyAttribute::Fire);
    EXPECT_FALSE(Active(nodes.PartyScrollView));
    EXPECT_FALSE(Active(nodes.RecommendPartyButton));
    EXPECT_TRUE(Active(nodes.RecommendPartyPosition));
    EXPECT_TRUE(Active(nodes.RecommendPartyReleaseButton));
    EXPECT_EQ(form->RecommendPartyItem()->PartyAttribute(), PartyAttribute::Free_1);

    ASSERT_NO_FATAL_FAILURE(Tap(nodes.RecommendPartyReleaseButton));
    EXPECT_EQ(form->SelectedPartyListItem(), form->GetListItem(3));
    EXPECT_TRUE(Active(nodes.PartyScrollView));
    EXPECT_FALSE(Active(nodes.RecommendPartyPosition));
    EXPECT_FALSE(Active(nodes.RecommendPartyReleaseButton));
}

// One row of inputs and expected results: startable covers both the button and its animation, and
// the two text flags say which reason is shown.
struct EntryFormStartConditionCase {
    const char* name;
    int32_t hardAp;
    int32_t maxMembers;
    bool startable;
    bool apText;
    bool limitText;
};

class EntryFormStartCondition : public QuestEntryFormTest,
                                public testing::WithParamInterface<EntryFormStartConditionCase> {};

TEST_P(EntryFormStartCondition, TheStartButtonAndTheReason) {
    const EntryFormStartConditionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMap(
        [&] {
            TwoDifficulties(c.hardAp);
            // Storing Hard as the group's last difficulty makes the form open on quest 112, so the
            // cost being judged is hardAp and not Normal's 5.
            PlayerCaches::SetInt(QuestEntryForm::SelectedDifficultyKey(GroupId), static_cast<int32_t>(Difficulty::Hard));
            quest_rows::Condition(ConditionGroupId, MasterQuestCondition::TYPE_CHARA_COUNT, c.maxMembers);
        },
        PartyAttribute::Fire, ConditionGroupId));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();
    EXPECT_EQ(nodes.StartButton->Interactable(), c.startable);
    EXPECT_EQ(Active(nodes.StartButtonAnimation), c.startable);
    EXPECT_EQ(Active(nodes.CannotChallengeInfo.LackOfApText), c.apText);
    EXPECT_EQ(Active(nodes.CannotChallengeInfo.QuestLimitText), c.limitText);
}

// With a maximum of 30, a cost of 8 passes and 31 fails; with four members, a limit of 4 passes
// and 3 fails. In the last case both checks fail, and only the action-point text is expected, so
// that reason takes precedence over the member limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryFormStartCondition,
    testing::Values(EntryFormStartConditionCase{"Startable", 8, 4, true, false, false},
                    EntryFormStartConditionCase{"TooManyMembers", 8, 3, false, false, true},
                    EntryFormStartConditionCase{"CostAboveMaximum", 31, 4, false, true, false},
                    EntryFormStartConditionCase{"CostAboveMaximumWithTooManyMembers", 31, 3, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestEntryFormTest, TheAutomaticFriendIsTheAdvantageAttributesParty) {
    std::shared_ptr<SaveFriendDetail> first;
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        TwoDifficulties();
        // The result is kept outside the callback because the helper can only be created after
        // OpenMap has reset the stores. Being added first makes it the expected automatic choice.
        first = AddHelper("Mira");
        AddHelper("Oskar");
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // The group's enemy is Fire (its first quest's recommended attribute), beaten by Water.
    EXPECT_EQ(ChosenFriend(), first);
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendPartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(form->NodeGroup().FriendUserName->GetText(), "Mira");
    ASSERT_NE(FriendCard(), nullptr);
    EXPECT_EQ(FriendCard()->ReferencedParty(), first->GetParty(PartyAttribute::Water));
    EXPECT_TRUE(form->NodeGroup().FriendSelectButton->Interactable());
}

TEST_F(QuestEntryFormTest, AnEpisodeThatForbidsFriendsGetsNoneAndADeadFriendButton) {
    ASSERT_NO_FATAL_FAILURE(OpenMap(
        [&] {
            TwoDifficulties();
            // A usable candidate is present on purpose, so the missing friend is due to the
            // condition and not to an empty list.
            AddHelper("Mira");
            quest_rows::Condition(ConditionGroupId, MasterQuestCondition::TYPE_FRIEND,
                                  MasterQuestCondition::VALUE_FRINED_UNREQUIRED);
        },
        PartyAttribute::Free_1, ConditionGroupId));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    EXPECT_EQ(ChosenFriend(), nullptr);
    EXPECT_FALSE(form->NodeGroup().FriendSelectButton->Interactable());
    // The position still holds a card, but one that refers to no party; a null FriendCard would
    // mean something else.
    ASSERT_NE(FriendCard(), nullptr);
    EXPECT_EQ(FriendCard()->ReferencedParty(), nullptr) << "the empty support card";
}

TEST_F(QuestEntryFormTest, TheDefaultFriendChoiceCyclesThroughTheSupportCandidates) {
    std::vector<std::shared_ptr<SaveFriendDetail>> helpers;
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        TwoDifficulties();
        for (const char* name : {"Mira", "Oskar", "Ines"}) helpers.push_back(AddHelper(name));
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    ASSERT_EQ(ChosenFriend(), helpers[0]);
    // Starting from index 0, three taps go to 1, then 2, then wrap round to 0. The card has to
    // follow each time with that helper's Water party.
    for (const size_t next : {1u, 2u, 0u}) {
        ASSERT_NO_FATAL_FAILURE(Tap(form->NodeGroup().FriendSelectButton));
        EXPECT_EQ(ChosenFriend(), helpers[next]);
        EXPECT_EQ(FriendCard()->ReferencedParty(), helpers[next]->GetParty(PartyAttribute::Water));
    }
}

TEST_F(QuestEntryFormTest, DefaultChoiceWithoutCandidatesHandsNothing) {
    // The helper list is a static store, so it is emptied here to keep the result independent of
    // what it held. No map is opened, as the choice is called directly.
    SaveData::HelperUserList().clear();
    int calls = 0;
    SupportFriendChoice().Open(nullptr, PartyAttribute::Fire, [&](const auto&, PartyAttribute) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// The attribute is what SetFriend is asked for, and searchId belongs to the second helper, the one
// being refused.
struct EntryFormRefusedFriendCase {
    const char* name;
    PartyAttribute attribute;
    const char* searchId;
};

class EntryFormRefusedFriend : public QuestEntryFormTest,
                               public testing::WithParamInterface<EntryFormRefusedFriendCase> {};

TEST_P(EntryFormRefusedFriend, ChangesNothing) {
    const EntryFormRefusedFriendCase& c = GetParam();
    std::shared_ptr<SaveFriendDetail> first;
    std::shared_ptr<SaveFriendDetail> other;
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        TwoDifficulties();
        first = AddHelper("Mira");
        // Only the second helper gets the case's search id. The first keeps the valid "123" and
        // stays the automatic choice that must survive the refusal.
        other = AddHelper("Oskar", c.searchId);
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const Thum205x205* before = FriendCard();
    EXPECT_FALSE(form->SetFriend(other, c.attribute));
    EXPECT_EQ(ChosenFriend(), first);
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendPartyAttribute(), PartyAttribute::Water);
    EXPECT_EQ(form->NodeGroup().FriendUserName->GetText(), "Mira");
    // Comparing pointers shows that the refused call did not even rebuild the card, which equal
    // contents alone would not reveal.
    EXPECT_EQ(FriendCard(), before);
}

// Helpers own parties 3 to 6 only, so Free_1 finds none even with a valid id. The other two cases
// ask for Water, which exists, leaving the search id as the sole cause of refusal.
INSTANTIATE_TEST_SUITE_P(Cases, EntryFormRefusedFriend,
                         testing::Values(EntryFormRefusedFriendCase{"NoPartyOfTheAttribute", PartyAttribute::Free_1, "123"},
                                         EntryFormRefusedFriendCase{"SearchIdNotDigits", PartyAttribute::Water, "12a"},
                                         EntryFormRefusedFriendCase{"EmptySearchId", PartyAttribute::Water, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestEntryFormTest, TheRecommendedPartyIsBuiltOnceAndAnotherDifficultyRebuildsItsCards) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    QuestEntryFormPartyListItem* recommended = form->RecommendPartyItem();
    ASSERT_NE(recommended, nullptr);
    EXPECT_EQ(recommended->MemberCharacterThums().size(), 4u) << "its cards are built";
    // The cards already exist while their position is still hidden, so the item is built before
    // the player chooses the recommended party.
    EXPECT_FALSE(form->NodeGroup().RecommendPartyPosition->ActiveSelf());

    QuestEntryFormDifficultyButton* hard = form->DifficultyButtons()[0].Get();
    ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*hard->NodeGroup().ButtonArea.Get()));
    test.Step(30);
    EXPECT_EQ(form->SelectedDifficultyButton(), hard);
    // The same item has to survive the change of difficulty, and the single child below shows that
    // no second one was placed beside it.
    EXPECT_EQ(form->RecommendPartyItem(), recommended);
    EXPECT_EQ(form->NodeGroup().RecommendPartyPosition->ChildCount(), 1u);
}

TEST_F(QuestEntryFormTest, ADifficultyTapWhileTheCursorMovesIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] {
        TwoDifficulties();
        AddQuest(114, Difficulty::Extreme);
    }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const auto& buttons = form->DifficultyButtons();
    // The handler is called directly because a tap would step frames and let the cursor finish
    // moving before the next click.
    form->OnDifficultyButtonClick(*buttons[1].Get());
    ASSERT_EQ(form->SelectedDifficultyButton(), buttons[1].Get());
    // CheckTween is false while the cursor moves and true once it has settled, which is when
    // clicks are accepted again.
    EXPECT_FALSE(form->CheckTween());
    form->OnDifficultyButtonClick(*buttons[0].Get());
    EXPECT_EQ(form->SelectedDifficultyButton(), buttons[1].Get()) << "the frame still moves";
    test.Step(10);
    EXPECT_TRUE(form->CheckTween());
    form->OnDifficultyButtonClick(*buttons[0].Get());
    EXPECT_EQ(form->SelectedDifficultyButton(), buttons[0].Get());
}

TEST_F(QuestEntryFormTest, TheSkipToggleOfAClearedGroupWritesItsKey) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }));
    // Clearing comes after OpenMap, whose reset would wipe it, and before the tap that opens the
    // form, so the form finds the group cleared when it appears.
    quest_rows::ClearGroup(GroupId);
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();
    ASSERT_TRUE(Active(nodes.ScenarioSkipButton));
    EXPECT_TRUE(Active(nodes.ScenarioSkipText));
    EXPECT_FALSE(Active(nodes.ScenarioSkipCheckMark));
    ASSERT_NO_FATAL_FAILURE(Tap(nodes.ScenarioSkipButton));
    EXPECT_TRUE(Active(nodes.ScenarioSkipCheckMark));
    // The key is written out in full, group id 11 included, so a change to the saved key's format
    // fails here. Switching the toggle off stores 0.
    EXPECT_EQ(PlayerCaches::GetInt("scenario_skip(quest_group_id:11)"), 1);
    ASSERT_NO_FATAL_FAILURE(Tap(nodes.ScenarioSkipButton));
    EXPECT_EQ(PlayerCaches::GetInt("scenario_skip(quest_group_id:11)"), 0);
}

TEST_F(QuestEntryFormTest, AnUnclearedGroupHidesTheSkip) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // The setup matches the previous test except for the ClearGroup call, so the cleared state
    // alone decides whether the skip is shown.
    EXPECT_FALSE(Active(form->NodeGroup().ScenarioSkipButton));
    EXPECT_FALSE(Active(form->NodeGroup().ScenarioSkipText));
}

class EntryFormClosing : public QuestEntryFormTest, public testing::WithParamInterface<bool> {};

TEST_P(EntryFormClosing, BringsTheRouteMapsBackButtonBack) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoDifficulties(); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // This pointer and the next one are read again after the form is gone, which works because
    // both objects belong to the route map and not to the form.
    engine::Object* back = EpisodeQuest::Instance()->BackButton.Get();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->ActiveSelf());
    engine::Object* nullification = map->GetObject().FindDescendant("ButtonNullfication");
    ASSERT_NE(nullification, nullptr);
    EXPECT_TRUE(nullification->ActiveSelf());
    // The two blockers are checked differently: the nullification object stays and is switched on
    // and off, while the touch board can no longer be found once the form closes.
    EXPECT_NE(map->GetObject().FindDescendant("TouchBlockBoard"), nullptr);

    if (GetParam()) {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step(30);
    } else {
        ASSERT_NO_FATAL_FAILURE(Tap(form->NodeGroup().CloseButton, 30));
    }
    EXPECT_EQ(QuestEntryForm::Instance(test.runtime), nullptr);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_FALSE(nullification->ActiveSelf());
    EXPECT_EQ(map->GetObject().FindDescendant("TouchBlockBoard"), nullptr);
}

// True closes the form with the Escape key and false with its close button; both have to leave the
// map in the same state.
INSTANTIATE_TEST_SUITE_P(Ways, EntryFormClosing, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
