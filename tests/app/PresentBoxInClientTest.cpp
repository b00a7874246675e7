// The present box through the whole client: home's present button opens the box on the limited tab
// when only limited presents wait, receive all shows the result popup, back lowers the home badge, and
// after a restart the received tab lists what was taken.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenuLeftArea.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/Badge.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"

#include <string>

namespace {

using SceneList::Scene;

class PresentBoxInClientTest : public app_test::ClientLoginFixture {
protected:
    static MainMenuLeftArea* LeftArea() {
        const engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->FindObjectOfType<MainMenuLeftArea>() : nullptr;
    }
    /// The home's left area once its present count is written.
    MainMenuLeftArea* HomeLeftArea() {
        EXPECT_TRUE(ReachScene(Scene::MyPage));
        EXPECT_TRUE(StepUntil([] { return LeftArea() && !NetworkIndicator::AnyShown(); }));
        return LeftArea();
    }
    /// The present button, then the box once its first page stands.
    PresentBox* OpenBox(MainMenuLeftArea& area) {
        TapOn(area.NodeGroup().PresentBoxtButton->GetObject());
        EXPECT_TRUE(ReachScene(Scene::PresentBox));
        PresentBox* box = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            box = PresentBox::Shown();
            return box && box->CurrentPage() && !box->IsSwitching() && !NetworkIndicator::AnyShown() &&
                   box->GetInputListener();
        }));
        return box;
    }
};

TEST_F(PresentBoxInClientTest, HomeOpensTheLimitedTabReceivesAllAndARestartListsThemAsReceived) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    nlohmann::json presents = nlohmann::json::array();
    for (int i = 0; i < 3; ++i)
        presents.push_back({{"type", 1}, {"id", 4}, {"number", 1}, {"expire", "2099-01-01 00:00:00"}});
    Control("/control/presents", {{"searchId", searchId}, {"presents", presents}});
    // Home asks for the counts on arrival.
    Talvane::SceneManager::Instance()->NextScene(Scene::MyPage, true);
    app->Step(2);
    MainMenuLeftArea* area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->PresentBadge(), nullptr);
    EXPECT_EQ(area->PresentBadge()->NodeGroup().Text->GetText(), "3");

    PresentBox* box = OpenBox(*area);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Tab(), PresentBoxTab::LimitedList);
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 3u);
    TapOn(box->NodeGroup().GetButton->GetObject());
    PresentReceiveResult* result = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        result = PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>();
        return result && result->GetInputListener();
    })) << "the result popup";
    EXPECT_NE(result->NodeGroup().ReceivedItemCountText->GetText().find('3'), std::string::npos);
    TapOn(result->NodeGroup().OkButton->GetObject());
    ASSERT_TRUE(StepUntil([&] {
        return !PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>() && box->GetInputListener() &&
               !box->IsSwitching();
    }));
    EXPECT_TRUE(box->CurrentPage()->Presents().empty());
    TapOn(box->NodeGroup().BackButton->GetObject());
    area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->PresentBadge(), nullptr) << "no present waits";

    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    box = OpenBox(*area);
    ASSERT_NE(box, nullptr);
    TapOn(box->NodeGroup().InactiveTabs[static_cast<std::size_t>(PresentBoxTab::ReceivedList)]->GetObject());
    ASSERT_TRUE(StepUntil([&] {
        return box->Tab() == PresentBoxTab::ReceivedList && !box->IsSwitching() && box->CurrentPage() &&
               box->CurrentPage()->Tab() == PresentBoxTab::ReceivedList;
    }));
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 3u);
}

}  // namespace
