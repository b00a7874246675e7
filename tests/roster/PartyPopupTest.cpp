// The party popup over the quest entry form, opened by the form's party button on the sample route
// map: its scroll views during and after the in-animation, the team the form selects once it has
// closed, and the real back key, which closes it only with nothing unsaved.
#include "roster/party/PartyPopup.h"

#include "QuestEntryFormFixture.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/routes/MiniChara.h"
#include "roster/RosterViews.h"
#include "roster/party/Party.h"
#include "shell/CommonPopup.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PartyPopupOverForm : public quest_testing::QuestEntryFormFixture {
protected:
    void SetUp() override {
        QuestEntryFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterUiViews(test.runtime.Registry());
        RegisterRosterViews(test.runtime.Registry());
    }
    void TearDown() override {
        UnregisterRosterSeams();
        QuestEntryFormFixture::TearDown();
    }

    /// The form over the map on the current team, its party button pressed: the popup made and appearing.
    void PressPartyButton(PartyAttribute current) {
        ASSERT_NO_FATAL_FAILURE(OpenMap([&] { AddParties(); }, current));
        ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
        ASSERT_TRUE(form->NodeGroup().PartyEditButton);
        form->NodeGroup().PartyEditButton->OnClick().Raise();
        engine::Object* holder = test.runtime.Find(std::string("SystemCanvas/PopupRoot/") + PartyPopup::ObjectName);
        ASSERT_NE(holder, nullptr);
        popup = holder->GetComponent<PartyPopup>();
        ASSERT_TRUE(popup);
        engine::Object* view = holder->Find(PartyPopup::PartyName);
        party = view ? view->GetComponent<Party>() : nullptr;
        ASSERT_TRUE(party);
    }
    bool ScrollsEnabled() const {
        const std::vector<engine::ScrollRect*> scrolls = popup->GetObject().GetComponentsInChildren<engine::ScrollRect>(true);
        bool enabled = !scrolls.empty();
        for (const engine::ScrollRect* scroll : scrolls) enabled &= scroll->Enabled();
        return enabled;
    }
    /// Steps until the popup has appeared and its view takes input.
    void LetAppear() {
        for (int frame = 0; frame < 240 && popup && popup->IsRunningAppearEnumeartor(); ++frame) test.Step();
        ASSERT_TRUE(popup);
        ASSERT_FALSE(popup->IsRunningAppearEnumeartor());
        test.Step(2);
        ASSERT_NE(party->GetInputListener(), nullptr);
    }
    /// Leaves through Back-to-quest and steps until the popup has gone.
    void BackToQuest() {
        ASSERT_TRUE(party->NodeGroup().QuestButton);
        party->NodeGroup().QuestButton->OnClick().Raise();
        test.Step(2);
        if (CommonPopup* confirm = OpenConfirm()) confirm->InvokeClickYesEvent();
        for (int frame = 0; frame < 240 && popup; ++frame) test.Step();
        ASSERT_FALSE(popup) << "the popup went";
        test.Step(2);
    }
    CommonPopup* OpenConfirm() const {
        for (engine::Object* root : test.runtime.Roots())
            for (CommonPopup* shown : root->GetComponentsInChildren<CommonPopup>())
                if (shown->MiddleNode() == CommonPopupMiddleNode::PartyExitConfirm && !shown->IsRunningDisappearEnumeartor())
                    return shown;
        return nullptr;
    }
    PartyAttribute Selected() const {
        const QuestEntryFormPartyListItem* item = form->SelectedPartyListItem();
        return item ? item->PartyAttribute() : PartyAttribute::Invalid;
    }

    engine::Ref<PartyPopup> popup;
    engine::Ref<Party> party;
};

