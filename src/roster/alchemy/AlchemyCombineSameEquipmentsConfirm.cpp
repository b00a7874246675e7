/*
 * Shows the selected pieces with their shares of the passive skill and sends them all when OK is
 * tapped. Start goes over the selection twice: first to gather the sum of squared skill levels,
 * the number of pieces at skill level 10 and the warning flags, then to turn these into shares
 * through GetRate. Combine keeps the ids it sends, and onSuccess hands them to
 * alchemy_confirm::Succeed before it destroys the popup.
 */
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"

#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/ResponseData.h"
#include "net/RosterRecords.h"
#include "net/WireCodec.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirmInputListener.h"
#include "roster/alchemy/AlchemyConfirmParts.h"
#include "shell/TalvaneDebug.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x115ExtendForm.h"

#include <string>

AlchemyCombineSameEquipmentsConfirm* AlchemyCombineSameEquipmentsConfirm::Create() {
    auto* popup = CreateView<AlchemyCombineSameEquipmentsConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) engine::Log(engine::LogLevel::Error, "alchemy combine confirmation: its template does not load");
    return popup;
}

AlchemyCombineSameEquipmentsConfirm* AlchemyCombineSameEquipmentsConfirm::Find() {
    return FindOpen<AlchemyCombineSameEquipmentsConfirm>();
}

float AlchemyCombineSameEquipmentsConfirm::GetRate(const SaveEquipment& e, int32_t Lv10Count, int32_t total) {
    if (Lv10Count == 1) return e.skill_level == 10 ? 100.0f : 0.0f;
    // Ten pieces at skill level 0 would divide by nothing: each then has no share.
    if (total <= 0) return 0.0f;
    // Skill levels 3 and 1 beside eight pieces at 0 give a total of 10 and shares of 90 and 10
    // percent. Multiplying by 100.0f first makes the division a float one, which keeps the
    // fraction.
    return static_cast<float>(e.skill_level * e.skill_level) * 100.0f / static_cast<float>(total);
}

void AlchemyCombineSameEquipmentsConfirm::Start() {
    WireButtons([this] { Combine(); });
    const engine::Object& root = GetObject();
    const auto pieces = TemporaryEnhancementData::GetSelectedMaterialList();
    int32_t total = 0, lv10Count = 0;
    bool grown = false, equipped = false;
    // This pass has to finish before any thumbnail is made, as each share depends on the sums over
    // all pieces.
    for (const auto& piece : pieces) {
        total += piece->skill_level * piece->skill_level;
        lv10Count += piece->skill_level == 10 ? 1 : 0;
        grown |= piece->level != 1;
        equipped |= piece->IsEquiped();
    }
    for (std::size_t index = 0; index < pieces.size() && index < 10; ++index) {
        Thum205x115Extend* thum = Thum205x115Extend::Create(*pieces[index], Thum205x115ExtendForm::Lv, nullptr);
        // A thumbnail that cannot be made leaves its slot empty; the others keep the slot of their
        // own index.
        if (!thum) continue;
        thum->SetCombinePercent(GetRate(*pieces[index], lv10Count, total));
        alchemy_confirm::PlaceThumbnail(*thum, root, static_cast<int32_t>(index));
    }
    alchemy_confirm::HideWhen(root, alchemy_confirm::LevelAlertName, !grown);
    // A single piece at skill level 10 is certain to pass its skill on, so the skill warning
    // starts with the second one.
    alchemy_confirm::HideWhen(root, alchemy_confirm::SkillAlertName, lv10Count <= 1);
    alchemy_confirm::HideWhen(root, alchemy_confirm::EquipmentAlertName, !equipped);
    alchemy_confirm::FillGlint(root);
}

void AlchemyCombineSameEquipmentsConfirm::Combine() {
    if (m_Sending) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
    net::wire::AlchemyCombineRequest body;
    for (const auto& piece : TemporaryEnhancementData::GetSelectedMaterialList()) {
        TalvaneDebug::Log(std::to_string(piece->id), TalvaneDebug::LogTarget::Standard);
        TalvaneDebug::Log(std::to_string(piece->equipment_id), TalvaneDebug::LogTarget::Standard);
        body.UserEquipmentIds.push_back(piece->id);
    }
    m_SentIds = body.UserEquipmentIds;
    Send(Path, net::WriteRecord(body), AlchemyAnswer::Kind::Combine, m_SentIds);
}

void AlchemyCombineSameEquipmentsConfirm::onSuccess(const net::wire::ResponseData& data) {
    // Copied into a local list, because a success empties the shared selection and a reference to
    // it would lose the ids.
    const std::vector<int32_t> sent = m_SentIds.empty() ? TemporaryEnhancementData::SelectedMaterialIdList() : m_SentIds;
    alchemy_confirm::Succeed(AlchemyAnswer::Kind::Combine, sent, data);
    m_Sending = false;
    // Destroyed at once and as the last step, whatever Succeed returned, unlike the transform
    // popup, which may wait under the effect.
    GetRuntime().Destroy(GetObject());
}

std::optional<InputListenerClass> AlchemyCombineSameEquipmentsConfirm::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCombineSameEquipmentsConfirmInputListener>();
}
