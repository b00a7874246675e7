/*
 * Shows the one selected piece beside the auxiliary item its rarity calls for, and sends that
 * piece when OK is tapped. Start fills the slots, warnings and glint from the shared selection in
 * TemporaryEnhancementData. Transform reads the same selection again, remembers the id and hands
 * the call to Send. onSuccess passes the remembered id on to alchemy_confirm::Succeed, whose
 * return decides whether the popup stays under the effect or closes itself.
 */
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirmInputListener.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyConfirmParts.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x115ExtendForm.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The auxiliary material of the piece's rarity: the held record, else its master row (held 0);
/// nullptr (logged) when neither is there.
Thum205x115Extend* AuxiliaryThumbnail(const SaveEquipment& piece) {
    const int32_t rarity = AlchemyCombineSelect::RarityOf(piece);
    // Rarities count from 1 and the id array from 0, so rarity 2 takes entry 1. RarityOf gives 0
    // for a piece without a master row, and this check turns it away before the subtraction below
    // could wrap around.
    if (rarity < 1 || rarity > static_cast<int32_t>(AlchemyCombineSelect::AuxiliaryItemIds.size())) {
        engine::Log(engine::LogLevel::Warning, "alchemy transform confirmation: the piece has no rarity");
        return nullptr;
    }
    const int32_t itemId = AlchemyCombineSelect::AuxiliaryItemIds[static_cast<std::size_t>(rarity - 1)];
    const auto& items = SaveData::ItemList();
    // Entries of the item list are tested for null before their id is read.
    const auto held = std::find_if(items.begin(), items.end(), [itemId](const auto& item) { return item && item->ItemId == itemId; });
    if (held != items.end()) return Thum205x115Extend::Create(**held, Thum205x115ExtendForm::RequiredCount, nullptr);
    const auto& masters = MasterData::itemList();
    const auto master = masters.find(itemId);
    if (master == masters.end() || !master->second) {
        engine::Log(engine::LogLevel::Warning, "alchemy transform confirmation: no item " + std::to_string(itemId));
        return nullptr;
    }
    return Thum205x115Extend::Create(*master->second, Thum205x115ExtendForm::RequiredCount, nullptr);
}

}  // namespace

AlchemyCombineEquipmentAndItemConfirm* AlchemyCombineEquipmentAndItemConfirm::Create() {
    auto* popup = CreateView<AlchemyCombineEquipmentAndItemConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) engine::Log(engine::LogLevel::Error, "alchemy transform confirmation: its template does not load");
    return popup;
}

AlchemyCombineEquipmentAndItemConfirm* AlchemyCombineEquipmentAndItemConfirm::Find() {
    return FindOpen<AlchemyCombineEquipmentAndItemConfirm>();
}

void AlchemyCombineEquipmentAndItemConfirm::Start() {
    WireButtons([this] { Transform(); });
    const engine::Object& root = GetObject();
    const auto pieces = TemporaryEnhancementData::GetSelectedMaterialList();
    // A transform takes a single piece, so only the front of the selection counts. With an empty
    // selection the popup still opens, without thumbnails.
    const std::shared_ptr<SaveEquipment> piece = pieces.empty() ? nullptr : pieces.front();
    if (piece) {
        if (Thum205x115Extend* thum = Thum205x115Extend::Create(*piece, Thum205x115ExtendForm::Lv, nullptr)) {
            thum->SetCombinePercent(100.0f);
            alchemy_confirm::PlaceThumbnail(*thum, root, 0);
        }
        if (Thum205x115Extend* thum = AuxiliaryThumbnail(*piece)) {
            alchemy_confirm::PlaceThumbnail(*thum, root, 1);
            thum->SetRequiredCount(1);
        }
    }
    // The conditions say when a warning is not needed: a piece at level 5 keeps the level warning,
    // one at level 1 loses it. Without a piece both warnings are hidden.
    alchemy_confirm::HideWhen(root, alchemy_confirm::LevelAlertName, !piece || piece->level == 1);
    alchemy_confirm::HideWhen(root, alchemy_confirm::EquipmentAlertName, !piece || !piece->IsEquiped());
    alchemy_confirm::FillGlint(root);
}

void AlchemyCombineEquipmentAndItemConfirm::Transform() {
    // Tested before the sound as well as before the send, so a second tap is silent too.
    if (m_Sending) return;
    const auto& chosen = TemporaryEnhancementData::SelectedMaterialIdList();
    if (chosen.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
    net::wire::AlchemyTransformRequest body;
    body.UserEquipmentId = chosen.front();
    // Kept apart from the shared selection, so that onSuccess applies the piece that was sent even
    // if the selection has changed while the call was under way.
    m_SentId = body.UserEquipmentId;
    Send(Path, net::WriteRecord(body), AlchemyAnswer::Kind::Transform, {m_SentId});
}

void AlchemyCombineEquipmentAndItemConfirm::onSuccess(const net::wire::ResponseData& data) {
    // An m_SentId of 0 means that Transform has recorded no piece. The front of the selection then
    // stands in for it, or 0 when that is empty as well.
    const int32_t sent = m_SentId != 0 ? m_SentId
                         : TemporaryEnhancementData::SelectedMaterialIdList().empty()
                             ? 0
                             : TemporaryEnhancementData::SelectedMaterialIdList().front();
    // The popup stays under the effect, not to be sent again, until the result closes it; without an
    // effect nothing would close it.
    if (!alchemy_confirm::Succeed(AlchemyAnswer::Kind::Transform, {sent}, data)) {
        m_Sending = false;
        Disappear();
    }
}

std::optional<InputListenerClass> AlchemyCombineEquipmentAndItemConfirm::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCombineEquipmentAndItemConfirmInputListener>();
}
