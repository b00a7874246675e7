/*
 * Fills one recipe row from an offer and opens popups for taps on it. SetExchangeReward stores a
 * copy of the offer, then runs the setters for face, ingredients, period, counts and seal, which
 * read that copy instead of taking parameters. Thumbnails and the original text templates are kept
 * between calls, so a row can be pointed at another offer, and each setter has to undo what the
 * previous offer left. The nodes must be resolved by SetUp before the first offer is set; the
 * input listener finds its buttons through the same nodes.
 */
#include "roster/exchange/ExchangeListItem.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeListItemLimitCount.h"
#include "state/progress/QuestProgressClock.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x115ExtendForm.h"
#include "ui/ThumNodes.h"

#include <chrono>
#include <date/date.h>
#include <string>

namespace {

using net::wire::PresentType;

// Prefix of the nodes inside the view frame. The black board and the two texts for used up daily
// and monthly limits are looked up from the root without it.
constexpr const char* Frame = "Ref_ExchangeViewFrame/";

engine::Ref<engine::Object> FrameChild(const engine::Object& root, const std::string& path) {
    return root.Find(std::string(Frame) + path);
}

struct RecipeSlot {
    PresentType type;
    int32_t id;
    int32_t num;
};

// Makes the offer's numbered recipe fields usable in a loop. An index other than 0 to 2 ends at
// the fourth slot, so callers must stay within 0 to 3.
RecipeSlot Recipe(const SaveExchangeReward& offer, int index) {
    switch (index) {
    case 0: return {offer.recipe_type_1, offer.recipe_id_1, offer.recipe_num_1};
    case 1: return {offer.recipe_type_2, offer.recipe_id_2, offer.recipe_num_2};
    case 2: return {offer.recipe_type_3, offer.recipe_id_3, offer.recipe_num_3};
    default: return {offer.recipe_type_4, offer.recipe_id_4, offer.recipe_num_4};
    }
}

/// Whether the master has the row a thumbnail of the type and id shows.
bool MasterHas(PresentType type, int32_t id) {
    // A type with no case here ends in the return below and counts as missing, so its thumbnail
    // would be created anew at each update instead of being reused.
    switch (type) {
    case PresentType::Item: return MasterData::itemList().contains(id);
    case PresentType::Material: return MasterData::materialList().contains(id);
    case PresentType::Equipment: return MasterData::equipmentList().contains(id);
    case PresentType::Character: return MasterData::charaList().contains(id);
    case PresentType::ElementStone: return MasterData::elementStoneList().contains(id);
    }
    return false;
}

// A node that is none or carries no button is skipped silently.
void SetButtonInteractable(const engine::Ref<engine::Object>& node, bool interactable) {
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->SetInteractable(interactable);
}

/// The template with the numbers in plain decimal.
std::string FillDate(std::string text, const DateTime& at) {
    // Floors the time to its calendar day, with no time zone conversion. Nothing is zero-padded: 5
    // March 2024 gives "2024", "3" and "5".
    const date::year_month_day day{date::floor<date::days>(at)};
    text = thumbnail::Replace(std::move(text), "<year>", std::to_string(static_cast<int>(day.year())));
    text = thumbnail::Replace(std::move(text), "<month>", std::to_string(static_cast<unsigned>(day.month())));
    return thumbnail::Replace(std::move(text), "<day>", std::to_string(static_cast<unsigned>(day.day())));
}

std::string FillTime(std::string text, const DateTime& at) {
    // Subtracting the start of the same day leaves the time of day, so the hour stays within 0 to
    // 23: 14:05:09 gives "14", "5" and "9".
    const date::hh_mm_ss clock{date::floor<std::chrono::seconds>(at - date::floor<date::days>(at))};
    text = thumbnail::Replace(std::move(text), "<hour>", std::to_string(clock.hours().count()));
    text = thumbnail::Replace(std::move(text), "<minute>", std::to_string(clock.minutes().count()));
    return thumbnail::Replace(std::move(text), "<second>", std::to_string(clock.seconds().count()));
}

}  // namespace

