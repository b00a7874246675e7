/*
 * Shows how many action points a quest start lacks and runs the recovery that the player picks.
 * Create fills the template's placeholders from the save data; the item ways then go through
 * ItemUseConfirmation directly, the gem way through OnGemButtonClick first. A confirmed way comes
 * back to StartApRecoveryRequest, which sends it to the server, applies the answer to the save
 * data and opens ItemUseResult. Values from before the recovery must be read before the answer is
 * applied, as nothing keeps them afterwards.
 */
#include "quest/results/LackOfQuestStartAp.h"

#include "content/MasterQuest.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "net/QuestRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/results/ApRecoveryInputListeners.h"
#include "quest/results/ItemUseConfirmation.h"
#include "quest/results/ItemUseResult.h"
#include "shell/CommonPopup.h"
#include "shell/GemOffer.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/progress/SaveQuest.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"
#include "ui/ThumNodes.h"

#include <string>

namespace {

void ReplaceIn(engine::Text* text, std::string_view placeholder, int32_t number) {
    if (text) text->SetText(thumbnail::Replace(text->GetText(), placeholder, std::to_string(number)));
}

/// The profile of the answer; points and recovery time only when they read.
void ApplyUser(const net::wire::UserMaster& row) {
    auto& user = SaveData::User();
    if (!user) return;
    // Both values are kept aside and put back after ApplyServerResponseParam, so whatever that
    // call does to them is undone. ApplyActionPoint is then the one step that may change them, and
    // if it rejects the row the old points and time remain.
    const int32_t points = user->ActionPoint;
    const DateTime recovery = user->ActionPointRecoveryTime;
    user->ApplyServerResponseParam(row);
    user->ActionPoint = points;
    user->ActionPointRecoveryTime = recovery;
    ResponseApplication::ApplyActionPoint(row, "ap recovery");
}

}  // namespace

