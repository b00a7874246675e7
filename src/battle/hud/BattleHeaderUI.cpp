/*
 * Draws the party's faces and HP gauges and keeps them in step with the battle. On start it
 * registers itself for the static entry points, finds its child nodes by numbered paths into
 * parallel arrays sharing one slot index, and binds gauges and tap areas to party indices rather
 * than to members. Afterwards the gauges pull HP through callbacks, faces are redrawn on request,
 * and the update tints a face red while its root is tweening. A switch exchanges gauge pictures,
 * fills and remembered attributes at once, while a routine flips the two faces over several
 * frames.
 */
#include "battle/hud/BattleHeaderUI.h"

#include "battle/flow/Battle.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/GaugeBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaRepeatFlash.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

namespace {

constexpr engine::Color HeaderHitColor{1, 0, 0, 1};
constexpr engine::Color HeaderRestColor{0, 0, 0, 1};
// Party indices below this are main members, with tap areas and the normal gauge picture; indices
// from here on use the sub picture.
constexpr int32_t HeaderMainCount = BattleHeaderUI::FormationSlotCount;

bool HeaderSlotIndex(int32_t index) { return index >= 0 && index < BattleHeaderUI::SlotCount; }

/// The member at that party index; nullptr past the list's end.
std::shared_ptr<TemporaryBattleCharacter> HeaderMemberAt(int32_t index) {
    // The list is read at every call, so callbacks that keep an index follow a change of party
    // order.
    const auto& party = TemporaryData::BattleData().CharacterList();
    if (index < 0 || index >= static_cast<int32_t>(party.size())) return nullptr;
    return party[static_cast<std::size_t>(index)];
}

// Capped at the slot count, so loops up to this value stay inside the slot arrays even with a
// longer party.
int32_t HeaderPartyCount() {
    const auto count = TemporaryData::BattleData().CharacterList().size();
    return static_cast<int32_t>(std::min<std::size_t>(count, BattleHeaderUI::SlotCount));
}

Attribute HeaderAttributeOf(const TemporaryBattleCharacter& member) {
    const auto chara = member.MasterChara();
    return chara ? chara->attribute() : Attribute::None;
}

// An attribute without a picture gives an empty name, which HpSpritePath passes on as an empty
// path and getHpSprite turns into nullptr.
std::string_view HeaderHpSpriteFile(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "02.png";
    case Attribute::Water: return "03.png";
    case Attribute::Earth: return "04.png";
    case Attribute::Wind: return "01.png";
    default: return {};
    }
}

std::string HeaderMaterialPath(std::string_view name) {
    return std::string(BattleHeaderUI::MaterialFolder) + std::string(name) + ".mat";
}

// Node names count from 1 and arrays from 0: prefix "Face" and suffix "/FrontGauge" fill element 0
// from "Face1/FrontGauge". A missing node or component leaves that element empty, which is why
// users test each reference.
template <typename T, std::size_t N> void HeaderResolve(std::array<engine::Ref<T>, N>& out, const engine::Object& root,
                                                        std::string_view prefix, std::string_view suffix) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string path = std::string(prefix) + std::to_string(i + 1) + std::string(suffix);
        engine::Object* node = root.Find(path);
        // An Object is the node itself, not a component on it, so it is stored without a component
        // lookup.
        if constexpr (std::is_same_v<T, engine::Object>) {
            out[i] = engine::Ref<engine::Object>(node);
        } else {
            out[i] = engine::Ref<T>(node ? node->GetComponent<T>() : nullptr);
        }
    }
}

void HeaderScaleX(engine::Object& target, float to, engine::Ease ease) {
    engine::TweenSettings settings;
    settings.duration = BattleHeaderUI::FaceFlipTime;
    settings.ease = ease;
    engine::Ref<engine::Object> ref(&target);
    // The tween starts from the current x and rereads the scale at every step, so y and z keep
    // changes made meanwhile. The reference covers an object destroyed before the tween ends.
    target.GetRuntime().Tweens().Value(target, target.LocalScale().x, to, settings, [ref](float x) {
        if (engine::Object* object = ref.Get()) {
            engine::Vector3 scale = object->LocalScale();
            scale.x = x;
            object->SetLocalScale(scale);
        }
    });
}

}  // namespace