// The strings are lookup keys into the row template and must match its node names letter for
// letter. Changing a spelling here without the same change in the template leaves that node none,
// and its part of the row is no longer updated.
ExchangeListItem_NodeGroup::ExchangeListItem_NodeGroup(const engine::Object& root)
    : ThumPosition(FrameChild(root, "Ref_ExchangeResutItem/Ref_ExchangeItemThumPosition")),
      NameText(FrameChild(root, "Ref_ExchangeResutItem/Ref_ExchangeItemName")),
      CountText(FrameChild(root, "Ref_ExchangeResutItem/Ref_ExchangeItemCount")),
      BaseItemThumPositions{
          FrameChild(root, "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_1/Ref_ExchaneBaseItemThumPosition_1"),
          FrameChild(root, "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_2/Ref_ExchaneBaseItemThumPosition_2"),
          FrameChild(root, "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_3/Ref_ExchaneBaseItemThumPosition_3"),
          FrameChild(root, "Ref_ExchangeBaseItem/Ref_ExchaneBaseItem_4/Ref_ExchaneBaseItemThumPosition_4")},
      LimitlessTimeText(FrameChild(root, "Ref_Exchange_Time_Limit/Ref_not_exchange_limit_text")),
      TimeLimit(FrameChild(root, "Ref_Exchange_Time_Limit/Ref_exchange_limit_text")),
      TimeLimitDate(FrameChild(root, "Ref_Exchange_Time_Limit/Ref_exchange_limit_text/Ref_date")),
      TimeLimitTime(FrameChild(root, "Ref_Exchange_Time_Limit/Ref_exchange_limit_text/Ref_time")),
      ExchangeButton(FrameChild(root, "Ref_Exchange_button/Ref_button_exchange_M")),
      TimeOverText(FrameChild(root, "Ref_Exchange_button/Ref_exchange_time_over_text")),
      TotalExchangeCountOverText(FrameChild(root, "Ref_Exchange_button/Ref_exchange_count_over_text")),
      LackOfBaseItemsText(FrameChild(root, "Ref_Exchange_button/Ref_exchange_item_not_enough_text")),
      ExchangeLimitCountGroup(FrameChild(root, "Ref_ExchangeCountGroup")),
      CharaFace(FrameChild(root, "Ref_CharaFace")),
      BlackBoard(root.Find("Ref_BlackBoard")),
      TodayExchangeCountOverText(root.Find("Ref_cannot_exchange/Ref_today_exchange_limitover_text")),
      MonthlyExchangeCountOverText(root.Find("Ref_cannot_exchange/Ref_monthly_exchange_limitover_text")) {}

ExchangeListItem* ExchangeListItem::Create(const SaveExchangeReward& exchangeReward, engine::Object* parent) {
    auto* row = CreateView<ExchangeListItem>(BundlePath, TemplatePath, parent);
    if (!row) {
        engine::Log(engine::LogLevel::Error, "exchange list: the row template does not load; offer " +
                                                 std::to_string(exchangeReward.id) + " is not shown");
        return nullptr;
    }
    // Relies on the nodes resolved in SetUp: with an empty node group the thumbnails would find no
    // position and would not be created.
    row->SetExchangeReward(exchangeReward);
    return row;
}

void ExchangeListItem::SetUp() {
    ViewBase::SetUp();
    // Resolved once per row; later offers write into the same nodes.
    m_NodeGroup = ExchangeListItem_NodeGroup(GetObject());
}

