// The sort popup and its picker opened in the assembled client, whose registry knows their view and
// control types, from the packed sample content.
#include "ClientRoadFixture.h"

#include "ui/SortingDrumroll.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingOrder.h"

namespace {

class SortPopupInClientTest : public app_test::ClientRoadFixture {};

TEST_F(SortPopupInClientTest, TheClientOpensTheSortPopupAndItsDrumrollOverTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    SortingOrder* popup = SortingOrder::Create(SortingMenuNumber::PartyEditEquipment);
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    ASSERT_TRUE(StepUntil([&] { return popup->GetInputListener() != nullptr; }, 10));
    EXPECT_TRUE(popup->NodeGroup().Equipment.TopNode->ActiveInHierarchy());

    popup->Pulldown();
    SortingDrumroll* picker = popup->Drumroll();
    ASSERT_NE(picker, nullptr);
    const auto& list = picker->NodeGroup().Equipment;
    ASSERT_TRUE(StepUntil([&] { return list.ViewPort->ActiveSelf(); }, 10));
    ASSERT_NE(list.Control(), nullptr);
    EXPECT_EQ(list.Control()->ContentHeight(), 60);
    EXPECT_EQ(list.Control()->GetSelectId(), 0);
}

}  // namespace
