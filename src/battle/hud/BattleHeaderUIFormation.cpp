// The header's formation slots: visibility, pattern icon, edge, base, cool-time digits, the
// formation-buff icon with its start effect, and the cool-time end effect.

#include "battle/hud/BattleHeaderUI.h"

#include "battle/hud/FormationIconBuff.h"
#include "battle/hud/HudEffect.h"
#include "battle/hud/StatusAttributeColor.h"
#include "content/AssetBundleCache.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* FormationEdgeName = "edge";
// FormationStart gives this name to the icon it creates and later searches for it to see whether
// the effect is already up, so both uses must keep the same name.
constexpr const char* FormationIconName = "FormationIcon";

/// Main member j; nullptr past the party's end.
std::shared_ptr<TemporaryBattleCharacter> FormationMember(int32_t j) {
    const auto& party = TemporaryData::BattleData().CharacterList();
    // The party may have fewer than three members, so j is held against the list's size as well as
    // the slot count.
    if (j < 0 || j >= BattleHeaderUI::FormationSlotCount || j >= static_cast<int32_t>(party.size())) return nullptr;
    return party[static_cast<std::size_t>(j)];
}

std::string FormationAsset(std::string_view relative) {
    return std::string(BattleHeaderUI::FormationIconFolder) + std::string(relative);
}

// True picks the default UI material, false the grayscale one that makes a picture look
// unavailable.
std::shared_ptr<engine::Material> FormationMaterial(bool normal) {
    const std::string_view name = normal ? BattleHeaderUI::DefaultMaterialName : BattleHeaderUI::GrayscaleMaterialName;
    return AssetBundleCache::GetMaterial(std::string(BattleHeaderUI::MaterialFolder) + std::string(name) + ".mat");
}

Attribute FormationStoneAttribute(const TemporaryBattleCharacter& member) {
    const auto stone = member.MasterElementStone();
    return stone ? stone->attribute() : Attribute::None;
}

// Finds the enumerator's name by its value. An attribute that is not in the table gives an empty
// view, so the edge path built from it ends in "Edge_Frame/.png".
std::string_view FormationAttributeName(Attribute attribute) {
    for (const auto& row : EnumNames(Attribute{}))
        if (row.value == static_cast<int64_t>(attribute)) return row.name;
    return {};
}

void FormationDestroyChildren(engine::Object& parent) {
    for (engine::Object* child : parent.Children()) parent.GetRuntime().Destroy(*child);
}

/// The cool time left rounded up, as text ("0" when it has run out).
std::string FormationCoolTimeText(float seconds) {
    // 2.1 seconds give "3" and 0.4 give "1", so "0" appears only when nothing is left; negative
    // values are raised to 0 first.
    return std::to_string(static_cast<int64_t>(std::ceil(seconds > 0 ? seconds : 0.0f)));
}

}  // namespace

void BattleHeaderUI::updateFormationIcons() {
    for (int32_t j = 0; j < FormationSlotCount; ++j) {
        const auto member = FormationMember(j);
        const auto slot = static_cast<std::size_t>(j);
        engine::Object* icon = FormationIconObjects[slot].Get();
        if (!member || !icon) continue;
        // The icon's visibility follows the stone. Without one the rest of the slot is left
        // untouched, since it is hidden anyway.
        icon->SetActive(member->IsEquippingElementStone());
        if (!member->IsEquippingElementStone()) continue;
        engine::Image* pattern = FormationIconImages[slot].Get();
        if (pattern) {
            const auto row = member->MasterFormationPattern();
            pattern->SetSprite(row ? AssetBundleCache::GetSprite(FormationAsset(row->ToString() + ".png")) : nullptr);
        }
        const Attribute attribute = FormationStoneAttribute(*member);
        if (engine::Object* edgeObject = icon->Find(FormationEdgeName)) {
            if (auto* edge = edgeObject->GetComponent<engine::Image>())
                edge->SetSprite(AssetBundleCache::GetSprite(
                    FormationAsset("Edge_Frame/" + std::string(FormationAttributeName(attribute)) + ".png")));
        }
        // FormationStart returns early when the effect is already up for this member, so repeated
        // refreshes do not restart it. In the other branch leftover children are removed, which
        // also makes the next start build the effect again.
        if (member->IsActivatingFormation()) {
            FormationStart(j);
        } else if (engine::Object* effects = FormationActivatingEffectObjects[slot].Get()) {
            FormationDestroyChildren(*effects);
        }
        // Comes after FormationStart, which sets the pattern to grey, so the material that remains
        // after a refresh is the one chosen here by CanActivateFormation.
        if (pattern) {
            pattern->SetMaterial(FormationMaterial(member->CanActivateFormation()));
            StatusAttributeColor::SetColor(attribute, *pattern);
        }
    }
}