// The static entry points look up the live instance and do nothing without one, so battle code can
// call them when no header exists.
void BattleHeaderUI::UpdateFaceIcons() {
    if (BattleHeaderUI* header = Instance()) header->DrawFaces();
}

void BattleHeaderUI::ShakeFaceIcon(int32_t memberIndex) {
    if (BattleHeaderUI* header = Instance()) header->Shake(memberIndex);
}

void BattleHeaderUI::SwitchMember(int32_t index1, int32_t index2) {
    if (BattleHeaderUI* header = Instance()) header->Switch(index1, index2);
}

void BattleHeaderUI::PlayFormationBuffStartEffect(int32_t mainMemberIndex) {
    if (BattleHeaderUI* header = Instance()) header->FormationStart(mainMemberIndex);
}

void BattleHeaderUI::PlayCoolTimeEndEffect(int32_t mainMemberIndex) {
    if (BattleHeaderUI* header = Instance()) header->CoolTimeEnd(mainMemberIndex);
}

// Fire with sub set ends in "character_guage_sub02.png"; without sub it ends in
// "character_guage02.png".
std::string BattleHeaderUI::HpSpritePath(Attribute attribute, bool sub) {
    const std::string_view file = HeaderHpSpriteFile(attribute);
    if (file.empty()) return {};
    return std::string(HeaderBundleFolder) + "character_guage" + (sub ? "_sub" : "") + std::string(file);
}

std::shared_ptr<engine::Sprite> BattleHeaderUI::getHpSprite(Attribute attribute, bool sub) {
    const std::string path = HpSpritePath(attribute, sub);
    return path.empty() ? nullptr : AssetBundleCache::GetSprite(path);
}

// Compares x alone, with a tolerance of under 2 units, against the start position shifted by
// RestingShiftX.
bool BattleHeaderUI::IsDefaultPos() const {
    return std::fabs(GetObject().LocalPosition().x - DefalutHeaderUIPos.x) < 2;
}

engine::Object* BattleHeaderUI::GetFaceImageObject(int32_t memberIndex) const {
    if (!HeaderSlotIndex(memberIndex)) return nullptr;
    engine::Image* face = FaceImages[static_cast<std::size_t>(memberIndex)].Get();
    return face ? &face->GetObject() : nullptr;
}

void BattleHeaderUI::TvStart() {
    instance_ = engine::Ref<BattleHeaderUI>(this);
    // The clear colour differs from both the hit and the rest tint, so the first update writes a
    // tint to the faces instead of skipping them as unchanged.
    FaceIconColor.fill(engine::Color::Clear());
    DefalutHeaderUIPos = GetObject().LocalPosition();
    DefalutHeaderUIPos.x += RestingShiftX;
    Setup();
}

void BattleHeaderUI::TvUpdate() {
    UpdateHitColors();
    UpdateFormationFrame();
}

void BattleHeaderUI::TvDestroy() {
    AssetBundleCache::CollectAssetBundle(*this);
    // The reference is cleared only if it still points here, so a header that registered later is
    // not unregistered by this one's end.
    if (instance_.Get() == this) instance_ = {};
}

// Tweens on the header's object are held while it is disabled and go on from there, rather than
// being stopped.
void BattleHeaderUI::OnEnable() { GetRuntime().Tweens().SetPaused(GetObject(), false); }

void BattleHeaderUI::OnDisable() { GetRuntime().Tweens().SetPaused(GetObject(), true); }