void ExchangeListItem::SetExchangeReward(const SaveExchangeReward& exchangeReward) {
    // Stored first, because the setters called below read the member, and the exchange button
    // later hands it to the confirmation.
    m_ExchangeReward = exchangeReward;
    const SaveExchangeReward& offer = m_ExchangeReward;

    // A reward the master lacks: a kept thumbnail would go on showing the reward before, so the
    // row gets an empty one (the thumbnail logs the missing row).
    if (m_RewardThum && !MasterHas(offer.reward_type, offer.reward_id)) {
        GetRuntime().DestroyImmediate(m_RewardThum->GetObject());
        // Cleared so that the code below takes the Create branch instead of pointing the destroyed
        // thumbnail at the new reward.
        m_RewardThum = nullptr;
    }
    if (m_RewardThum) {
        m_RewardThum->SetMasterData(offer.reward_type, offer.reward_id, 1);
    } else if (engine::Object* position = m_NodeGroup.ThumPosition.Get()) {
        m_RewardThum = Thum205x115::Create(offer.reward_type, offer.reward_id, 1, position);
        if (m_RewardThum) m_RewardThum->Appear();
    }
    // Both outcomes are written, since a reused thumbnail may still carry the label of the offer
    // before.
    if (m_RewardThum) {
        if (offer.display_state == net::wire::ExchangeDisplayStatus::New) m_RewardThum->AddNewLabel();
        else m_RewardThum->RemoveNewLabel();
    }

    thumbnail::SetText(m_NodeGroup.NameText, offer.GetName());
    // The template is read once, before the first replacement. Afterwards the node holds finished
    // text without the placeholder, so a second offer could not be filled in from it. A template
    // "x<item_count>" with a reward_num of 3 shows "x3", and the next offer starts again from the
    // template.
    if (!m_OriginalCountText) m_OriginalCountText = thumbnail::GetText(m_NodeGroup.CountText);
    thumbnail::SetText(m_NodeGroup.CountText,
                       thumbnail::Replace(*m_OriginalCountText, "<item_count>", std::to_string(offer.reward_num)));
    SetCharaFace();

    SetBaseItems();
    SetPeriod();
    SetCounts();
    SetSeal();
}

void ExchangeListItem::SetCharaFace() {
    // An id of 0 means no bonus character and hides the face without a message; an id the master
    // lacks hides it too, but leaves a warning.
    const int32_t charaId = m_ExchangeReward.bonus_reward_chara_id;
    std::shared_ptr<const MasterChara> chara;
    if (charaId != 0) {
        const auto found = MasterData::charaList().find(charaId);
        if (found != MasterData::charaList().end()) chara = found->second;
        else
            engine::Log(engine::LogLevel::Warning, "exchange list: offer " + std::to_string(m_ExchangeReward.id) +
                                                       " names bonus character " + std::to_string(charaId) +
                                                       ", which the master lacks; no face is shown");
    }
    // Written before the early return, so that a reused row also loses the face of its previous
    // offer.
    thumbnail::SetActive(m_NodeGroup.CharaFace, chara != nullptr);
    if (!chara) return;
    if (engine::Image* face = thumbnail::ImageOf(m_NodeGroup.CharaFace))
        face->SetSprite(AssetBundleCache::GetFaceIcon(chara->GetResourceId(), *this));
}

// Each slot keeps its own thumbnail across offers, and an id of 0 marks the slot as unused. When a
// row goes from three ingredients to two, the third thumbnail is hidden, not destroyed, and serves
// the next offer that needs it.
void ExchangeListItem::SetBaseItems() {
    for (int index = 0; index < 4; ++index) {
        const RecipeSlot slot = Recipe(m_ExchangeReward, index);
        engine::Ref<Thum205x115Extend>& thum = m_BaseThums[static_cast<std::size_t>(index)];
        if (slot.id != 0) {
            // Same treatment as the reward: a thumbnail whose new id the master lacks is dropped
            // and created afresh, so it cannot go on showing the old ingredient.
            if (thum && !MasterHas(slot.type, slot.id)) {
                GetRuntime().DestroyImmediate(thum->GetObject());
                thum = nullptr;
            }
            if (thum) {
                thum->SetMasterData(slot.type, slot.id);
            } else if (engine::Object* position = m_NodeGroup.BaseItemThumPositions[static_cast<std::size_t>(index)].Get()) {
                thum = Thum205x115Extend::Create(slot.type, slot.id, Thum205x115ExtendForm::RequiredCount, position);
                if (thum) {
                    thum->SetLeftBottomIconVisible(false);
                    thum->Appear();
                }
            }
            // Outside the branches, so that a reused thumbnail gets the new offer's number just as
            // a fresh one does.
            if (thum) thum->SetRequiredCount(slot.num);
        }
        // Reached for unused slots too: this hides a thumbnail left by an earlier offer and brings
        // it back once the slot has an id again.
        if (thum) thum->GetObject().SetActive(slot.id != 0);
    }
}

