/*
 * Builds the footer view and keeps its three marks in step with ServerNotices. Create binds the
 * nodes, places the badges and the label under their positions once, and ends in Refresh. From
 * then on Refresh only shows or hides those positions and rewrites the count, so it can be called
 * repeatedly without adding badges.
 */
#include "home/MainMenuFooter.h"

#include "engine/Button.h"
#include "home/MainMenuFooter_InputListener.h"
#include "home/MainMenuNodes.h"
#include "net/request/ServerNotices.h"
#include "shell/Badge.h"
#include "shell/NewLabel.h"
#include "shell/ViewNodeLookup.h"

MainMenuFooter_NodeGroup::MainMenuFooter_NodeGroup(const engine::Object& root)
    : BaseButton(FindNodeComponent<engine::Button>(root, "Ref_BaseButton")),
      PartyButton(FindNodeComponent<engine::Button>(root, "Ref_PartyButton")),
      EnhancementButton(FindNodeComponent<engine::Button>(root, "Ref_EnhancementButton")),
      ShopButton(FindNodeComponent<engine::Button>(root, "Ref_ShopButton")),
      ShopButtonBadgePosition(root.Find("Ref_ShopButtonBadgePosition")),
      ItemButton(FindNodeComponent<engine::Button>(root, "Ref_ItemButton")),
      OptionButton(FindNodeComponent<engine::Button>(root, "Ref_OptionButton")),
      ChallengeButton(FindNodeComponent<engine::Button>(root, "Ref_ChallengeButton")),
      ChallengeButtonNewPosition(root.Find("Ref_ChallengeButton/Ref_Icon_New")),
      ChallengeButtonBadgePosition(root.Find("Ref_ChallengeButton/Ref_Icon_Count")) {}

MainMenuFooter* MainMenuFooter::Create(engine::Object* parent) {
    MainMenuFooter* footer = CreateView<MainMenuFooter>(BundlePath, TemplatePath, parent);
    if (!footer) return nullptr;
    // A reference to the member, so the assignment below fills the footer's own nodes, which
    // Refresh reads.
    MainMenuFooter_NodeGroup& nodes = footer->nodeGroup_;
    nodes = MainMenuFooter_NodeGroup(footer->GetObject());
    PlaceUnder(Badge::Create("!"), nodes.ShopButtonBadgePosition.Get());
    PlaceUnder(NewLabel::Create(), nodes.ChallengeButtonNewPosition.Get());
    // Starts with no text; Refresh writes the number through challengeBadge_, which must therefore
    // be set before Refresh is called.
    Badge* count = Badge::Create("");
    PlaceUnder(count, nodes.ChallengeButtonBadgePosition.Get());
    footer->challengeBadge_ = count;
    SetNodeActive(nodes.ShopButtonBadgePosition, false);
    SetNodeActive(nodes.ChallengeButtonNewPosition, false);
    SetNodeActive(nodes.ChallengeButtonBadgePosition, false);
    footer->Refresh();
    return footer;
}

void MainMenuFooter::Refresh() {
    ServerNotices::RemoveExpiredBadges();
    SetNodeActive(nodeGroup_.ShopButtonBadgePosition, ServerNotices::ExchangeShouldPutBadge());
    SetNodeActive(nodeGroup_.ChallengeButtonNewPosition, ServerNotices::ChallengeShouldPutNewLabel());
    const int32_t rewards = ServerNotices::GetRewardChallengeCount();
    SetNodeActive(nodeGroup_.ChallengeButtonBadgePosition, rewards >= 1);
    // At 0 the position is hidden and the old text stays unseen; the next count of 1 or more
    // replaces it.
    if (rewards >= 1 && challengeBadge_) challengeBadge_->SetText(CountText(rewards));
}

// 99 gives "99" and 100 gives "99+", so counts from 0 up take at most three characters. The left
// area's present badge uses this too.
std::string MainMenuFooter::CountText(int32_t count) { return count < 100 ? std::to_string(count) : "99+"; }

std::optional<InputListenerClass> MainMenuFooter::InputListenerType() const {
    return InputListenerClass::Of<MainMenuFooter_InputListener>();
}