// The nodes must be resolved first, since the later steps work through those references. The face
// positions are recorded here, before a shake can move them, because Shake returns to them.
void BattleHeaderUI::Setup() {
    ResolveNodes();
    for (std::size_t i = 0; i < SlotCount; ++i)
        if (engine::Object* root = FaceObjects[i].Get()) DefaultFacePos[i] = root->LocalPosition();
    BindTapAreas();
    BindGauges();
    const int32_t count = HeaderPartyCount();
    const auto notSet = AssetBundleCache::GetSprite(NotSetSpritePath);
    // Slots past the party get the "not set" face and no gauge: with three members this starts at
    // index 3.
    for (int32_t i = count; i < SlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (engine::Image* face = FaceImages[slot].Get()) face->SetSprite(notSet);
        if (engine::Image* front = HpGaugeImages[slot].Get()) front->GetObject().SetActive(false);
        if (engine::Image* back = HpGaugeLowerImages[slot].Get()) back->GetObject().SetActive(false);
    }
    // With fewer members than formation slots, both the icon and its "not set" variant are hidden;
    // a full front row skips the loop.
    for (int32_t j = count; j < FormationSlotCount; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (engine::Object* icon = FormationIconObjects[slot].Get()) icon->SetActive(false);
        if (engine::Object* notSetIcon = FormationIconNotSetObjects[slot].Get()) notSetIcon->SetActive(false);
    }
    WriteDropCounters();
    DrawFaces();
    updateFormationIcons();
}

void BattleHeaderUI::ResolveNodes() {
    const engine::Object& root = GetObject();
    HeaderResolve(FaceObjects, root, "Face", "");
    HeaderResolve(Gauges, root, "Face", "");
    HeaderResolve(HpGaugeImages, root, "Face", "/FrontGauge");
    HeaderResolve(HpGaugeLowerImages, root, "Face", "/BackGauge");
    HeaderResolve(FaceImages, root, "Face", "/Face");
    HeaderResolve(FormationIconObjects, root, "FormationIcon", "");
    HeaderResolve(FormationBaseImages, root, "FormationIcon", "/Base");
    HeaderResolve(FormationIconImages, root, "FormationIcon", "/Icon");
    HeaderResolve(FormationFlashOverImages, root, "FormationIcon", "/FlashOver");
    HeaderResolve(FormationActivatingEffectObjects, root, "FormationIcon", "/ActivatingEffect");
    HeaderResolve(FormationIconNotSetObjects, root, "FormationIconNotSet", "");
    HeaderResolve(FormationCoolTimeGrids, root, "FormationIcon", "/CoolTime");
}

// Tap areas are searched for under the battle's object, not the header's, so without a battle
// nothing is bound.
void BattleHeaderUI::BindTapAreas() {
    Battle* battle = Battle::Instance();
    engine::Object* areas = battle ? battle->GetObject().FindDescendant(TapAreasName) : nullptr;
    if (!areas) return;
    engine::Runtime* runtime = &GetRuntime();
    for (int32_t k = 1; k <= HeaderMainCount; ++k) {
        engine::Object* area = areas->Find(TapAreaPrefix + std::to_string(k));
        engine::Button* button = area ? area->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // Old handlers are cleared so that binding again does not open the menu twice for one tap.
        button->OnClick().Clear();
        // The handler keeps the index, not the member, so after a switch a tap opens the menu of
        // whoever stands there now.
        button->OnClick().Add([runtime, index = k - 1] {
            if (auto member = HeaderMemberAt(index)) CharacterMenu::Open(*runtime, member);
        });
    }
}

void BattleHeaderUI::BindGauges() {
    // The value functions are cleared in every slot first, so slots beyond the party do not keep
    // earlier ones.
    for (auto& gauge : Gauges) {
        if (!gauge) continue;
        gauge->SetValueFunc(nullptr);
        gauge->SetValueMaxFunc(nullptr);
    }
    const bool resumed = TemporaryData::BattleData().BackupLoad();
    const int32_t count = HeaderPartyCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const auto member = HeaderMemberAt(i);
        // The attribute is remembered per slot because Switch needs it to choose the exchanged
        // pictures.
        AttributeList[slot] = member ? HeaderAttributeOf(*member) : Attribute::None;
        SetFrontSprite(i, getHpSprite(AttributeList[slot], i >= HeaderMainCount));
        GaugeBehaviour* gauge = Gauges[slot].Get();
        if (!gauge) continue;
        // Both functions look the member up anew and give 0 when the index no longer has one, so
        // the gauge never holds on to a member.
        gauge->SetValueFunc([i] {
            const auto at = HeaderMemberAt(i);
            return at ? static_cast<float>(at->Hp()) : 0.0f;
        });
        gauge->SetValueMaxFunc([i] {
            const auto at = HeaderMemberAt(i);
            return at ? static_cast<float>(at->BaseMaxHp()) : 0.0f;
        });
        engine::Ref<BattleHeaderUI> self(this);
        // The gauge may outlive the header, so the callback goes through a reference and yields
        // nullptr once the header is gone.
        gauge->SetChangeSprite([self, i](float prevRate, float newRate) -> std::shared_ptr<engine::Sprite> {
            if (BattleHeaderUI* header = self.Get()) return header->OnGaugeRate(i, prevRate, newRate);
            return nullptr;
        });
        // For a battle loaded from a backup, the reload comes last, when the value functions and
        // the sprite callback are in place.
        if (resumed) gauge->ReloadAnimation();
    }
}

