/*
 * Asks the player to confirm one gacha draw and starts it, offers the gem shop when the balance is
 * too low, or closes. Open hands over the gacha, Start blocks the scene and calls Build, and the
 * input listener routes the buttons to Draw, ToShop and Close. Draw and ToShop set leaving_, which
 * locks out further taps and tells OnAfterDisappear to leave the scene alone. Close leaves it
 * unset, so the scene is released once the popup has disappeared.
 */
#include "gacha/GachaConfirm.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/PlayGacha.h"
#include "net/GachaStoreRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/TalvaneDebug.h"
#include "shell/ViewNodeLookup.h"
#include "shop/ShopTexts.h"
#include "shop/GemPurchase.h"
#include "state/SaveData.h"
#include "state/session/TemporaryGacha.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

constexpr const char* ContentPath = "PopFrame/Ref_Content/";
// The underscore before "Text" is a full-width character. It is part of the node name being looked
// up, so don't retype it as an ASCII one.
constexpr const char* GemAlertPath = "PopFrame/Ref_Content/Ref_Alert/Ref_Gem_Alert＿Text";
constexpr const char* ShortAlertPath = "PopFrame/Ref_Content/Ref_Alert/Ref_NotItem_Alert_Text";
constexpr const char* ArrowPath = "PopFrame/Ref_Content/Ref_ItemCount/Ref_Gacha_Confirm_Arrow";
constexpr const char* AfterCountPath = "PopFrame/Ref_Content/Ref_ItemCount/Ref_After_ItemCount_Text";

// The placeholders are read from the label's own text and overwritten by the result, so a label
// can be filled only once. A missing label is skipped.
void ReplaceIn(engine::Text* label, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    if (!label) return;
    std::string text = label->GetText();
    for (const auto& [placeholder, value] : values) text = ShopTexts::ReplaceAll(std::move(text), placeholder, value);
    label->SetText(std::move(text));
}

void ReplaceIn(const engine::Object& root, const std::string& path,
               std::initializer_list<std::pair<std::string_view, std::string>> values) {
    ReplaceIn(FindNodeComponent<engine::Text>(root, path), values);
}

void ShowPath(const engine::Object& root, std::string_view path, bool shown) {
    if (engine::Object* node = root.Find(path)) node->SetActive(shown);
}

void PlayOk() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
}

// An unknown id or an empty master entry gives an empty name, so the texts lose the word but the
// popup still opens.
std::string PaymentItemName(int32_t itemId) {
    const auto& items = MasterData::itemList();
    const auto found = items.find(itemId);
    return found != items.end() && found->second ? found->second->name() : std::string();
}

}  // namespace

// The balance follows what the gacha accepts: the held count of its item, bought gems only, or all
// gems together. An unhandled paid_type is logged and gives a zero balance, which Build treats as
// too little for any price above 0.
GachaConfirm::Payment GachaConfirm::PaymentOf(const TemporaryGacha& gacha) {
    switch (gacha.paid_type()) {
        case TemporaryGacha::PAID_TYPE::ITEM:
            return {gacha.item_id(), SaveData::GetItemCount(gacha.item_id()), "枚"};
        case TemporaryGacha::PAID_TYPE::PURCHASE_GEM:
            return {MasterItem::ID_GEM, SaveData::GetBuyingGemValue(), "個"};
        case TemporaryGacha::PAID_TYPE::GEM:
            return {MasterItem::ID_GEM_FREE, SaveData::GetAllGemValue(), "個"};
    }
    TalvaneDebug::Log("paid_type == null", TalvaneDebug::LogTarget::Standard);
    return {0, 0, ""};
}

GachaConfirm* GachaConfirm::Open(std::shared_ptr<const TemporaryGacha> gacha) {
    GachaConfirm* popup = CreateView<GachaConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->SetGachaData(std::move(gacha));
    popup->Appear();
    return popup;
}

std::optional<InputListenerClass> GachaConfirm::InputListenerType() const {
    return InputListenerClass::Of<GachaConfirmInputListener>();
}

