/*
 * Runs the name image and action announcements of a boss gauge. SetUp finds the gauge's parts,
 * BossStatus binds the boss that the later methods read, and StartVeiw starts the Announce
 * routine, which plays the opening effect, the action name and the closing effect in turn.
 * TvUpdate watches the boss's HP and shuts the banner down once. m_Effect holds the effect loaded
 * last, shared by the routine, the restart and the clean-up.
 */
#include "battle/enemies/BossActionView.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossGaugeRemoval.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/CharacterResource.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossName.h"
#include "content/MasterData.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/BuiltinTemplate.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/AlphaUtility.h"

namespace {

constexpr const char* BossActionViewShakeRoot = "ShakeRoot";
constexpr const char* BossActionViewLabel = "ActionLabel";
constexpr const char* BossActionViewText = "Text";
constexpr const char* BossActionViewName = "BossName";
constexpr const char* BossActionViewNameScript = "BossUIName";
constexpr const char* BossActionViewMaterial = "DefaultUIMaterial";
constexpr const char* BossActionViewTag = "Announce";
constexpr int32_t BossActionViewSpan = 2;
constexpr int BossActionViewTextIndex = 10;

/// "BossNameReal" when the first boss's name row names a quest group the player has cleared.
std::string BossActionViewImageName() {
    const auto& bosses = TemporaryData::BattleData().BossList();
    if (bosses.empty() || !bosses.front()) return "BossName";
    const std::string& label = bosses.front()->Data().label;
    for (const auto& row : MasterData::battleBossName()) {
        // Rows without a quest group cannot unlock the real name. A matching row whose group is
        // not cleared does not end the search, so a later row with the same label can still do so.
        if (!row || row->label() != label || row->quest_group_id() < 1) continue;
        const auto& groups = SaveData::QuestGroupList();
        const auto group = groups.find(row->quest_group_id());
        if (group != groups.end() && group->second && group->second->IsCleared()) return "BossNameReal";
    }
    return "BossName";
}

}  // namespace

void BossActionView::SetUp() {
    engine::Object& self = GetObject();
    m_Gauge = self.Find(BossActionViewShakeRoot);
    self.GetOrAddComponent<PauseBehaviour>();
    engine::Object* label = self.Find(BossActionViewLabel);
    // A gauge without the action label stops here, with neither the hidden text nor the name
    // script below. m_Gauge is already set by then, so Gauge and BossStatus still work.
    if (!label) return;
    label->GetOrAddComponent<PauseBehaviour>();
    AlphaUtility::AlphaObj(label, 0);
    label->SetActive(false);
    ShowText(0);
    engine::Object* name = m_Gauge ? m_Gauge->Find(BossActionViewName) : nullptr;
    engine::Runtime& runtime = GetRuntime();
    auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath,
                                                                     BossActionViewNameScript);
    player.GetObject().SetName(NamePlayerName);
    // The player sits under the common players root, not under the gauge, and is given a fixed
    // name by which it can be found.
    player.GetObject().SetParent(runtime.Find(TvActionScript::PlayersRootName), false);
    // The script gets the name object as its target before the "IN" section is loaded; the target
    // is null when the gauge has no "BossName".
    player.Setup(BossActionViewNameScript, name);
    player.LoadAction("IN");
}

void BossActionView::BossStatus(engine::Object& boss) {
    // Bound before the image is looked for, so HP checks and announcements work even when no name
    // image can be shown.
    m_BossObject = &boss;
    const std::string base = boss.Name() + "/Image/";
    // For a boss object named "b1" this tries "b1/Image/BossNameReal.png" or
    // "b1/Image/BossName.png"; the next line falls back to the plain name when the first image
    // does not load.
    auto sprite = CharacterResource::Load<engine::Sprite>(base + BossActionViewImageName() + ".png");
    if (!sprite) sprite = CharacterResource::Load<engine::Sprite>(base + "BossName.png");
    engine::Object* name = m_Gauge ? m_Gauge->Find(BossActionViewName) : nullptr;
    auto* image = name ? name->GetComponent<engine::Image>() : nullptr;
    if (!sprite || !image) return;
    image->SetSprite(std::move(sprite));
    // The native size comes from the sprite, so it is taken after the new one is set.
    image->SetNativeSize();
}

// A missing boss or record reads as 0, so callers treat it like a dead boss; TvUpdate therefore
// checks for the object separately.
int32_t BossActionView::BossHp() const {
    const engine::Object* boss = m_BossObject.Get();
    const auto* data = boss ? boss->GetComponent<BossData>() : nullptr;
    return data && data->mainData ? data->mainData->Hp() : 0;
}