void BattleHeaderUI::WriteDropCounters() {
    const TemporaryBattleData& battle = TemporaryData::BattleData();
    const std::pair<const char*, int32_t> counters[] = {{BoxNumName, battle.GetDropItemBoxCount()},
                                                        {BagNumName, battle.GetDropItemBagCount()}};
    for (const auto& [name, count] : counters) {
        // The counters are found by name in the whole runtime, as they need not be children of the
        // header; an absent one is skipped.
        engine::Object* node = GetRuntime().Find(name);
        engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (text) text->SetText(std::to_string(count));
    }
}

void BattleHeaderUI::DrawFaces() {
    const int32_t count = HeaderPartyCount();
    for (int32_t i = 0; i < count; ++i) DrawFace(i);
}

void BattleHeaderUI::DrawFace(int32_t index) {
    if (!HeaderSlotIndex(index)) return;
    engine::Image* face = FaceImages[static_cast<std::size_t>(index)].Get();
    const auto member = HeaderMemberAt(index);
    if (!face || !member) return;
    // The header passes itself as the icon's owner; TvDestroy later makes the matching collect
    // call for it.
    face->SetSprite(AssetBundleCache::GetFaceIcon(member->GetResourceId(), *this));
    // A member at 0 HP is drawn in grey. This is decided at the redraw, so a death or revival
    // shows after the next DrawFace.
    const std::string_view material = member->Hp() == 0 ? GrayscaleMaterialName : DefaultMaterialName;
    face->SetMaterial(AssetBundleCache::GetMaterial(HeaderMaterialPath(material)));
}

void BattleHeaderUI::UpdateHitColors() {
    const engine::TweenRunner& tweens = GetRuntime().Tweens();
    const int32_t count = HeaderPartyCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        engine::Object* root = FaceObjects[slot].Get();
        engine::Image* face = FaceImages[slot].Get();
        if (!root || !face) continue;
        // The shake runs on the slot's root, whereas the flip runs on its "Face" child, so a flip
        // does not turn the face red.
        const engine::Color target = tweens.IsTweening(*root) ? HeaderHitColor : HeaderRestColor;
        // The last written tint is remembered per slot, so the colour is set on a change and not
        // every frame.
        if (target == FaceIconColor[slot]) continue;
        SceneObjectExtentions::SetAdditiveColor(face->GetObject(), target);
        FaceIconColor[slot] = target;
    }
}

void BattleHeaderUI::Shake(int32_t memberIndex) {
    if (!HeaderSlotIndex(memberIndex)) return;
    const auto slot = static_cast<std::size_t>(memberIndex);
    engine::Object* root = FaceObjects[slot].Get();
    if (!root) return;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // A second hit may come in mid-shake, with the root off its place. Stopping and restoring the
    // recorded position first keeps repeated shakes from adding up to a lasting drift.
    if (tweens.IsTweening(*root)) tweens.Stop(*root);
    root->SetLocalPosition(DefaultFacePos[slot]);
    tweens.Shake(*root, {ShakeAmount, 0, 0}, ShakeTime, {}, engine::TweenSpace::Local);
}

