/*
 * Plays the materials going into the fire and then opens the next view. Start fills the numbered
 * slots, either with one piece and its auxiliary material or with the list of chosen pieces, and
 * starts a routine that waits for the burst and then the animator. The routine leads to the second
 * effect and Skip leads straight to the result; ended_ makes sure that one of the two paths runs.
 * Whichever runs creates its successor first and destroys this view last.
 */
#include "roster/alchemy/AlchemyEffectBefor.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/Rarity.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyStage.h"

#include <string>

namespace {

// The highest slot number used; slots and halos are numbered from 1.
constexpr int CombineCount = 10;
constexpr float AuxiliaryScale = 2.5f;

/// The master item of the auxiliary material of the rarity; 0 for a rarity without one.
int32_t AuxiliaryItemId(Rarity rarity) {
    switch (rarity) {
        case Rarity::R: return 15;
        case Rarity::SR: return 16;
        case Rarity::UR: return 17;
        case Rarity::LE: return 18;
    }
    return 0;
}

// The picture is the "Image" child of the numbered slot; nullptr when the slot, the child or its
// component is missing, which callers treat as nothing to fill.
engine::Image* SlotImage(const engine::Object& root, int number) {
    engine::Object* slot = root.FindDescendant(alchemy_stage::ItemNodeName(number));
    engine::Object* image = slot ? slot->Find("Image") : nullptr;
    return image ? image->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

AlchemyEffectBefor* AlchemyEffectBefor::Create(std::vector<SaveEquipment> selected, SaveEquipment combine) {
    auto* view = CreateView<AlchemyEffectBefor>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    view->m_Selected = std::move(selected);
    view->m_Combine = std::move(combine);
    // A view that cannot be placed is destroyed here, since the caller gets nullptr and could not
    // do it.
    if (!alchemy_stage::PlaceUnderPopupRoot(*view, "alchemy effect")) {
        view->GetRuntime().Destroy(view->GetObject());
        return nullptr;
    }
    return view;
}

void AlchemyEffectBefor::SetUp() {
    ViewBase::SetUp();
    if (engine::Object* skip = GetObject().FindDescendant("Ref_Skip"))
        if (auto* button = skip->GetComponent<engine::Button>()) {
            const engine::Ref<AlchemyEffectBefor> self = this;
            button->OnClick().Add([self] {
                if (self) self->Skip();
            });
        }
}

void AlchemyEffectBefor::Start() {
    // Kept in a member because the routine started at the end of this method looks for the fire
    // root under it.
    m_BgObj = alchemy_stage::AttachBackground(*this, "alchemy effect");
    const engine::Object& root = GetObject();
    // A single piece means a transform: slot 1 shows the piece and slot 2 the material its rarity
    // calls for. Any other number of pieces fills the slots in selection order.
    if (m_Selected.size() == 1) {
        const SaveEquipment& piece = m_Selected.front();
        const auto& rows = MasterData::equipmentList();
        const auto master = rows.find(piece.equipment_id);
        if (master != rows.end() && master->second) {
            if (engine::Image* image = SlotImage(root, 1)) {
                AssetBundleCache::SetStanding(*image, master->second->GetResourceId(), *this);
                image->SetNativeSize();
            }
            const auto& items = MasterData::itemList();
            // The rarity comes from the piece's master row, not from the saved piece. An SR piece,
            // for example, looks up item 16 for slot 2.
            const auto item = items.find(AuxiliaryItemId(master->second->rarity()));
            engine::Image* image = SlotImage(root, 2);
            if (image && item != items.end() && item->second) {
                AssetBundleCache::SetThumSprite256x256(*image, ThumSource::Item, item->second->GetResourceId());
                image->SetNativeSize();
                // Enlarges the thumbnail after its native size is set; the standing picture in
                // slot 1 keeps its native size.
                image->GetObject().SetLocalScale({AuxiliaryScale, AuxiliaryScale, 1});
            }
        } else {
            engine::Log(engine::LogLevel::Warning,
                        "alchemy effect: no equipment row " + std::to_string(piece.equipment_id) + " to show");
        }
        // A transform uses two slots, so slots 3 to 10 and their halos are switched off.
        for (int number = 3; number <= CombineCount; ++number) {
            if (engine::Object* slot = root.FindDescendant(alchemy_stage::ItemNodeName(number))) slot->SetActive(false);
            if (engine::Object* halo = root.FindDescendant(alchemy_stage::HaloNodeName(number))) halo->SetActive(false);
        }
    } else {
        const auto& rows = MasterData::equipmentList();
        // Stops at the tenth slot or the last piece, whichever comes first. Slot numbers start at
        // 1 and the list at 0, so slot 10 shows m_Selected[9].
        for (int number = 1; number <= CombineCount && number <= static_cast<int>(m_Selected.size()); ++number) {
            const auto master = rows.find(m_Selected[number - 1].equipment_id);
            engine::Image* image = SlotImage(root, number);
            // A piece without a picture node or master row is passed over without moving the
            // others: the next piece still goes to its own slot.
            if (!image || master == rows.end() || !master->second) continue;
            AssetBundleCache::SetStanding(*image, master->second->GetResourceId(), *this);
            image->SetNativeSize();
        }
    }
    StartRoutine(FireEnumerator());
}

engine::Routine AlchemyEffectBefor::FireEnumerator() {
    // With no background or fire root the reference is empty, and the routine goes on to the
    // animator after one frame.
    const engine::Ref<engine::Object> burst = alchemy_stage::BuildBurst(alchemy_stage::FireRoot(m_BgObj.Get()));
    co_await engine::NextFrame{};
    while (burst) co_await engine::NextFrame{};
    bool logged = false;
    while (!alchemy_stage::Reached(GetComponent<engine::Animator>(), 1.0, logged, "alchemy effect " + GetObject().Name()))
        co_await engine::NextFrame{};
    // A skip may have ended the view while the routine was waiting; without this check a second
    // successor would open.
    if (ended_) co_return;
    ended_ = true;
    // If the second effect cannot be created, the result opens directly, so the player still sees
    // the combined piece.
    if (!AlchemyEffectAfter::Create(m_Combine)) AlchemyCombineResult::Create(m_Combine, nullptr);
    GetRuntime().Destroy(GetObject());
}

// Passes nullptr as the result's base because this view is destroyed right afterwards.
void AlchemyEffectBefor::Skip() {
    if (ended_) return;
    ended_ = true;
    AlchemyCombineResult::Create(m_Combine, nullptr);
    GetRuntime().Destroy(GetObject());
}

void AlchemyEffectBefor::PlaySe() {
    // The limit is the number of chosen pieces: ten for a full combine, so an eleventh event is
    // silent.
    if (m_PlaySeCount >= static_cast<int>(m_Selected.size())) return;
    ++m_PlaySeCount;
    alchemy_stage::PlaySe(alchemy_stage::MaterialMoveSe);
}

void AlchemyEffectBefor::PlayAfterSe() {
    if (m_PlayAfterSeCount >= static_cast<int>(m_Selected.size())) return;
    ++m_PlayAfterSeCount;
    alchemy_stage::PlaySe(alchemy_stage::MaterialAbsorbSe);
}

// The animation names its callbacks by text, so these two strings have to match the function names
// set in its events.
bool AlchemyEffectBefor::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlaySe") PlaySe();
    else if (event.functionName == "PlayAfterSe") PlayAfterSe();
    else return false;
    return true;
}
