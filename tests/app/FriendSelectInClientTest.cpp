// The support friend choice as the assembled client registers it: the selection popup opens over
// the scene with a page of the candidates, and a tapped candidate comes back with the page's attribute.
#include "ClientRoadFixture.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/friends/FriendSelect.h"
#include "shell/PopupBase.h"
#include "shell/SupportFriendChoice.h"
#include "state/SaveData.h"
#include "state/possession/SaveFriendDetail.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Runs the choice in a started client with one candidate in the shared helper list: it opens the
// popup, steps frames until the page has its row, clicks that row and waits for the popup to go.
// The callback stores each answer in a vector, so a choice reported twice would show as well as
// one never reported.
class FriendSelectInClientTest : public app_test::ClientRoadFixture {};

TEST_F(FriendSelectInClientTest, TheChoiceOpensTheSelectionWhoseTappedCandidateComesBackWithThePageAttribute) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    auto candidate = std::make_shared<SaveFriendDetail>();
    candidate->FriendMaster->Name = "Sora";
    SaveData::HelperUserList().push_back(candidate);
    std::vector<std::pair<std::shared_ptr<SaveFriendDetail>, PartyAttribute>> chosen;
    GetSupportFriendChoice().Open(nullptr, PartyAttribute::Earth,
                                  [&chosen](const std::shared_ptr<SaveFriendDetail>& detail, PartyAttribute attribute) {
                                      chosen.emplace_back(detail, attribute);
                                  });
    FriendSelect* popup = runtime.FindObjectOfType<FriendSelect>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject().Parent(), PopupBase::ParentNode());
    // Turns false once the popup is destroyed, which a raw pointer can't tell; both loops test it
    // before they go on.
    const engine::Ref<FriendSelect> held(popup);
    FriendSelectPage* page = nullptr;
    for (int i = 0; i < 120 && held; ++i) {
        app->Step();
        page = held->Page();
        // A page may exist while it is still being updated or has no rows yet, so all three
        // conditions must hold before the row is used.
        if (page && !held->IsUpdatingPage() && !page->ListItemInstances().empty()) break;
    }
    ASSERT_TRUE(held);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ListItemInstances().size(), 1u);
    EXPECT_EQ(page->PartyAttribute(), PartyAttribute::Earth);
    page->ListItemInstances()[0]->OnClick();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, candidate);
    EXPECT_EQ(chosen[0].second, PartyAttribute::Earth);
    for (int i = 0; i < 60 && held; ++i) app->Step();
    EXPECT_FALSE(held);
    // The list is reached statically rather than through the client, so the test takes its
    // candidate out again.
    SaveData::HelperUserList().clear();
    StopClient();
}

}  // namespace