// The first index receives the sub gauge picture and the second the normal one, so the order of
// the arguments matters: the reserve slot goes first. One index out of range cancels the whole
// switch.
void BattleHeaderUI::Switch(int32_t index1, int32_t index2) {
    if (!HeaderSlotIndex(index1) || !HeaderSlotIndex(index2)) return;
    StartRootEnumerator(FaceFlip(index1, index2), FaceSwitchTag);
    updateFormationIcons();
    const auto a = static_cast<std::size_t>(index1);
    const auto b = static_cast<std::size_t>(index2);
    engine::Image* frontA = HpGaugeImages[a].Get();
    engine::Image* frontB = HpGaugeImages[b].Get();
    if (frontA && frontB) {
        // The fills trade places at once: 0.8 and 0.3 become 0.3 and 0.8, so each gauge starts
        // from the amount its new member showed before.
        const float fill = frontA->FillAmount();
        frontA->SetFillAmount(frontB->FillAmount());
        frontB->SetFillAmount(fill);
    }
    SetFrontSprite(index1, getHpSprite(AttributeList[b], true));
    SetFrontSprite(index2, getHpSprite(AttributeList[a], false));
    // The swap follows both picture choices, which read the old entries: with Fire at a and Water
    // at b, a gets Water's sub picture and b gets Fire's normal one, and then the entries change
    // places.
    std::swap(AttributeList[a], AttributeList[b]);
    engine::Image* backA = HpGaugeLowerImages[a].Get();
    engine::Image* backB = HpGaugeLowerImages[b].Get();
    if (backA && backB) {
        const float fill = backA->FillAmount();
        backA->SetFillAmount(backB->FillAmount());
        backB->SetFillAmount(fill);
    }
}

// Narrows both faces to zero width, waits for both, then redraws and widens them. The new icons
// are read from the party list at the halfway point, so the list must hold the new order by then.
engine::Routine BattleHeaderUI::FaceFlip(int32_t index1, int32_t index2) {
    const std::array<int32_t, 2> slots{index1, index2};
    for (int32_t slot : slots)
        if (engine::Object* face = GetFaceImageObject(slot)) HeaderScaleX(*face, 0, engine::Ease::easeOutCirc);
    co_await engine::NextFrame{};
    const auto tweening = [&] {
        for (int32_t slot : slots) {
            engine::Object* face = GetFaceImageObject(slot);
            // A slot without a face counts as finished, so it cannot keep the routine waiting.
            if (face && GetRuntime().Tweens().IsTweening(*face)) return true;
        }
        return false;
    };
    while (tweening()) co_await engine::NextFrame{};
    for (int32_t slot : slots) {
        // Redrawn while the width is zero, so the change of picture is not seen.
        DrawFace(slot);
        if (engine::Object* face = GetFaceImageObject(slot)) HeaderScaleX(*face, 1, engine::Ease::easeInCirc);
    }
}

void BattleHeaderUI::SetFrontSprite(int32_t index, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!HeaderSlotIndex(index)) return;
    if (engine::Image* front = HpGaugeImages[static_cast<std::size_t>(index)].Get()) front->SetSprite(sprite);
}

std::shared_ptr<engine::Sprite> BattleHeaderUI::OnGaugeRate(int32_t index, float prevRate, float newRate) {
    const bool rose = (prevRate <= 0.5f && newRate > 0.5f) || (prevRate <= 0.25f && newRate > 0.25f);
    if (!rose || !HeaderSlotIndex(index)) return nullptr;
    engine::Image* front = HpGaugeImages[static_cast<std::size_t>(index)].Get();
    if (!front) return nullptr;
    engine::Object& fill = front->GetObject();
    if (auto* flash = fill.GetComponent<CharaRepeatFlash>()) {
        // The flash can be removed at any phase, so both colours are set back to neutral,
        // black-clear for adding and white for multiplying, before it and its two animation
        // components are destroyed.
        SceneObjectExtentions::SetAdditiveColor(fill, engine::Color::Clear());
        SceneObjectExtentions::SetMultiplicativeColor(fill, engine::Color::White());
        GetRuntime().Destroy(*flash);
        if (auto* additive = fill.GetComponent<CharaAddiveColorAnimationBehaviour>()) GetRuntime().Destroy(*additive);
        if (auto* alpha = fill.GetComponent<CharaAlphaAnimationBehaviour>()) GetRuntime().Destroy(*alpha);
    }
    const auto member = HeaderMemberAt(index);
    // The attribute comes from the member now at the index, not from AttributeList, so the
    // restored picture matches the current party order.
    SetFrontSprite(index, getHpSprite(member ? HeaderAttributeOf(*member) : Attribute::None, index >= HeaderMainCount));
    return nullptr;
}
