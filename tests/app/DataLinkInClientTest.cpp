// Two devices whose platform game service signs in as the same player: the first links its account at
// its first login; the second, on its own data folder, opens and closes the title's recovery popup,
// agrees to the terms, is offered that account, sees its summary, takes it over and logs in as it,
// and the first still logs in.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/datalink/DataLink.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkListItem.h"
#include "settings/options/AgreementConfirmation.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/Title.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Tessera::Accounts::StoredPreferences;

/// The popup of that kind under the popup root once it takes input; nullptr before.
template <class View>
View* ShownDataLinkPopup() {
    engine::Object* root = PopupBase::ParentNode();
    View* view = root ? root->GetComponentInChildren<View>() : nullptr;
    return view && view->GetInputListener() ? view : nullptr;
}

class DataLinkInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The second device answers the terms with the client's own agreement popup.
    void ClientStarted() override {
        if (!clientsOwnScreens) ClientLoginFixture::ClientStarted();
    }
    /// The data and cache folders of the next client (the fixture's are "data" and "cache").
    void UseFolders(const std::filesystem::path& data, const std::filesystem::path& cache) {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    /// The search id of the last "user/login" the server received.
    std::string LoggedInSearchId() {
        std::string searchId;
        for (const auto& request : Requests()) {
            if (request["path"] == "user/login") searchId = request["headers"].value("X-SEARCH-ID", "");
        }
        return searchId;
    }

    bool clientsOwnScreens = false;
};

TEST_F(DataLinkInClientTest, ASecondDeviceTakesOverTheAccountTheFirstLinked) {
    gameServicePlayer = "P1";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string first = StoredPreferences::GetString(Title::SearchIdKey());
    ASSERT_FALSE(first.empty());
    const auto paths = Paths(Requests());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "data_link/link"), paths.end()) << "the first login links P1";
    EXPECT_EQ(StoredPreferences::GetInt("AutoLinkFlag"), 1);
    StopClient();

    UseFolders(folder / "second" / "data", folder / "second" / "cache");
    clientsOwnScreens = true;
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    // The title's data transfer button opens the recovery popup, whose close gives the title back.
    TapOn(title->NodeGroup().ButtonDataTransfer->GetObject());
    DataLink* recovery = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (recovery = ShownDataLinkPopup<DataLink>()) != nullptr; }));
    EXPECT_TRUE(recovery->NodeGroup().DataRestorationFormat->ActiveSelf()) << "in recovery mode";
    app->Step(15);
    TapOn(recovery->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->GetComponentInChildren<DataLink>(); }));
    const std::string none = StoredPreferences::GetString(Title::SearchIdKey());
    EXPECT_TRUE(none.empty() || none == "0") << "closing takes nothing over: " << none;
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    AgreementConfirmation* agreement = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (agreement = ShownDataLinkPopup<AgreementConfirmation>()) != nullptr; }))
        << "a new device is asked to agree to the terms";
    app->Step(15);
    TapOn(agreement->NodeGroup().AgreeButton->GetObject());

    CommonPopup* offer = StepUntilQuestion(CommonPopupMiddleNode::DatalinkGpgsAccountConfirm);
    ASSERT_NE(offer, nullptr) << "the account linked to P1 is offered";
    app->Step(15);
    offer->InvokeClickYesEvent();
    DataLinkConfirm* confirm = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (confirm = ShownDataLinkPopup<DataLinkConfirm>()) != nullptr; }));
    const auto items = confirm->GetObject().GetComponentsInChildren<DataLinkListItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->NodeGroup().PlayerId->GetText(), first) << "the summary is the first device's account";
    app->Step(15);
    TapOn(confirm->NodeGroup().YesButton->GetObject());
    CommonPopup* restored = StepUntilNotice(CommonPopupSmallNode::DataRestorationResult);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(StoredPreferences::GetString(Title::SearchIdKey()), first);
    app->Step(15);
    restored->OnOkButton();
    ASSERT_TRUE(StepUntil([&] {
        const engine::Object* root = PopupBase::ParentNode();
        return title->NodeGroup().PlayerId->GetText() == first && root && !root->GetComponentInChildren<CommonPopup>();
    })) << "the title shows the account taken over once the notice has gone";
    const auto taken = Paths(Requests());
    EXPECT_EQ(std::find(taken.begin(), taken.end(), "user/regist"), taken.end()) << "no account is made";
    EXPECT_EQ(std::find(taken.begin(), taken.end(), "user/login"), taken.end()) << "not logged in yet";

    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(LoggedInSearchId(), first) << "the second device logs in as the first's account";
    StopClient();

    UseFolders(folder / "data", folder / "cache");
    clientsOwnScreens = false;
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(LoggedInSearchId(), first) << "the account still logs in on its first device";
}

}  // namespace