TEST_F(PartyPopupOverForm, ItsScrollViewsIgnoreDragsDuringTheInAnimationAndTakeThemAfterIt) {
    ASSERT_NO_FATAL_FAILURE(PressPartyButton(PartyAttribute::Fire));
    test.Step();
    ASSERT_TRUE(popup->IsRunningAppearEnumeartor());
    int stillFrames = 0;
    for (int frame = 0; frame < 240 && popup->IsRunningAppearEnumeartor(); ++frame) {
        EXPECT_FALSE(ScrollsEnabled()) << "frame " << frame;
        ++stillFrames;
        test.Step();
    }
    EXPECT_GT(stillFrames, 1) << "the animation took frames";
    test.Step();
    EXPECT_TRUE(ScrollsEnabled());
    EXPECT_TRUE(party->IsPopupSetting());
    // Laid out on the whole screen: the header along the popup's top edge, clear of the columns.
    const auto screen = popup->GetObject().GetComponent<engine::RectTransform>()->WorldCorners();
    const auto header = party->GetObject().Find("Ref_Header")->GetComponent<engine::RectTransform>()->WorldCorners();
    const auto columns = party->GetObject().Find("Ref_Scroll View")->GetComponent<engine::RectTransform>()->WorldCorners();
    EXPECT_NEAR(header[2].y, screen[2].y, 0.5f);
    EXPECT_GE(header[0].y, columns[2].y);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Fire) << "the form's team, made the current one";
    EXPECT_FALSE(party->NodeGroup().MenuButton->GetObject().ActiveSelf());
    EXPECT_TRUE(party->NodeGroup().QuestButton->GetObject().ActiveSelf());
}

struct PopupCloseCase {
    const char* name;
    bool edit;       ///< a Recommend on the shown team, discarded by the confirmation's Yes
    bool saved;      ///< the shown team made the current one as a save does
    PartyAttribute selected;
};

class PartyPopupClose : public PartyPopupOverForm, public testing::WithParamInterface<PopupCloseCase> {};

TEST_P(PartyPopupClose, LeavesTheFormOnTheCurrentTeam) {
    const PopupCloseCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(PressPartyButton(PartyAttribute::Water));
    ASSERT_NO_FATAL_FAILURE(LetAppear());
    const std::string before = std::to_string(SaveData::PartyList().at(20)->user_character_id);
    party->PartyNameChange(PartyAttribute::Wind);
    if (row.edit) party->ReccommendExec();
    if (row.saved) {
        SaveData::User()->SetCurrentPartyAttribute(PartyAttribute::Wind);
        party->UpdateDiffPartyList();
        party->Refresh();
    }
    ASSERT_NO_FATAL_FAILURE(BackToQuest());
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(std::to_string(SaveData::PartyList().at(20)->user_character_id), before) << "Wind's leader";
    ASSERT_NE(MiniChara::Instance(), nullptr);
    EXPECT_TRUE(MiniChara::Instance()->GetObject().ActiveSelf()) << "the map character shows again";
}

INSTANTIATE_TEST_SUITE_P(Table, PartyPopupClose,
                         testing::Values(PopupCloseCase{"AfterASaveOnWindTheFormSelectsWind", false, true, PartyAttribute::Wind},
                                         PopupCloseCase{"AfterADiscardTheSelectionStays", true, false, PartyAttribute::Water},
                                         PopupCloseCase{"WithoutEditsTheSelectionStays", false, false, PartyAttribute::Water}),
                         [](const testing::TestParamInfo<PopupCloseCase>& info) { return info.param.name; });

struct PopupBackKeyCase {
    const char* name;
    bool unsaved;
    bool closes;
};

class PartyPopupBackKey : public PartyPopupOverForm, public testing::WithParamInterface<PopupBackKeyCase> {};

// The real key, through the view's listener: the popup holds the only child of the popup root, so an
// unsaved edit can never ask and the key does nothing.
TEST_P(PartyPopupBackKey, ClosesThePopupOnlyWithNothingUnsaved) {
    const PopupBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(PressPartyButton(PartyAttribute::Water));
    ASSERT_NO_FATAL_FAILURE(LetAppear());
    if (row.unsaved) party->ReccommendExec();
    ASSERT_EQ(party->IsChangeParty(), row.unsaved);
    pointer->Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    for (int frame = 0; frame < 240 && popup; ++frame) test.Step();
    EXPECT_EQ(!popup, row.closes);
    EXPECT_EQ(OpenConfirm(), nullptr) << "no confirmation in the popup setting";
}

INSTANTIATE_TEST_SUITE_P(Table, PartyPopupBackKey,
                         testing::Values(PopupBackKeyCase{"NothingUnsavedCloses", false, true},
                                         PopupBackKeyCase{"UnsavedDoesNothing", true, false}),
                         [](const testing::TestParamInfo<PopupBackKeyCase>& info) { return info.param.name; });

}  // namespace