void ExchangeListItem::SetPeriod() {
    const DateTime now = GetQuestProgressClock().GetApplicationTime();
    const DateTime& end = m_ExchangeReward.end_at;
    // Counted in fractional days, so nothing is rounded before the comparison. An end 999 days and
    // one hour ahead shows as limitless, one exactly 999 days ahead still shows its date, and an
    // end already past gives a negative span and shows its date as well.
    const std::chrono::duration<double, date::days::period> span = end - now;
    if (span.count() > LimitlessDays) {
        thumbnail::SetActive(m_NodeGroup.LimitlessTimeText, true);
        thumbnail::SetActive(m_NodeGroup.TimeLimit, false);
        return;
    }
    thumbnail::SetActive(m_NodeGroup.LimitlessTimeText, false);
    thumbnail::SetActive(m_NodeGroup.TimeLimit, true);
    // Both templates are read before their first replacement, as with the count text. A row that
    // has shown only limitless offers has not read them yet.
    if (!m_OriginalDateText) m_OriginalDateText = thumbnail::GetText(m_NodeGroup.TimeLimitDate);
    if (!m_OriginalTimeText) m_OriginalTimeText = thumbnail::GetText(m_NodeGroup.TimeLimitTime);
    thumbnail::SetText(m_NodeGroup.TimeLimitDate, FillDate(*m_OriginalDateText, end));
    thumbnail::SetText(m_NodeGroup.TimeLimitTime, FillTime(*m_OriginalTimeText, end));
}

// The lines are rebuilt instead of updated, because their number depends on the offer: one for an
// offer without limits, otherwise one for each limit above 0, up to three.
void ExchangeListItem::SetCounts() {
    engine::Object* group = m_NodeGroup.ExchangeLimitCountGroup.Get();
    if (!group) return;
    for (engine::Object* line : group->Children()) GetRuntime().DestroyImmediate(*line);
    const SaveExchangeReward& offer = m_ExchangeReward;
    // A limit of 0 means that this span is not limited. The limitless line appears only when all
    // three are 0; an offer with just a daily limit gets the daily line alone.
    if (offer.limit_cnt_total == 0 && offer.limit_cnt_month == 0 && offer.limit_cnt_day == 0) {
        ExchangeListItemLimitCount::CreateAsLimitless(group);
        return;
    }
    // A used up wider limit forces the narrower counts to 0. With the total used up, the monthly
    // and daily lines show 0 even if the month had 2 left; with only the month used up, the daily
    // line shows 0 while the total line keeps its own number.
    const bool total = offer.MeetsTotalExchangeCountCondition();
    const bool monthly = offer.MeetsMonthlyExchangeCountCondition();
    if (offer.limit_cnt_total > 0) ExchangeListItemLimitCount::CreateAsTotlalCount(offer.GetLeftCountTotal(), group);
    if (offer.limit_cnt_month > 0)
        ExchangeListItemLimitCount::CreateAsMonthlyCount(total ? offer.GetLeftCountMonth() : 0, group);
    if (offer.limit_cnt_day > 0)
        ExchangeListItemLimitCount::CreateAsTodayCount(total && monthly ? offer.GetLeftCountDay() : 0, group);
}

