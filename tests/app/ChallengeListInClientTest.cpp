// The challenge list through the whole client: the footer's challenge button opens page 1 of Buster,
// a row's Get takes one reward into the present box, the result popup shows it and the home screen's
// present count is raised; a reward that makes its challenge the title shows it in the header; the
// shown category's icon does nothing; over the present box such a reward reloads the box's limited tab;
// "--open challenges" opens the same list.
#include "ClientLoginFixture.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/challengelist/ChallengeList.h"
#include "events/challengelist/ChallengeListItems.h"
#include "events/challengelist/ChallengeListPages.h"
#include "events/challengelist/ListCategoryIcon.h"
#include "events/present/PresentBox.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenu.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuHeader.h"
#include "home/MainMenuLeftArea.h"
#include "net/request/NetworkIndicator.h"
#include "shell/Badge.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"

#include <algorithm>
#include <string>

namespace {

class ChallengeListInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The list once its page has appeared and nothing lies over it.
    ChallengeList* ShownList() {
        ChallengeList* list = app->Runtime().FindObjectOfType<ChallengeList>();
        if (!list || !list->GetInputListener() || list->IsSwitchingPage()) return nullptr;
        // The request indicator takes the taps until it has gone.
        if (PopupBase::ParentNode()->Find("NetworkIndicator")) return nullptr;
        const ViewBase* page = list->PageView();
        return page && !page->IsRunningAppearEnumeartor() ? list : nullptr;
    }
    /// The detail row showing the challenge, once it takes input.
    ChallengeListDetailItem* Row(const ChallengeList& list, int32_t id) {
        auto* page = dynamic_cast<ChallengeListPage*>(list.PageView());
        if (!page) return nullptr;
        for (engine::Object* item : page->ListItemInstances())
            if (auto* row = item->GetComponent<ChallengeListDetailItem>(); row && row->Challenge().id == id)
                return row->GetInputListener() ? row : nullptr;
        return nullptr;
    }
    /// The body of the last call of the path the server saw; null when none came.
    nlohmann::json LastBody(const std::string& path) {
        nlohmann::json found;
        for (const auto& entry : Requests())
            if (entry.value("path", "") == path) found = nlohmann::json::parse(entry.value("body", "{}"), nullptr, false);
        return found;
    }
};

