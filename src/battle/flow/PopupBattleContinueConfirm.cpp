/*
 * Fills the continue popup with its counts, price and button handlers, then turns the player's
 * choice into a "quest/continue" request. Start reads the potions, gems and price once; the gem
 * button compares the gems held at the click with that price and either sends the request or opens
 * the purchase offer. A successful answer reaches OnContinued, which runs the stored continue
 * action, closes the popup and then takes over the balances. The retire and purchase popups open
 * over this one through PopupCover.
 */
#include "battle/flow/PopupBattleContinueConfirm.h"

#include "battle/flow/PopupBattleRetireConfirm.h"
#include "battle/flow/PopupCover.h"
#include "battle/flow/RetireConfirm.h"
#include "content/AssetBundleCache.h"
#include "content/MasterGameConstant.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/core/TryParseInt32.h"
#include "shell/GemOffer.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/ThumNodes.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using engine::Log;
using engine::LogLevel;

// Adds up every row with the potion's id, so rows of 2 and 3 give 5. Null entries are skipped, and
// without a matching row the result is 0.
int32_t HeldPotions() {
    int32_t potions = 0;
    for (const auto& item : SaveData::ItemList())
        if (item && item->ItemId == PopupBattleContinueConfirm::PotionItemId) potions += item->Number;
    return potions;
}

// A missing constant arrives as out_of_range and is caught here, so Start can still finish setting
// up the popup.
int32_t ContinuePrice() {
    try {
        return MasterGameConstant::Get(PopupBattleContinueConfirm::PriceConstant).GetInt();
    } catch (const std::out_of_range&) {
        Log(LogLevel::Warning, "continue: no game constant CONTINUE_GEM, the price reads as 0");
        return 0;
    }
}

/// The "Ref_text_num" text under the named node; nullptr without one.
engine::Object* CountText(engine::Object& root, const char* nodeName) {
    engine::Object* node = root.FindDescendant(nodeName);
    return node ? node->FindDescendant(PopupBattleContinueConfirm::CountTextName) : nullptr;
}

/// Writes from with the placeholder replaced by the number into the node's text.
void WriteReplaced(engine::Object& node, const std::string& from, std::string_view placeholder, int32_t number) {
    thumbnail::SetText(&node, thumbnail::Replace(from, placeholder, std::to_string(number)));
}

// An absent text and one that does not parse both give nullopt, so the caller needs a single
// check.
std::optional<int32_t> Parsed(const net::wire::Text& text) {
    return text ? Tessera::TryParseInt32(*text) : std::nullopt;
}

// Both fields must parse before anything is written, so a half-readable row changes nothing. The
// number replaces the held count and is not added to it: with 5 held, an answer of "4" leaves 4.
void AdoptItem(const net::wire::UserItem& row) {
    const auto itemId = Parsed(row.item_id);
    const auto number = Parsed(row.number);
    if (!itemId || !number) {
        Log(LogLevel::Warning, fmt::format("continue: unreadable item row (item_id '{}', number '{}'), items kept",
                                           row.item_id.value_or(""), row.number.value_or("")));
        return;
    }
    for (const auto& item : SaveData::ItemList())
        if (item && item->ItemId == *itemId) {
            item->Number = *number;
            return;
        }
}

}  // namespace

// The actions are stored before Appear, so they are in place by the time a button can be pressed.
void PopupBattleContinueConfirm::Setup(Action yesAction, Action noAction) {
    m_YesButtonAction = std::move(yesAction);
    m_NoButtonAction = std::move(noAction);
    Appear();
}

void PopupBattleContinueConfirm::Start() {
    PopupBase::Start();
    engine::Object& root = GetObject();
    const engine::Ref<PopupBattleContinueConfirm> self(this);
    // Returns the button even when call is empty; the potion branch below uses that to look the
    // button up without attaching a handler.
    const auto onClick = [&root](const char* name, std::function<void()> call) -> engine::Button* {
        engine::Object* node = root.FindDescendant(name);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button && call) button->OnClick().Add(std::move(call));
        return button;
    };

    // These values are read once. The price is also captured by the gem button, so the amount
    // checked on a click is the amount shown.
    const int32_t potions = HeldPotions();
    const int32_t gems = SaveData::GetAllGemValue();
    const int32_t price = ContinuePrice();
    // The node's own text serves as the pattern: with a price of 5, "<CONTINUE_GEM>" in it becomes
    // "5" and the words around it stay.
    if (engine::Object* priceText = root.Find(GemButtonTextPath))
        WriteReplaced(*priceText, thumbnail::GetText(priceText), PricePlaceholder, price);

    const int32_t episodeId = TemporaryData::QuestData().episode_id;
    // Without a positive episode id, or with one not in the progress list, both continue-number
    // nodes keep the state the template gave them.
    if (episodeId > 0) {
        const auto& episodes = SaveData::QuestEpisodeList();
        const auto found = episodes.find(episodeId);
        if (found != episodes.end() && found->second) {
            const bool limitless =
                found->second->GetMaxContinueCount() == SaveQuestEpisode::LIMITLESS_CONTINUE_COUNT;
            // The two nodes exclude each other: a limitless episode shows only the free one, any
            // other episode only the numbered one.
            if (engine::Object* on = root.FindDescendant(ContinueNumOnName)) on->SetActive(!limitless);
            if (engine::Object* free = root.FindDescendant(ContinueNumFreeName)) free->SetActive(limitless);
        } else {
            Log(LogLevel::Warning, fmt::format("continue: episode {} is not in the quest progress", episodeId));
        }
    }

    // Shared by the no and close buttons, so neither dismisses the popup directly; both lead to
    // the retire confirmation.
    const auto retire = [self] {
        if (self) self->OpenRetireConfirm();
    };
    onClick(NoButtonName, retire);
    onClick(CloseButtonName, retire);
    onClick(GemButtonName, [self, price] {
        if (self) self->ContinueWithGems(price);
    });

    if (engine::Object* potionText = CountText(root, PotionNodeName))
        WriteReplaced(*potionText, thumbnail::GetText(potionText), PotionPlaceholder, potions);
    // With no potion held the button gets no handler at all, besides being tinted and disabled.
    if (potions != 0) {
        onClick(PotionButtonName, [self] {
            if (self) self->Request({PotionWay});
        });
    } else if (engine::Button* potion = onClick(PotionButtonName, {})) {
        SceneObjectExtentions::SetMultiplicativeColor(potion->GetObject(), DisabledColor);
        potion->SetEnabled(false);
    }

    if (engine::Object* gemCount = CountText(root, GemNodeName)) {
        // The pattern is kept before it is overwritten, because the placeholder is gone from the
        // node afterwards and Refresh needs it to write a new count.
        gemText = thumbnail::GetText(gemCount);
        WriteReplaced(*gemCount, gemText, GemPlaceholder, gems);
    }
}