// The lighter pass over the slots: it sets visibility, base picture and digits, and leaves
// pattern, edge and buff effect to updateFormationIcons.
void BattleHeaderUI::UpdateFormationFrame() {
    for (int32_t j = 0; j < FormationSlotCount; ++j) {
        const auto member = FormationMember(j);
        if (!member) continue;
        const auto slot = static_cast<std::size_t>(j);
        const bool stone = member->IsEquippingElementStone();
        // The icon and the not-set sign are opposites, and each is switched only when its state is
        // wrong. With a stone equipped, a sign that is still active equals the flag and gets
        // hidden.
        if (engine::Object* icon = FormationIconObjects[slot].Get(); icon && icon->ActiveSelf() != stone)
            icon->SetActive(stone);
        if (engine::Object* notSet = FormationIconNotSetObjects[slot].Get(); notSet && notSet->ActiveSelf() == stone)
            notSet->SetActive(!stone);
        if (engine::Image* base = FormationBaseImages[slot].Get())
            base->SetSprite(AssetBundleCache::GetSprite(
                FormationAsset(member->CanActivateFormation() ? "enabled.png" : "disabled.png")));
        UpdateCoolTimeDigits(j, *member);
    }
}

// Each digit object is named after the digit it shows, so the children's joined names are the
// number on display and no separate copy is kept. Going from "10" to "9", the strings differ, both
// old digits are destroyed and one new one is made.
void BattleHeaderUI::UpdateCoolTimeDigits(int32_t slot, const TemporaryBattleCharacter& member) {
    engine::GridLayoutGroup* grid = FormationCoolTimeGrids[static_cast<std::size_t>(slot)].Get();
    if (!grid) return;
    engine::Object& gridObject = grid->GetObject();
    const std::string text = FormationCoolTimeText(member.FormationCoolTimeLeft());
    std::string shown;
    for (const engine::Object* child : gridObject.Children()) shown += child->Name();
    if (text == shown) return;
    FormationDestroyChildren(gridObject);
    // A cool time that has run out shows no digits at all instead of a zero, so the grid stays
    // empty.
    if (text == "0") return;
    const auto material = FormationMaterial(true);
    for (const char digit : text) {
        // The name is what the next call reads back as the number shown, so it must be exactly
        // this digit.
        engine::Object& object = gridObject.CreateChild(std::string(1, digit));
        object.AddComponent<engine::RectTransform>();
        auto& image = object.AddComponent<engine::Image>();
        image.SetSprite(AssetBundleCache::GetSprite(FormationAsset("number_cool/" + std::string(1, digit) + ".png")));
        image.SetMaterial(material);
    }
}

void BattleHeaderUI::FormationStart(int32_t slot) {
    if (slot < 0 || slot >= FormationSlotCount) return;
    const auto index = static_cast<std::size_t>(slot);
    engine::Object* effects = FormationActivatingEffectObjects[index].Get();
    const auto member = FormationMember(slot);
    if (!effects || !member) return;
    // Both checks are needed. After a member switch the icon can still be there but belong to
    // someone else, and after updateFormationIcons cleared the children the member is the same but
    // the icon is gone.
    if (FormationBuffDatas[index].lock() == member && effects->Find(FormationIconName)) return;
    FormationDestroyChildren(*effects);
    // Kept as a weak reference, so the header does not keep a member alive; an expired one simply
    // fails the comparison above.
    FormationBuffDatas[index] = member;
    if (engine::Object* icon = AssetBundleCache::GetInstantiatedTemplate(FormationIconBuff::TemplatePath)) {
        icon->AddComponent<FormationIconBuff>().Set(member);
        icon->SetParent(effects, false);
        icon->SetName(FormationIconName);
    }
    HudEffect::Load(FormationIconBuff::StartEffectId, *effects, false);
    // The pattern under the running effect is shown grey, tinted with the stone's attribute.
    if (engine::Image* pattern = FormationIconImages[index].Get()) {
        pattern->SetMaterial(FormationMaterial(false));
        StatusAttributeColor::SetColor(FormationStoneAttribute(*member), *pattern);
    }
}

void BattleHeaderUI::CoolTimeEnd(int32_t slot) {
    if (slot < 0 || slot >= FormationSlotCount) return;
    const auto index = static_cast<std::size_t>(slot);
    // Refreshes all three slots first, so the flash and the scale-in play over an icon that
    // already shows its new state.
    updateFormationIcons();
    engine::TweenSettings settings;
    settings.duration = CoolTimeEndTime;
    settings.ease = engine::Ease::linear;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // The flash starts at full alpha and ends on the alpha the image has now, so it settles back
    // to its present look.
    if (engine::Image* flash = FormationFlashOverImages[index].Get())
        tweens.Fade(flash->GetObject(), 1, flash->Alpha(), settings);
    if (engine::Object* icon = FormationIconObjects[index].Get()) {
        // The current scale is read before the tween starts because it is the end value: the icon
        // begins at twice unit size on x and y and shrinks to this within CoolTimeEndTime.
        const engine::Vector3 scale = icon->LocalScale();
        // The tween callback holds a Ref instead of the raw pointer and does nothing once the icon
        // is gone.
        engine::Ref<engine::Object> ref(icon);
        tweens.Value(*icon, engine::Vector3{2, 2, 0}, scale, settings, [ref](engine::Vector3 value) {
            if (engine::Object* object = ref.Get()) object->SetLocalScale(value);
        });
    }
}
