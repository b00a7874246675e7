/*
 * Builds the confirmation and the result of an action point recovery and wires the buttons of both
 * and of the shortage popup. A way button opens the confirmation, and its yes hands the way to the
 * open LackOfQuestStartAp, which sends the request and shows the result when the answer comes. The
 * popups hold no pointers to each other: they look the shortage popup up through Instance() at the
 * click. Create only builds a popup, so its caller must still call Appear.
 */
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/results/ApRecoveryInputListeners.h"
#include "quest/results/ItemUseConfirmation.h"
#include "quest/results/ItemUseResult.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "shell/ViewNodeLookup.h"
#include "state/ActionPointTimer.h"

namespace {

// Guards the per-way lookups in ApRecoveryWays: both Create functions ask for a held count only
// when this is true.
bool IsKnownWay(ApRecoveryWay way) {
    return way == ApRecoveryWay::Potion || way == ApRecoveryWay::HalfPotion || way == ApRecoveryWay::Gem;
}

}  // namespace

ItemUseConfirmation_NodeGroup::ItemUseConfirmation_NodeGroup(const engine::Object& root)
    : ItemUseNodes(root),
      ThumAndDescriptions(FindWayEntries(root, "Ref_Node_ItemPosition")),
      ConfirmTexts(FindWayEntries(root, "Ref_ItemUseConfirmationText")),
      NoButton(FindNodeComponent<engine::Button>(root, "Ref_Button_No")),
      YesButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Yes")) {}

ItemUseConfirmation* ItemUseConfirmation::Create(ApRecoveryWay way) {
    auto* popup = CreateView<ItemUseConfirmation>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The node group searches below the popup's own object, so it can be filled only once the view
    // exists; until then its references are empty.
    popup->m_NodeGroup = ItemUseConfirmation_NodeGroup(popup->GetObject());
    popup->m_Way = way;
    ShowOnlyWay(popup->m_NodeGroup.ThumAndDescriptions, way);
    ShowOnlyWay(popup->m_NodeGroup.ConfirmTexts, way);
    // For another way the entries are already all off, and the four labels keep the text of the
    // template.
    if (IsKnownWay(way)) {
        const int32_t held = ApRecoveryWays::HeldCount(way);
        const int32_t ap = ApRecoveryWays::CurrentAp();
        // A preview computed here, with nothing paid yet: 3 held at a cost of 1 shows 3 and 2, and
        // 10 points with 50 added shows 10 and 60.
        popup->m_NodeGroup.ShowItemCounts(held, held - ApRecoveryWays::Cost(way));
        popup->m_NodeGroup.ShowAp(ap, ap + ApRecoveryWays::AddedAp(way));
    }
    return popup;
}

void ItemUseConfirmation::OnYesButtonClick() {
    // Without an open shortage popup no request is sent and the confirmation just closes.
    if (LackOfQuestStartAp* shortage = LackOfQuestStartAp::Instance()) shortage->StartApRecoveryRequest(m_Way);
    Disappear();
}

std::optional<InputListenerClass> ItemUseConfirmation::InputListenerType() const {
    return InputListenerClass::Of<ItemUseConfirmation_InputListener>();
}

ItemUseResult_NodeGroup::ItemUseResult_NodeGroup(const engine::Object& root)
    : ItemUseNodes(root),
      ResultTexts(FindWayEntries(root, "Ref_ItemUseText")),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Ok")) {}

ItemUseResult* ItemUseResult::Create(ApRecoveryWay way, int32_t beforeItemCount, int32_t beforeAp) {
    auto* popup = CreateView<ItemUseResult>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ItemUseResult_NodeGroup(popup->GetObject());
    ShowOnlyWay(popup->m_NodeGroup.ResultTexts, way);
    // Has to come before CurrentAp is read below, so that the label shows the points as they stand
    // after the calculation.
    ActionPointTimer::Calc();
    const ItemUseNodes& nodes = popup->m_NodeGroup;
    // The befores are passed in because the answer is already applied by now; only the afters can
    // still be read here. An unknown way gives no count, which leaves that label untouched.
    nodes.ShowItemCounts(beforeItemCount, IsKnownWay(way) ? std::optional(ApRecoveryWays::HeldCount(way)) : std::nullopt);
    nodes.ShowAp(beforeAp, ApRecoveryWays::CurrentAp());
    return popup;
}

void ItemUseResult::OnOkButtonClick() {
    Disappear();
    if (LackOfQuestStartAp* shortage = LackOfQuestStartAp::Instance()) shortage->Disappear();
}

std::optional<InputListenerClass> ItemUseResult::InputListenerType() const {
    return InputListenerClass::Of<ItemUseResult_InputListener>();
}

void LackOfQuestStartAp_InputListener::SetUp() {
    const engine::Ref<LackOfQuestStartAp> self = GetComponent<LackOfQuestStartAp>();
    if (!self) return;
    const LackOfQuestStartAp_NodeGroup& nodes = self->NodeGroup();
    // Makes one click handler per item way. The way is captured by value because the handler runs
    // long after SetUp has returned.
    const auto confirm = [](ApRecoveryWay way) {
        return [way] {
            if (ItemUseConfirmation* confirmation = ItemUseConfirmation::Create(way)) confirmation->Appear();
        };
    };
    if (engine::Button* close = nodes.CloseButton.Get())
        AddClickListener(*close, [self] {
            if (self) self->Disappear();
        });
    if (engine::Button* potion = nodes.PotionButton.Get()) AddClickListener(*potion, confirm(ApRecoveryWay::Potion));
    if (engine::Button* half = nodes.HalfPotionButton.Get()) AddClickListener(*half, confirm(ApRecoveryWay::HalfPotion));
    // Gems do not use the shared handler: their button stays clickable without enough gems, and
    // OnGemButtonClick decides between confirmation and offer.
    if (engine::Button* gem = nodes.GemButton.Get())
        AddClickListener(*gem, [self] {
            if (self) self->OnGemButtonClick();
        });
    AddAndroidBackButtonListener([self] {
        // The confirmation and the result register back listeners of their own, so this one acts
        // only while its popup is the nearest.
        if (self && self->IsNeareset()) self->Disappear();
    });
}

void ItemUseConfirmation_InputListener::SetUp() {
    const engine::Ref<ItemUseConfirmation> self = GetComponent<ItemUseConfirmation>();
    if (!self) return;
    if (engine::Button* yes = self->NodeGroup().YesButton.Get())
        AddClickListener(*yes, [self] {
            if (self) self->OnYesButtonClick();
        });
    // No and the back button share this handler, so both cancel without a request.
    const auto close = [self] {
        if (self) self->Disappear();
    };
    if (engine::Button* no = self->NodeGroup().NoButton.Get()) AddClickListener(*no, close);
    AddAndroidBackButtonListener(close);
}

void ItemUseResult_InputListener::SetUp() {
    const engine::Ref<ItemUseResult> self = GetComponent<ItemUseResult>();
    if (!self) return;
    // Back counts as OK here, so the shortage popup closes too whichever way the result is left.
    const auto ok = [self] {
        if (self) self->OnOkButtonClick();
    };
    if (engine::Button* button = self->NodeGroup().OkButton.Get()) AddClickListener(*button, ok);
    AddAndroidBackButtonListener(ok);
}