engine::Object* BossActionView::TextObject() const { return GetObject().Find(BossActionViewText); }

void BossActionView::ShowText(float alpha) const {
    if (engine::Object* text = TextObject()) AlphaUtility::SetAlpha(*text, alpha);
}

// Does not remove the effect shown before: callers destroy that one first, since m_Effect is
// overwritten here, with null when loading fails. Id 50027 is loaded under the name "e50027".
engine::Object* BossActionView::LoadEffect(int32_t id, bool endDestroy) {
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", id, BossActionViewMaterial, "e" + std::to_string(id),
                                                                &GetObject())
                                     : nullptr;
    if (effect) {
        effect->SetLocalPosition({0, 90, 0});
        effect->SetLocalScale({1.5f, 1.5f, 1});
        if (auto* body = effect->GetComponent<CharacterBodyImage>()) {
            body->SetIsMotionEndDestroy(endDestroy);
            body->SetMotionSpanFrame(BossActionViewSpan);
        }
    }
    // Repeated at each load, because the effect has just joined the text among the banner's
    // children.
    if (engine::Object* text = TextObject()) text->SetSiblingIndex(BossActionViewTextIndex);
    m_Effect = effect;
    return effect;
}

void BossActionView::StartVeiw() {
    const engine::Object* boss = m_BossObject.Get();
    const auto* data = boss ? boss->GetComponent<BossData>() : nullptr;
    const auto& action = data && data->mainData ? data->mainData->CullentAction() : nullptr;
    if (!action || action->action_name().empty() || BossHp() <= 0) return;
    // A new announcement replaces a running one: its effect is destroyed and its routine stopped,
    // so two never write to the same text.
    if (engine::Object* shown = m_Effect.Get()) GetRuntime().Destroy(*shown);
    RemoveAllEnumerator();
    // Copied now because Announce shows it only after the opening effect, when the boss may
    // already be on another action.
    m_ActionName = action->action_name();
    StartRootEnumerator(Announce(), BossActionViewTag);
}

engine::Routine BossActionView::Announce() {
    // Held as a Ref, so an effect destroyed during the wait reads as null and ends the loop. An
    // effect without CharacterBodyImage also ends it at once.
    const engine::Ref<engine::Object> opening(LoadEffect(OpenEffectId, false));
    for (;;) {
        const engine::Object* effect = opening.Get();
        const auto* body = effect ? effect->GetComponent<CharacterBodyImage>() : nullptr;
        if (!body || body->IsMotionEnd()) break;
        co_await engine::NextFrame{};
    }
    // The boss can die during any wait, so HP is read again before the text appears and before the
    // closing effect is loaded.
    if (BossHp() < 1) co_return;
    ShowText(1);
    if (engine::Object* text = TextObject())
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(m_ActionName);
    co_await Wait(NameTime);
    if (BossHp() < 1) co_return;
    ShowText(0);
    if (engine::Object* shown = m_Effect.Get()) GetRuntime().Destroy(*shown);
    // Loaded with endDestroy on, so this effect removes itself when its motion ends; the loop
    // below waits for the reference to become empty.
    const engine::Ref<engine::Object> closing(LoadEffect(CloseEffectId, true));
    while (closing) co_await engine::NextFrame{};
}

void BossActionView::StartEndDestroyUI() {
    StartRootEnumerator(BossGaugeRemoval::FadeOutDestroy(*this, engine::Ref<engine::Object>(GetObject())), "NoName");
}

void BossActionView::TvUpdate() {
    const engine::Object* boss = m_BossObject.Get();
    // m_End lets the shutdown run once. A boss object that is gone does not trigger it; one that
    // is present with no HP or no record does.
    if (m_End || !boss || !boss->GetComponent<BossActionNormal>() || BossHp() > 0) return;
    // The routine is stopped first; otherwise Announce could go on to use the effect and text
    // hidden below.
    RemoveAllEnumerator();
    if (engine::Object* effect = m_Effect.Get()) {
        if (auto* body = effect->GetComponent<CharacterBodyImage>()) body->MotionStop(true);
        // Only hidden here; TvDestroy destroys it with the banner.
        effect->SetActive(false);
    }
    if (engine::Object* text = TextObject()) text->SetActive(false);
    m_End = true;
}

void BossActionView::TvDestroy() {
    if (engine::Object* text = TextObject())
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText({});
    if (engine::Object* effect = m_Effect.Get()) GetRuntime().Destroy(*effect);
}