// Builds the text from the pattern saved by Start, so it must run after Start; until then gemText
// is empty.
void PopupBattleContinueConfirm::Refresh() {
    if (engine::Object* gemCount = CountText(GetObject(), GemNodeName))
        WriteReplaced(*gemCount, gemText, GemPlaceholder, SaveData::GetAllGemValue());
}

// Reads the gems again instead of using Start's count, since they may have changed while the popup
// was open. An exact match is enough: 5 gems pay a price of 5.
void PopupBattleContinueConfirm::ContinueWithGems(int32_t price) {
    if (SaveData::GetAllGemValue() >= price) {
        Request({GemWay});
        return;
    }
    PopupBase* shortage = GetGemOffer().CreateContinueGemPurchaseConfirm();
    if (!shortage) {
        Log(LogLevel::Info, "continue: too few gems and no gem shop to offer");
        return;
    }
    // A failed loan is only logged; the offer has already been created and is shown either way.
    if (auto lent = AssetBundleCache::LendAssetBundle(GemPurchaseBundlePath, *this); !lent)
        Log(LogLevel::Warning, "continue: " + lent.Error());
    PopupCover::ShowOver(*this, *shortage);
}

// The bundle is lent before the view is created from it. A failed loan does not end the attempt;
// whether the confirmation opens depends on CreateView alone.
void PopupBattleContinueConfirm::OpenRetireConfirm() {
    if (auto lent = AssetBundleCache::LendAssetBundle(RetireConfirm::BundlePath, *this); !lent)
        Log(LogLevel::Warning, "continue: " + lent.Error());
    auto* confirm = CreateView<PopupBattleRetireConfirm>(RetireConfirm::BundlePath, RetireConfirm::TemplatePath);
    if (confirm) PopupCover::ShowOver(*this, *confirm);
}

void PopupBattleContinueConfirm::Request(const net::wire::QuestContinueRequest& body) {
    // The flag is set before sending and not cleared again, so a press on the gem button after the
    // potion button, or a double press, sends nothing more.
    if (m_Request) return;
    m_Request = true;
    auto indicator = NetworkIndicator::Create("quest/continue", net::WriteRecord(body));
    // The answer can arrive after the popup has gone, so the action holds a reference and checks
    // it before use.
    indicator->SetSuccessAction([self = engine::Ref<PopupBattleContinueConfirm>(this)](NetworkIndicator& done) {
        if (self && done.ReceivedData()) self->OnContinued(*done.ReceivedData());
    });
    indicator->Appear();
}

// The count goes up by one first, so the continue action already sees this continue; the answer's
// own count then replaces it. With 1 used before, the action sees 2, and afterwards the record
// holds whatever ContinueCnt says. The balances come last, so the action still runs with the old
// ones.
void PopupBattleContinueConfirm::OnContinued(const net::wire::ResponseData& answer) {
    ++TemporaryData::BattleData().UseContinueCount;
    if (m_YesButtonAction) m_YesButtonAction();
    Disappear();
    TemporaryData::BattleData().UseContinueCount = answer.Extra.ContinueCnt;
    AdoptBalances(answer);
}

// Each record is applied only if its id is present, so an answer carrying just one of them leaves
// the other balance alone.
void PopupBattleContinueConfirm::AdoptBalances(const net::wire::ResponseData& answer) {
    if (answer.UserItem.item_id) AdoptItem(answer.UserItem);
    if (answer.UserVirtualMoneySummary.id) ResponseApplication::ApplyGemSummary(answer.UserVirtualMoneySummary, "continue");
}
