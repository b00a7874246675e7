// The own profile through the whole client: the header's title area on the home screen opens it, its
// team buttons switch the leader shown, a new name goes through "user/update" and the header shows
// it; "--open profile" opens the same card, and "--open friends" the friend lists, whose rows open
// the players' profiles.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuHeader.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/Profile.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"

#include <algorithm>
#include <string>

namespace {

class ProfileRoadTest : public app_test::ClientLoginFixture {
protected:
    /// The topmost popup of the type once it takes taps and no request covers it.
    template <typename T>
    T* Shown() {
        T* popup = app->Runtime().FindObjectOfType<T>();
        if (!popup || !popup->GetInputListener()) return nullptr;
        return PopupBase::ParentNode()->Find("NetworkIndicator") ? nullptr : popup;
    }
    /// The header's name once it reads the text.
    static bool HeaderNameIs(const MainMenu& menu, const std::string& name) {
        const MainMenuHeader* header = menu.Header();
        return header && header->NodeGroup().PlayerNameText && header->NodeGroup().PlayerNameText->GetText() == name;
    }
};

TEST_F(ProfileRoadTest, TheHeadersTitleOpensTheOwnProfileWhoseNewNameTheHeaderShows) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Header() && menu->Header()->NodeGroup().TouchArea);
    const std::string before = SaveData::User()->Name.value_or("");
    ASSERT_TRUE(HeaderNameIs(*menu, before));
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Header()->NodeGroup().TouchArea->GetObject()));
    Profile* profile = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (profile = Shown<Profile>()) != nullptr; })) << "the own profile opens";
    EXPECT_FALSE(profile->FriendDetail());
    EXPECT_EQ(profile->GetOpenType(), Profile::OpenType::EtcOpen);
    const Profile_NodeGroup& nodes = profile->NodeGroup();
    EXPECT_EQ(nodes.UserInfo.NameText->GetText(), before);
    EXPECT_EQ(nodes.UserInfo.PlayerId->GetText(), SaveData::User()->SearchId.value_or(""));

    // The teams: the shown one first, then another by its button, with its leader's card.
    EXPECT_EQ(profile->PartyAttribute(), SaveData::User()->CurrentPartyAttribute());
    ASSERT_NO_FATAL_FAILURE(TapOn(nodes.AttributeButtons.at(PartyAttribute::Wind)->GetObject()));
    EXPECT_EQ(profile->PartyAttribute(), PartyAttribute::Wind);
    ASSERT_NO_FATAL_FAILURE(TapOn(nodes.NextPartyButton->GetObject()));
    EXPECT_EQ(profile->PartyAttribute(), PartyAttribute::Free_1);
    EXPECT_TRUE(nodes.AttributeFocuses.at(PartyAttribute::Free_1)->ActiveSelf());
    EXPECT_EQ(nodes.Thum205x500Area.ThumPosition->Children().size(), 1u) << "the first team has a leader";

    // A new name through the edit popup.
    ASSERT_NO_FATAL_FAILURE(TapOn(nodes.UserInfo.NameEditButton->GetObject()));
    ProfileNameChange* edit = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (edit = Shown<ProfileNameChange>()) != nullptr; })) << "the name popup opens";
    engine::InputField& field = *edit->NodeGroup().InputField;
    EXPECT_EQ(field.GetText(), before);
    field.SetText("");
    TapOn(field.GetObject());
    ASSERT_TRUE(field.IsFocused());
    app->ScriptedInput()->TypeText("ミナト");
    app->Step(2);
    engine::Button& decide = *edit->NodeGroup().DecideButton;
    ASSERT_TRUE(StepUntil([&] { return decide.Interactable(); }, 5));
    const engine::Ref<ProfileNameChange> held(edit);
    ASSERT_NO_FATAL_FAILURE(TapOn(decide.GetObject()));
    ASSERT_TRUE(StepUntil([&] { return !held; })) << "the popup goes once the name is stored";
    EXPECT_EQ(SaveData::User()->Name, "ミナト");
    EXPECT_EQ(nodes.UserInfo.NameText->GetText(), "ミナト");
    EXPECT_TRUE(HeaderNameIs(*menu, "ミナト"));
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/update"), 1);

    // Closed from the header, it leaves home as it was.
    const engine::Ref<Profile> card(profile);
    ASSERT_NO_FATAL_FAILURE(TapOn(nodes.CloseButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return !card; }));
    app->Step(10);
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<PopupBase>().size(), 0u);
}

TEST_F(ProfileRoadTest, OpenProfileShowsTheOwnCardOnce) {
    openScreen = "profile";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(StepUntil([&] { return Shown<Profile>() != nullptr; })) << "the own profile opens";
    app->Step(30);
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<Profile>().size(), 1u);
    EXPECT_FALSE(Shown<Profile>()->FriendDetail());
}

TEST_F(ProfileRoadTest, OpenFriendsListsTheFollowedPlayersWhoseRowOpensTheirProfile) {
    openScreen = "friends";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    FriendList* list = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        list = Shown<FriendList>();
        return list && !list->IsSwitchingPage() && list->PageView() && list->PageView()->ListItemInstances().size() == 2;
    })) << "the follow tab with the fixture's two players";
    EXPECT_EQ(list->NodeGroup().FollowCountText->GetText(), "2");
    FriendListItem* row = list->PageView()->ListItemInstances()[0];
    ASSERT_TRUE(StepUntil([&] { return row->GetInputListener() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TapOn(row->GetObject()));
    Profile* profile = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (profile = Shown<Profile>()) != nullptr; })) << "the row's profile";
    ASSERT_TRUE(profile->FriendDetail());
    EXPECT_EQ(profile->FriendDetail(), row->FriendDetail());
    EXPECT_TRUE(profile->NodeGroup().UnfollowButton->GetObject().ActiveSelf());
}

}  // namespace
