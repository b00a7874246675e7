/*
 * Fills one banner page from its odds row and keeps its moving parts in step with scrolling. The
 * odds and the group id must be set before Start runs: without odds it leaves the page as the
 * template has it and connects no button. Start and OnDetail build their stats from the same
 * preview helpers, so page and popup start from the same maximum values. Opening a detail clears
 * the scene's IsDetailAnim, and the popup's callback sets it again. OnScrolled creates and
 * destroys the effect by distance from the viewport.
 */
#include "gacha/GachaRecommended.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "script/CharacterManager.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SaveCharacter.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryGachaOdds.h"
#include "sdk/core/TryParseInt32.h"
#include "ui/DetailPopups.h"

#include <algorithm>
#include <cmath>

namespace {

// An unknown id gives a null pointer, so callers can look up and test in one `if`.
template <typename T>
std::shared_ptr<const T> Row(const MasterData::Map<int32_t, T>& table, int32_t id) {
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

// A node the template lacks is passed over, so one page layout may leave out parts another has.
void Show(const engine::Object& root, std::string_view path, bool shown) {
    if (engine::Object* node = root.Find(path)) node->SetActive(shown);
}

void SetText(const engine::Object& root, std::string_view path, const std::string& text) {
    if (auto* label = FindNodeComponent<engine::Text>(root, path)) label->SetText(text);
}

void ShowStats(const engine::Object& root, int32_t hp, int32_t attack, int32_t defense) {
    SetText(root, "Ref_Status/Ref_MaxHP", std::to_string(hp));
    SetText(root, "Ref_Status/Ref_MaxAttack", std::to_string(attack));
    SetText(root, "Ref_Status/Ref_MaxDefense", std::to_string(defense));
}

// Builds a throwaway item from the master row at its maximum level and maximum passive skill
// level; the player's own equipment is not read.
std::shared_ptr<SaveEquipment> PreviewEquipment(const MasterEquipment& master) {
    return std::make_shared<SaveEquipment>(master.id(), master.max_level(), 0, master.skill_passive_max_level());
}

// The id is applied first: SetMaxLv takes no argument and can only work from what the object
// already holds.
std::shared_ptr<SaveCharacter> PreviewCharacter(int32_t charaId) {
    auto character = std::make_shared<SaveCharacter>();
    character->ApplyNotPossessionCharaParam(charaId);
    character->SetMaxLv();
    return character;
}

// Handed to the detail popups as their callback. It asks for the scene again when called, because
// the scene may be gone by then.
void ResumePaging() {
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = true;
}

}  // namespace

// With resource id "c12" the path ends in "/Image/pickup_c12.png", below the bundle of the group.
std::string GachaRecommended::PickupPath(int32_t groupId, const std::string& resourceId) {
    return Gacha::GroupBundle(groupId) + "/Image/pickup_" + resourceId + ".png";
}

// Loading the sprite serves as the test for its existence. The default branch covers characters
// and also kinds not listed here, so the result is a path in every case.
std::string GachaRecommended::PictureOf(int32_t groupId, int32_t rewardType, const std::string& resourceId) {
    const std::string pickup = PickupPath(groupId, resourceId);
    if (AssetBundleCache::GetSprite(pickup)) return pickup;
    switch (rewardType) {
        case EquipmentReward:
            return DummyEquipment;
        case ElementStoneReward:
            return DummyElementStone;
        default:
            return DummyCharacter;
    }
}

// Empty without odds, for a kind not listed, or when the master table has no row for the reward.
std::string GachaRecommended::ResourceId() const {
    if (!TemporaryGachaOdds) return {};
    const int32_t id = TemporaryGachaOdds->reward_id();
    switch (TemporaryGachaOdds->reward_type()) {
        case EquipmentReward:
            if (auto row = Row(MasterData::equipmentList(), id)) return row->GetResourceId();
            break;
        case CharacterReward:
            if (auto row = Row(MasterData::charaList(), id)) return row->GetResourceId();
            break;
        case ElementStoneReward:
            if (auto row = Row(MasterData::elementStoneList(), id)) return row->GetResourceId();
            break;
        default:
            break;
    }
    return {};
}

void GachaRecommended::Start() {
    ViewBase::Start();
    if (!TemporaryGachaOdds) return;
    const engine::Object& root = GetObject();
    const int32_t id = TemporaryGachaOdds->reward_id();
    const int32_t kind = TemporaryGachaOdds->reward_type();
    // Each kind hides the nodes it has no data for: equipment keeps its stats, an element stone
    // keeps none of the three, and a character keeps them all. If the master row is missing, the
    // texts stay as the template has them.
    switch (kind) {
        case EquipmentReward:
            Show(root, "Ref_CharaVoice", false);
            Show(root, "Ref_MiniChara_root", false);
            if (auto master = Row(MasterData::equipmentList(), id)) {
                const auto preview = PreviewEquipment(*master);
                ShowStats(root, preview->hp, preview->attack, preview->defense);
            }
            break;
        case ElementStoneReward:
            Show(root, "Ref_CharaVoice", false);
            Show(root, "Ref_Status", false);
            Show(root, "Ref_MiniChara_root", false);
            break;
        case CharacterReward:
            if (auto master = Row(MasterData::charaList(), id)) {
                SetText(root, "Ref_CharaVoice/Ref_VoiceActor", master->voice_actor());
                const auto preview = PreviewCharacter(id);
                ShowStats(root, preview->hp, preview->attack, preview->defense);
            }
            break;
        default:
            break;
    }
    const std::string resourceId = ResourceId();
    if (auto* picture = FindNodeComponent<engine::Image>(root, "Ref_Bg"))
        if (auto sprite = AssetBundleCache::GetSprite(PictureOf(GachaGroupId, kind, resourceId)))
            picture->SetSprite(sprite);
    // The listener holds an engine::Ref and tests it before the call, so a click that comes after
    // the page is gone does nothing.
    if (auto* button = FindNodeComponent<engine::Button>(root, "Ref_gacha_button_status")) {
        const engine::Ref<GachaRecommended> self(this);
        button->OnClick().Add(this, [self] {
            if (self) self->OnDetail();
        });
    }
}

// The master row is checked before paging is stopped in each case. Stopping first would leave
// IsDetailAnim false with no popup to call ResumePaging.
void GachaRecommended::OnDetail() {
    if (!TemporaryGachaOdds) return;
    const int32_t id = TemporaryGachaOdds->reward_id();
    switch (TemporaryGachaOdds->reward_type()) {
        case EquipmentReward:
            if (auto master = Row(MasterData::equipmentList(), id)) {
                if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = false;
                GetDetailPopups().EquipmentDetail(PreviewEquipment(*master), true, ResumePaging);
            }
            return;
        case ElementStoneReward:
            if (auto master = Row(MasterData::elementStoneList(), id)) {
                if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = false;
                GetDetailPopups().ElementStoneDetail(master, ResumePaging);
            }
            return;
        case CharacterReward:
            // The row is only tested here, since the preview is built from the id.
            if (Row(MasterData::charaList(), id)) {
                if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = false;
                GetDetailPopups().CharacterDetail(PreviewCharacter(id), true, ResumePaging);
            }
            return;
        default:
            // Another kind opens nothing, and the pages keep turning.
            return;
    }
}

// The scroll position passed in is ignored; the page compares its own position with that of its
// grandparent, so it must sit exactly two levels below the viewport.
void GachaRecommended::OnScrolled(engine::Vector2) {
    const engine::Object* viewport = GetObject().Parent() ? GetObject().Parent()->Parent() : nullptr;
    const auto* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!viewport || !rect) return;
    const float distance = std::abs(GetObject().Position().x - viewport->Position().x);
    const float width = rect->Size().x;
    // In view means less than one page width away. With a width of 600, a distance of 599 creates
    // the effect, 601 removes it, and exactly 600 changes nothing.
    if (distance < width) {
        if (!effectObj_) {
            // If the host node or the template is missing, effectObj_ stays null and the next
            // scroll event in view tries again.
            if (engine::Object* host = GetObject().Find("Ref_Kirakira"))
                if (engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectTemplate, host)) {
                    effect->SetLocalScale(engine::Vector3::One());
                    effect->SetLocalPosition(engine::Vector3{});
                    effectObj_ = engine::Ref<engine::Object>(effect);
                }
        }
        if (!miniCharaLoaded_ && TemporaryGachaOdds && TemporaryGachaOdds->reward_type() == CharacterReward) {
            // Once: a character whose body is missing is not asked for again at every move.
            miniCharaLoaded_ = true;
            // "c12" becomes "12" and then 12; the letter is passed to LoadCharacterEx as a
            // separate argument.
            std::string digits = ResourceId();
            digits.erase(std::remove(digits.begin(), digits.end(), 'c'), digits.end());
            const auto index = Tessera::TryParseInt32(digits);
            CharacterManager* characters = CharacterManager::getInstance();
            engine::Object* root = GetObject().Find("Ref_MiniChara_root");
            if (index && characters && root)
                miniChara_ = engine::Ref<engine::Object>(
                    characters->LoadCharacterEx("c", *index, "DefaultCharaMaterial", "wait", root));
        }
    } else if (distance > width && effectObj_) {
        // Only the effect is taken down. The small character stays, and miniCharaLoaded_ keeps it
        // from being loaded twice.
        GetRuntime().Destroy(*effectObj_);
        // Clearing the reference lets the effect be created anew when the page comes back into
        // view.
        effectObj_ = nullptr;
    }
}