void GachaConfirm::Start() {
    PopupBase::Start();
    // Without a gacha the method returns before playGacha_ exists and before the scene is blocked.
    // Draw then refuses to run, while Close still works.
    if (!gachaData_) {
        engine::Log(engine::LogLevel::Warning, "gacha confirmation: opened without a gacha");
        return;
    }
    playGacha_ = std::make_shared<PlayGacha>(gachaData_);
    if (Gacha* scene = Gacha::Instance()) {
        // Both settings hold while the popup is open; OnAfterDisappear reverses them when the
        // player cancels.
        scene->IsDetailAnim = false;
        scene->SetRaycast(true);
    } else {
        engine::Log(engine::LogLevel::Warning, "gacha confirmation: no gacha scene to block");
    }
    Build();
}

// Runs once per popup, because filling the labels uses up their placeholders. It first picks the
// visible nodes by balance and payment kind, then fills the texts and the icon.
void GachaConfirm::Build() {
    const engine::Object& root = GetObject();
    const Payment payment = PaymentOf(*gachaData_);
    const std::string item = PaymentItemName(payment.itemId);
    const int32_t price = gachaData_->price();
    const bool itemPaid = gachaData_->paid_type() == TemporaryGacha::PAID_TYPE::ITEM;
    // A balance equal to the price is enough: 300 against 300 can be drawn and shows 0 afterwards.
    short_ = payment.balance < price;

    if (short_) {
        ShowPath(root, GemAlertPath, false);
        ShowPath(root, ArrowPath, false);
        ShowPath(root, AfterCountPath, false);
        ReplaceIn(root, ShortAlertPath, {{"{item}", item}});
        if (itemPaid) {
            // No shop sells gacha items: one cancel in the middle.
            ShowPath(root, CancelButtonPath, true);
            if (engine::Object* cancel = root.Find(CancelButtonPath)) {
                engine::Vector3 at = cancel->LocalPosition();
                at.x = 0;
                cancel->SetLocalPosition(at);
            }
            ShowPath(root, RedCancelButtonPath, false);
            ShowPath(root, BuyButtonPath, false);
        } else {
            // Gems can be bought, so the buy button, which leads to ToShop, appears together with
            // the red cancel button.
            ShowPath(root, CancelButtonPath, false);
            ShowPath(root, RedCancelButtonPath, true);
            ShowPath(root, BuyButtonPath, true);
        }
        ShowPath(root, GachaButtonPath, false);
    } else {
        ShowPath(root, ShortAlertPath, false);
        // The gem alert survives only for a gacha of type GEM that the player can pay for.
        if (gachaData_->paid_type() != TemporaryGacha::PAID_TYPE::GEM) ShowPath(root, GemAlertPath, false);
        ShowPath(root, CancelButtonPath, true);
        ShowPath(root, GachaButtonPath, true);
        ShowPath(root, BuyButtonPath, false);
    }

    // The title label lies in the popup's own frame; looked up by name there, so that no other screen's
    // label of that name can take the title.
    if (engine::Object* title = root.FindDescendant(TitleLabelName))
        ReplaceIn(title->GetComponent<engine::Text>(), {{"{gacha_group_title}", ShopTexts::ReplaceAll(gachaData_->title(), "<br>", "")}});
    const std::string content = ContentPath;
    ReplaceIn(root, content + "Gacha_Confirm_Text",
              {{"{item}", item},
               {"{price}", std::to_string(price)},
               {"{number}", std::to_string(gachaData_->number())},
               {"{counter_suffix}", payment.counterSuffix}});
    ReplaceIn(root, content + "Ref_ItemCount/Ref_Item_Text", {{"{item}", item}});
    ReplaceIn(root, content + "Ref_ItemCount/Ref_Brfore_ItemCount_Text", {{"{B_item_count}", std::to_string(payment.balance)}});
    // Widened to 64 bits before subtracting, so the difference cannot overflow. 500 less 300
    // writes "200". When the balance is short the number is negative, but this label was hidden
    // above.
    ReplaceIn(root, content + "Ref_ItemCount/Ref_After_ItemCount_Text",
              {{"{A_item_count}", std::to_string(static_cast<int64_t>(payment.balance) - price)}});
    if (auto* icon = FindNodeComponent<engine::Image>(root, content + "Ref_ItemCount/Ref_Item_Icon")) {
        // If the sprite cannot be loaded, the image keeps the one it already has.
        if (auto sprite = AssetBundleCache::GetSprite(GachaBuyBottunGroup::ItemIcon(payment.itemId)))
            icon->SetSprite(std::move(sprite));
        else
            engine::Log(engine::LogLevel::Warning, "gacha confirmation: no icon " + GachaBuyBottunGroup::ItemIcon(payment.itemId));
    }
}