LackOfQuestStartAp_NodeGroup::LackOfQuestStartAp_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Node_window/Ref_CloseButton")),
      BaseText(FindNodeComponent<engine::Text>(root, "Ref_LackOfQuestStartAp/Ref_BaseText_1")),
      HalfPotionButton(FindNodeComponent<engine::Button>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUseHalfPortion/Ref_YesUseHalfPortion")),
      HalfPotionPossessionCountText(FindNodeComponent<engine::Text>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUseHalfPortion/Ref_text_num")),
      PotionButton(FindNodeComponent<engine::Button>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUsePortion/Ref_YesUsePortion")),
      PotionPossessionCountText(FindNodeComponent<engine::Text>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUsePortion/Ref_text_num")),
      GemButton(FindNodeComponent<engine::Button>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUseGem/Ref_YesUseGem")),
      GemPossessionCountText(FindNodeComponent<engine::Text>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUseGem/Ref_text_num")),
      GemYesUseCountText(FindNodeComponent<engine::Text>(root, "Ref_LackOfQuestStartAp/Ref_Node_YesUseGem/Ref_YesUseGem/Ref_button_text")) {}

LackOfQuestStartAp* LackOfQuestStartAp::Create(int32_t questId) {
    auto* popup = CreateView<LackOfQuestStartAp>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = LackOfQuestStartAp_NodeGroup(popup->GetObject());
    const auto found = SaveData::QuestList().find(questId);
    // An unknown quest is only logged: the popup still opens with m_Quest empty, so users of
    // Quest() must expect null.
    if (found != SaveData::QuestList().end()) popup->m_Quest = found->second;
    else engine::Log(engine::LogLevel::Warning, "ap shortage: quest " + std::to_string(questId) + " is not in the progress tree");
    const LackOfQuestStartAp_NodeGroup& nodes = popup->m_NodeGroup;
    // A missing quest or master record counts as a cost of 0. With a cost of 20 and 5 points in
    // hand the text says 15.
    const int32_t cost = popup->m_Quest && popup->m_Quest->master ? popup->m_Quest->master->ap() : 0;
    ReplaceIn(nodes.BaseText.Get(), "<lacking_ap>", cost - ApRecoveryWays::CurrentAp());
    const auto showItem = [](engine::Text* count, engine::Button* button, int32_t itemId) {
        const int32_t held = GetItemCount(itemId);
        ReplaceIn(count, "<possession_count>", held);
        // A way with nothing to spend cannot be clicked. The gem button is left on, because too
        // few gems lead to the purchase offer instead.
        if (button && held == 0) button->SetInteractable(false);
    };
    showItem(nodes.PotionPossessionCountText.Get(), nodes.PotionButton.Get(), ApRecoveryWays::PotionItemId);
    showItem(nodes.HalfPotionPossessionCountText.Get(), nodes.HalfPotionButton.Get(), ApRecoveryWays::HalfPotionItemId);
    // Gems are shown straight from the save data, without the reward deduction that GetItemCount
    // makes for items.
    ReplaceIn(nodes.GemPossessionCountText.Get(), "<possession_count>", SaveData::GetAllGemValue());
    ReplaceIn(nodes.GemYesUseCountText.Get(), "<AP_RECOVERY_GEM>", ApRecoveryWays::GemPrice());
    return popup;
}

LackOfQuestStartAp* LackOfQuestStartAp::Instance() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<LackOfQuestStartAp>() : nullptr;
}

int32_t LackOfQuestStartAp::GetItemCount(int32_t itemId) {
    int32_t count = SaveData::GetItemCount(itemId);
    // Only rewards of type Item with the same id are taken off, each by its own number: 5 in the
    // save data with rewards of 2 and 1 still listed gives 2. QuestResult uses this count too when
    // it checks the unlock item for a retry.
    for (const auto& reward : TemporaryData::BattleData().AfterProcess().EpisodeRewards())
        if (reward && reward->RewardType() == net::wire::PresentType::Item && reward->RewardId() == itemId)
            count -= reward->Number();
    return count;
}

void LackOfQuestStartAp::OnGemButtonClick() {
    // Exactly the price is enough. In that case this popup stays open, because the yes of the
    // confirmation looks it up to start the request; on the offer path it closes.
    if (SaveData::GetAllGemValue() >= ApRecoveryWays::GemPrice()) {
        if (ItemUseConfirmation* confirmation = ItemUseConfirmation::Create(ApRecoveryWay::Gem)) confirmation->Appear();
        return;
    }
    if (PopupBase* offer = GetGemOffer().CreateContinueGemPurchaseConfirm()) offer->Appear();
    Disappear();
}

void LackOfQuestStartAp::StartApRecoveryRequest(ApRecoveryWay way) {
    // The notice may be closed after this popup is gone, so its handler holds a checked reference
    // instead of this.
    const engine::Ref<LackOfQuestStartAp> self = this;
    // Checked again at the moment of the request, since the points may have changed while the
    // confirmation was open. No item is spent on this path.
    if (ApRecoveryWays::CurrentAp() >= SaveData::GetMaxAp()) {
        CommonPopup::Open(CommonPopupSmallNode::ItemUseResult_ApMax, [self](CommonPopup& notice) {
            notice.Disappear();
            if (self) self->Disappear();
        });
        return;
    }
    net::wire::UserApRecoveryRequest body;
    body.ApRecoveryWay = way;
    auto indicator = NetworkIndicator::Create("user/apRecovery", net::WriteRecord(body));
    // Captures only the way, so the answer is applied and the result shown even when this popup
    // has been closed in the meantime.
    indicator->SetSuccessAction([way](NetworkIndicator& done) {
        const net::wire::ResponseData* answer = done.ReceivedData();
        if (!answer) return;
        // Both befores must be taken ahead of the Apply calls below; read later, they would equal
        // the afters and the result would show no change.
        const int32_t countBefore = ApRecoveryWays::HeldCount(way);
        const int32_t apBefore = ApRecoveryWays::CurrentAp();
        ResponseApplication::ApplyChangedItems(*answer);
        ApplyUser(answer->UserMaster);
        // The gem summary is optional in the answer; without an id there is nothing to apply and
        // the gem numbers stay as they are.
        if (answer->UserVirtualMoneySummary.id)
            ResponseApplication::ApplyGemSummary(answer->UserVirtualMoneySummary, "ap recovery");
        if (ItemUseResult* result = ItemUseResult::Create(way, countBefore, apBefore)) result->Appear();
    });
    indicator->Appear();
}

std::optional<InputListenerClass> LackOfQuestStartAp::InputListenerType() const {
    return InputListenerClass::Of<LackOfQuestStartAp_InputListener>();
}
