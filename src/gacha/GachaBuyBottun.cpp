/*
 * Fills one buy button from its draw, refreshes its limit and balloon each frame, and turns a
 * press into a confirmation or a request. The draw must be set before Start runs, because without
 * one Start returns before anything is filled or wired. A sent draw is followed through drawing_,
 * which blocks a second one until the first has finished.
 */
#include "gacha/GachaBuyBottun.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaBuyRules.h"
#include "gacha/GachaCatalogue.h"
#include "gacha/GachaConfirm.h"
#include "gacha/PlayGacha.h"
#include "net/GachaStoreRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/ViewNodeLookup.h"
#include "shop/ShopTexts.h"
#include "state/session/TemporaryGacha.h"

#include <string>
#include <string_view>

namespace {

void SetText(const engine::Object& root, std::string_view path, const std::string& text) {
    if (auto* label = FindNodeComponent<engine::Text>(root, path)) label->SetText(text);
}

void Show(const engine::Object& root, std::string_view path, bool shown) {
    if (engine::Object* node = root.Find(path)) node->SetActive(shown);
}

}  // namespace

void GachaBuyBottun::Start() {
    if (!gachaData_) return;
    const engine::Object& root = GetObject();
    SetText(root, "price_text", std::to_string(gachaData_->price()));
    // Both title nodes are hidden first, so exactly one layout is left showing. "Ten<br>draws"
    // goes to "gacha_text_2" as two lines, while a title without the tag goes to "gacha_text_1".
    Show(root, "gacha_text_1", false);
    Show(root, "gacha_text_2", false);
    const std::string& title = gachaData_->title();
    if (title.find("<br>") != std::string::npos) {
        Show(root, "gacha_text_2", true);
        SetText(root, "gacha_text_2", ShopTexts::ReplaceAll(title, "<br>", "\n"));
    } else {
        Show(root, "gacha_text_1", true);
        SetText(root, "gacha_text_1", title);
    }
    Show(root, "gacha_pop", !gachaData_->sub_title().empty());
    if (auto* icon = FindNodeComponent<engine::Image>(root, "Ref_Use_Item")) {
        // A draw that is not paid with an item takes the icon of id 1.
        const int32_t item = GachaCatalogue::IsItemPaid(*gachaData_) ? gachaData_->item_id() : 1;
        if (auto sprite = AssetBundleCache::GetSprite(GachaBuyBottunGroup::ItemIcon(item))) icon->SetSprite(sprite);
    }
    if (auto* button = GetObject().GetComponent<engine::Button>()) {
        // The slot's button outlives this component, which the group destroys and adds anew on
        // each change. The Ref keeps a handler from reaching a component that is gone.
        const engine::Ref<GachaBuyBottun> self(this);
        button->OnClick().Add(this, [self] {
            if (self) self->OnPress();
        });
    }
    Refresh();
}

void GachaBuyBottun::Update() { Refresh(); }

void GachaBuyBottun::Refresh() {
    if (!gachaData_) return;
    const auto state = GachaBuyRules::RefreshButton(GachaCatalogue::Held(), *gachaData_);
    // Without a state the button keeps its last look.
    if (!state) return;
    const engine::Object& root = GetObject();
    auto* button = root.GetComponent<engine::Button>();
    if (button) button->SetInteractable(!state->limitReached);
    Show(root, "Ref_Limit_Reached", state->limitReached);
    auto* balloon = FindNodeComponent<engine::Text>(root, "gacha_pop/pop_text");
    if (balloon && balloon->GetText() != state->balloon) balloon->SetText(state->balloon);
    // Comes last, so a reached limit hides the balloon even if the draw has a subtitle.
    if (state->limitReached) Show(root, "gacha_pop", false);
}

void GachaBuyBottun::OnPress() {
    if (!gachaData_) return;
    if (gachaData_->price() > 0) {
        GachaConfirm::Open(gachaData_);
        return;
    }
    // A second press before the answer sends no second draw.
    if (const auto sent = drawing_.lock(); sent && !sent->Finished()) return;
    playGacha_ = std::make_shared<PlayGacha>(gachaData_);
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(true);
    net::wire::GachaStartRequest body;
    body.GachaId = std::to_string(gachaData_->id());
    auto indicator = NetworkIndicator::Create(DrawPath, net::WriteRecord(body));
    // The handler shares ownership of the draw, so the answer is still handled if the button is
    // destroyed in the meantime by a change of group.
    indicator->SetSuccessAction([draw = playGacha_](NetworkIndicator& answer) { draw->onGachaSuccess(answer); });
    // The result code's own reaction follows; the scene must not stay blocked behind it.
    indicator->SetErrorAction([](NetworkIndicator&) { PlayGacha::OnRefused(); });
    drawing_ = indicator;
    indicator->Appear();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(DrawSe);
}