TEST_F(ChallengeListInClientTest, TheFooterButtonOpensBusterAndAGetRaisesTheHomePresentCount) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().ChallengeButton);
    const int32_t presents = SaveData::PresentBadge().all;
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().ChallengeButton->GetObject()));
    ChallengeList* list = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr; })) << "the list shows its first page";
    EXPECT_EQ(list->Form(), ChallengeListForm::List);
    EXPECT_EQ(list->Category(), net::wire::ListCategory::Buster);
    EXPECT_EQ(list->Page(), 1);
    EXPECT_EQ(LastBody("challenge/list"), (nlohmann::json{{"limit", 20}, {"offset", 0}, {"target", 256}}));

    // 502 is cleared and its reward goes into the present box.
    ChallengeListDetailItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (row = Row(*list, 502)) != nullptr; }));
    ASSERT_TRUE(row->NodeGroup().GetButton && row->NodeGroup().GetButton->GetObject().ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(TapOn(row->NodeGroup().GetButton->GetObject()));
    ReceiveResultMulti* result = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        result = app->Runtime().FindObjectOfType<ReceiveResultMulti>();
        return result && result->GetInputListener();
    })) << "the result popup";
    EXPECT_EQ(LastBody("challenge/receive")["ChallengeIds"], nlohmann::json({502}));
    EXPECT_EQ(SaveData::PresentBadge().all, presents + 1);
    EXPECT_EQ(SaveData::PresentBadge().limited, 1) << "its present expires";
    MainMenuLeftArea* left = menu->LeftArea();
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->NodeGroup().PresentBadgePosition);
    const Badge* badge = left->NodeGroup().PresentBadgePosition->GetComponentInChildren<Badge>();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->NodeGroup().Text);
    EXPECT_EQ(badge->NodeGroup().Text->GetText(), MainMenuFooter::CountText(presents + 1));

    ASSERT_NO_FATAL_FAILURE(TapOn(result->NodeGroup().OkButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr && !Row(*list, 502); }))
        << "the page without the received challenge";
    EXPECT_EQ(list->ListItemCount(), 4);

    // 503 makes itself the worn title when taken: the header shows it.
    ASSERT_TRUE(StepUntil([&] { return (row = Row(*list, 503)) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TapOn(row->NodeGroup().GetButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] {
        result = app->Runtime().FindObjectOfType<ReceiveResultMulti>();
        return result && result->GetInputListener();
    }));
    ASSERT_TRUE(menu->Header() && menu->Header()->NodeGroup().ChallengeNameText);
    EXPECT_EQ(menu->Header()->NodeGroup().ChallengeNameText->GetText(), "ボスを20体討伐");
    ASSERT_NO_FATAL_FAILURE(TapOn(result->NodeGroup().OkButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr && !Row(*list, 503); }));

    // The shown category tapped asks nothing and plays nothing; another plays the tab sound.
    const auto lists = [&] {
        const auto paths = Paths(Requests());
        return std::count(paths.begin(), paths.end(), "challenge/list");
    };
    const auto listed = lists();
    ASSERT_TRUE(list->Icon(net::wire::ListCategory::Buster));
    ASSERT_NO_FATAL_FAILURE(TapOn(list->Icon(net::wire::ListCategory::Buster)->NodeGroup().ButtonArea->GetObject()));
    EXPECT_FALSE(SoundManager::Instance()->IsPlayingSe("se_cmn_tab"));
    app->Step(10);
    EXPECT_EQ(lists(), listed);
    ASSERT_NO_FATAL_FAILURE(TapOn(list->Icon(net::wire::ListCategory::Quest)->NodeGroup().ButtonArea->GetObject()));
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingSe("se_cmn_tab"));
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr && list->Category() == net::wire::ListCategory::Quest; }));
    EXPECT_EQ(LastBody("challenge/list")["target"], 1);

    ASSERT_NO_FATAL_FAILURE(TapOn(list->NodeGroup().CloseButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return app->Runtime().FindObjectOfType<ChallengeList>() == nullptr; }));
}

TEST_F(ChallengeListInClientTest, OverThePresentBoxAGetIntoTheBoxReloadsItsLimitedTab) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(StepUntil([&] { return menu->LeftArea() && !NetworkIndicator::AnyShown(); }));
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->LeftArea()->NodeGroup().PresentBoxtButton->GetObject()));
    ASSERT_TRUE(ReachScene(SceneList::Scene::PresentBox));
    PresentBox* box = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        box = PresentBox::Shown();
        return box && box->CurrentPage() && !box->IsSwitching() && !NetworkIndicator::AnyShown() && box->GetInputListener();
    }));
    EXPECT_EQ(box->Tab(), PresentBoxTab::LimitlessList) << "no present waits";
    // The box's menu is closed; the list opens as the menu's footer would open it.
    GetMainMenuDestinations().OpenChallengeList({});
    ChallengeList* list = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr; }));
    ChallengeListDetailItem* row = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (row = Row(*list, 502)) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TapOn(row->NodeGroup().GetButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return app->Runtime().FindObjectOfType<ReceiveResultMulti>() != nullptr; }));
    EXPECT_EQ(SaveData::PresentBadge().limited, 1);
    ASSERT_TRUE(StepUntil([&] { return LastBody("present/list") == nlohmann::json{{"limit", 20}, {"offset", 0}, {"target", 2}}; }))
        << "the box asks for page 1 of its limited tab";
    EXPECT_EQ(box->Tab(), PresentBoxTab::LimitedList);
}

TEST_F(ChallengeListInClientTest, OpenChallengesOpensTheListOnceHomeIsReached) {
    openScreen = "challenges";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ChallengeList* list = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr; })) << "the list is shown";
    EXPECT_EQ(list->Category(), net::wire::ListCategory::Buster);
    app->Step(30);
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<ChallengeList>().size(), 1u) << "opened once";
}

}  // namespace