// Chooses two things independently: the reason shown beside the exchange button, which also
// decides whether the button can be pressed, and the limit text shown with the black board. Both
// can be visible at once, for example when ingredients are short and the daily limit is used up.
void ExchangeListItem::SetSeal() {
    const ExchangeListItem_NodeGroup& nodes = m_NodeGroup;
    // Everything goes off first, so the code below only has to switch on what applies and nothing
    // stays from the previous offer.
    for (const auto* node : {&nodes.TimeOverText, &nodes.TotalExchangeCountOverText, &nodes.LackOfBaseItemsText,
                             &nodes.BlackBoard, &nodes.TodayExchangeCountOverText, &nodes.MonthlyExchangeCountOverText})
        thumbnail::SetActive(*node, false);
    const SaveExchangeReward& offer = m_ExchangeReward;
    const engine::Ref<engine::Object>* reason = nullptr;
    // The first match wins: an offer past its period that also lacks ingredients shows only the
    // time text.
    if (!offer.MeetsTimeCondition()) reason = &nodes.TimeOverText;
    else if (!offer.MeetsTotalExchangeCountCondition()) reason = &nodes.TotalExchangeCountOverText;
    else if (!offer.MeetsBaseItemCountCondition()) reason = &nodes.LackOfBaseItemsText;
    if (reason) thumbnail::SetActive(*reason, true);
    SetButtonInteractable(nodes.ExchangeButton, reason == nullptr);

    const engine::Ref<engine::Object>* over = nullptr;
    // The month goes before the day, so with both used up only the monthly text appears. Neither
    // changes the button's interactable state set above.
    if (!offer.MeetsMonthlyExchangeCountCondition()) over = &nodes.MonthlyExchangeCountOverText;
    else if (!offer.MeetsTodayExchangeCountCondition()) over = &nodes.TodayExchangeCountOverText;
    if (over) {
        thumbnail::SetActive(*over, true);
        thumbnail::SetActive(nodes.BlackBoard, true);
    }
}

// Reads the nodes, not the offer, so the answer is as of the last SetSeal. The time, total and
// ingredient reasons do not count.
bool ExchangeListItem::CoveredByBlackBoardBecouseOfExchangeCountOver() const {
    return thumbnail::IsActive(m_NodeGroup.TodayExchangeCountOverText) ||
           thumbnail::IsActive(m_NodeGroup.MonthlyExchangeCountOverText);
}

void ExchangeListItem::OnExchangeButtonClick() {
    // Uses the offer the row holds at the moment of the tap, which after a reuse is the new one.
    if (ExchangeConfirm* confirm = ExchangeConfirm::Create(m_ExchangeReward)) confirm->Appear();
}

void ExchangeListItem::OnCharaFaceClick() {
    const int32_t charaId = m_ExchangeReward.bonus_reward_chara_id;
    if (charaId == 0) return;
    // Looked up again at the tap, since SetCharaFace keeps only the sprite and not the master row.
    // The face is hidden for a missing character, but this method can also be called directly.
    const auto found = MasterData::charaList().find(charaId);
    if (found == MasterData::charaList().end()) {
        engine::Log(engine::LogLevel::Warning,
                    "exchange list: bonus character " + std::to_string(charaId) + " is not in the master; no detail");
        return;
    }
    if (CharacterDetail* detail = CharacterDetail::Create(found->second, true)) detail->Appear();
}

// A slot unused by the current offer may still return a hidden thumbnail from an earlier one, so a
// non-null result does not prove that the offer needs this ingredient.
Thum205x115Extend* ExchangeListItem::BaseThum(int index) const {
    return index >= 0 && index < 4 ? m_BaseThums[static_cast<std::size_t>(index)].Get() : nullptr;
}

std::optional<InputListenerClass> ExchangeListItem::InputListenerType() const {
    return InputListenerClass::Of<ExchangeListItem_InputListener>();
}

void ExchangeListItem_InputListener::SetUp() {
    // The handlers keep this Ref and test it at each tap, so a tap does nothing once the row is
    // gone. They capture the row and not its offer, and so stay valid when the row is pointed at
    // another one.
    const engine::Ref<ExchangeListItem> row = GetComponent<ExchangeListItem>();
    if (!row) return;
    if (engine::Object* exchange = row->NodeGroup().ExchangeButton.Get())
        if (auto* button = exchange->GetComponent<engine::Button>())
            AddClickListener(*button, [row] {
                if (row) row->OnExchangeButtonClick();
            });
    if (engine::Object* face = row->NodeGroup().CharaFace.Get())
        if (auto* button = face->GetComponent<engine::Button>())
            AddClickListener(*button, [row] {
                if (row) row->OnCharaFaceClick();
            });
}
