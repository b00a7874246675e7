/*
 * Builds the home screen's left area: Create binds the nodes, drops expired presents, has the
 * banner made and sets the present badge. SetPresentCount can be called again later and swaps the
 * badge for a new one.
 */
#include "home/MainMenuLeftArea.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuLeftArea_InputListener.h"
#include "home/MainMenuNodes.h"
#include "net/RewardRecords.h"
#include "shell/Badge.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/possession/SaveDataPresents.h"

MainMenuLeftArea_NodeGroup::MainMenuLeftArea_NodeGroup(const engine::Object& root)
    : InformationButton(FindNodeComponent<engine::Button>(root, "Ref_Information/Ref_Button")),
      PresentBoxtButton(FindNodeComponent<engine::Button>(root, "Ref_Present/Ref_Button")),
      PresentBadgePosition(root.Find("Ref_Present/Ref_BadgePosition")),
      BannerPosition(root.Find("Ref_BannerPosition")) {}

MainMenuLeftArea* MainMenuLeftArea::Create(engine::Object* parent) {
    MainMenuLeftArea* area = CreateView<MainMenuLeftArea>(BundlePath, TemplatePath, parent);
    if (!area) return nullptr;
    area->nodeGroup_ = MainMenuLeftArea_NodeGroup(area->GetObject());
    // Runs before the present count is read below, so that the badge is drawn after the expired
    // ones are dropped.
    SaveDataPresents::DeleteExpiredPresents();
    if (engine::Object* banner = area->nodeGroup_.BannerPosition.Get()) GetMainMenuDestinations().CreateBanner(*banner);
    area->SetPresentCount(SaveData::PresentBadge().all);
    return area;
}

void MainMenuLeftArea::SetPresentCount(int32_t count) {
    if (Badge* previous = presentBadge_.Get()) GetRuntime().Destroy(previous->GetObject());
    // Cleared before the early return, so PresentBadge() gives nullptr once the count is 0 or
    // less.
    presentBadge_ = nullptr;
    if (count <= 0) return;
    // Shares the footer's limit: 5 shows as "5" and 250 as "99+".
    presentBadge_ = Badge::Create(MainMenuFooter::CountText(count));
    PlaceUnder(presentBadge_.Get(), nodeGroup_.PresentBadgePosition.Get());
}

std::optional<InputListenerClass> MainMenuLeftArea::InputListenerType() const {
    return InputListenerClass::Of<MainMenuLeftArea_InputListener>();
}