// Sends the draw request and removes the popup without waiting for the answer. Returns null when
// the call is ignored: already leaving, disappearing, or opened without a gacha.
std::shared_ptr<NetworkIndicator> GachaConfirm::Draw() {
    if (leaving_ || IsRunningDisappearEnumeartor() || !gachaData_ || !playGacha_) return nullptr;
    // Set before anything is sent, so a second tap cannot start a second draw.
    leaving_ = true;
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(true);
    net::wire::GachaStartRequest body;
    body.GachaId = std::to_string(gachaData_->id());
    auto indicator = NetworkIndicator::Create(DrawPath, net::WriteRecord(body));
    // The action holds its own share of the PlayGacha and nothing of the popup, which is destroyed
    // below, possibly long before the answer arrives.
    indicator->SetSuccessAction([draw = playGacha_](NetworkIndicator& answer) { draw->onGachaSuccess(answer); });
    // The result code's own reaction follows; the scene must not stay blocked behind it.
    indicator->SetErrorAction([](NetworkIndicator&) { PlayGacha::OnRefused(); });
    indicator->Appear();
    PlayOk();
    Dismiss();
    return indicator;
}

// Takes the same lock as Draw, so only one of the two can run. The scene is released here because
// OnAfterDisappear does nothing once leaving_ is set.
void GachaConfirm::ToShop() {
    if (leaving_ || IsRunningDisappearEnumeartor()) return;
    leaving_ = true;
    GemPurchase::Open(PurchaseType::GemPurchase);
    Dismiss();
    PlayOk();
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(false);
}

// Only starts the disappearance; the scene stays blocked until OnAfterDisappear. Taps during that
// time are ignored by the check above.
void GachaConfirm::Close() {
    if (leaving_ || IsRunningDisappearEnumeartor()) return;
    Disappear();
}

void GachaConfirm::OnAfterDisappear() {
    // After Draw the scene must stay blocked for the request, and ToShop has already released it,
    // so neither may be undone here.
    if (leaving_) return;
    if (Gacha* scene = Gacha::Instance()) {
        scene->SetRaycast(false);
        scene->IsDetailAnim = true;
    }
}

// Removes the popup directly instead of through Disappear. The listener is retired first, while
// the popup it belongs to still exists.
void GachaConfirm::Dismiss() {
    if (InputListener* listener = GetInputListener()) listener->Retire();
    GetRuntime().Destroy(GetObject());
}

void GachaConfirmInputListener::SetUp() {
    // Each handler captures this reference and tests it again, since the popup may be destroyed
    // before the handler runs.
    const engine::Ref<GachaConfirm> popup = GetComponent<GachaConfirm>();
    if (!popup) return;
    const engine::Object& root = popup->GetObject();
    const auto on = [&](const char* path, Call call) {
        // A path without a button simply gets no listener, so a layout lacking one of them still
        // works.
        if (auto* button = FindNodeComponent<engine::Button>(root, path)) AddClickListener(*button, std::move(call));
    };
    const auto close = [popup] {
        if (popup) popup->Close();
    };
    on(GachaConfirm::GachaButtonPath, [popup] {
        if (popup) popup->Draw();
    });
    on(GachaConfirm::BuyButtonPath, [popup] {
        if (popup) popup->ToShop();
    });
    // Both cancel buttons share one action, as Build shows one or the other depending on balance
    // and payment.
    on(GachaConfirm::CancelButtonPath, close);
    on(GachaConfirm::RedCancelButtonPath, close);
    // The back button acts only while IsNeareset holds for this popup, and then takes the same
    // path as a cancel button.
    AddAndroidBackButtonListener([popup, close] {
        if (popup && popup->IsNeareset()) close();
    });
}
