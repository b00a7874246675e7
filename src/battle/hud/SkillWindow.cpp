/*
 * Fills one skill panel of the battle character menu and lets the player use the skill or expand
 * the window to preview its targets. Setup comes first; Start then resolves the skill record,
 * picks the button's state and wires the toggle. The toggle calls Move, which fades and locks the
 * rest of the menu, enlarges or shrinks the window towards its raised place and builds the preview
 * objects. Reset undoes this, partly at once and partly after the wait in eReset.
 */
#include "battle/hud/SkillWindow.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyData.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/SkillPanel.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "battle/rules/BattleCalc.h"
#include "content/AssetBundleCache.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/TweenExtra.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Named so that TweenTo can stop its own earlier move and scale without naming other tweens on the
// same object.
constexpr const char* SkillWindowMoveTween = "SkillWindowMove";
constexpr const char* SkillWindowScaleTween = "SkillWindowScale";

void SkillWindowPlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The skill's effect rows; none when the effect table lacks one of them.
MasterCharaSkillActive::EffectList SkillWindowEffects(const MasterCharaSkillActive& skill) {
    // One missing row drops the whole list, so such a skill counts as dealing no damage, has no
    // active time and gets no range marker.
    try {
        return skill.MasterOriginalSkillActiveList();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning,
                    "skill window: skill " + std::to_string(skill.id()) + " names an unknown effect row");
        return {};
    }
}

bool SkillWindowDealsDamage(const MasterCharaSkillActive& skill) {
    const auto effects = SkillWindowEffects(skill);
    // One damaging row is enough, whatever the skill's other rows do.
    return std::any_of(effects.begin(), effects.end(), [](const auto& row) {
        switch (row->effect_type()) {
            case EffectType::DAMAGE:
            case EffectType::DAMAGE_UP_NOW_HP_HIGH:
            case EffectType::DAMAGE_UP_NOW_HP_LOW:
            case EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH:
            case EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW: return true;
            default: return false;
        }
    });
}

engine::Vector3 SkillWindowHitPoint(const engine::Object& object) {
    // An object without a body component is marked at its own local position instead of a hit
    // point.
    const auto* body = object.GetComponent<CharacterBodyBehaviour>();
    return body ? body->GetHitLocalPosition() : object.LocalPosition();
}

void SkillWindowOnClick(engine::Object* node, std::function<void()> action) {
    // Adds to the handlers already on the button, so a caller that may run again has to clear them
    // first, as Move does for the close button.
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->OnClick().Add(std::move(action));
}

void SkillWindowBlink(engine::Object* node, float alpha) {
    if (node) TweenExtra::FadeTo(*node, alpha, SkillWindow::BlinkTime, 0, engine::TweenLoop::PingPong, engine::Ease::linear, {});
}

void SkillWindowFade(engine::Object* node, float alpha) {
    if (node) TweenExtra::FadeTo(*node, alpha, SkillWindow::MoveTime, 0, engine::TweenLoop::None, engine::Ease::linear, {});
}

}  // namespace

// The added 1 keeps a skill that is still running from reading 0: 0.2 seconds left gives 0 + 1 =
// 1.
int32_t SkillWindow::SecondsShown(float activeTime) { return static_cast<int32_t>(std::trunc(activeTime)) + 1; }

void SkillWindow::Setup(ActiveSkillType type, const std::shared_ptr<TemporaryBattleCharacter>& character,
                        SkillAction func) {
    m_Type = type;
    // Stored as a weak pointer: the window does not keep the member alive, so each use locks it
    // and handles a member that is gone.
    m_Character = character;
    Func = std::move(func);
}

std::optional<TemporaryBattleCharaActiveSkill> SkillWindow::SkillRecord() const {
    const std::shared_ptr<TemporaryBattleCharacter> member = m_Character.lock();
    if (!member) return std::nullopt;
    // The member's own battle record wins and is returned as a copy; the owned characters are
    // searched only without one.
    if (const TemporaryBattleCharaActiveSkill* own = member->GetActiveSkill(m_Type)) return *own;
    const SaveCharacter* owned = nullptr;
    int matches = 0;
    for (const auto& character : SaveData::CharacterList()) {
        if (!character || character->id != member->UserCharacterId()) continue;
        owned = character.get();
        ++matches;
    }
    const MasterCharaSkillActive* skill = nullptr;
    // The owned character counts only when exactly one matches. With none or with two, skill stays
    // null and the log line below gives the number of matches.
    if (matches == 1) {
        const auto found = owned->active_skills.find(m_Type);
        if (found != owned->active_skills.end()) skill = found->second.get();
    }
    if (!skill) {
        engine::Log(engine::LogLevel::Warning, "skill window: no skill " + std::to_string(static_cast<int>(m_Type)) +
                                                   " for user character " + std::to_string(member->UserCharacterId()) +
                                                   " (" + std::to_string(matches) + " owned characters match)");
        return std::nullopt;
    }
    // owned cannot be null here, since skill is set only after exactly one match.
    const int32_t count = owned->GetMaxActiveSkillCount(m_Type);
    // The same count serves as usable and as maximum, so a skill with 3 uses starts at 3 of 3.
    return TemporaryBattleCharaActiveSkill{skill->id(), m_Type, count, count};
}

float SkillWindow::GetSkillActiveTime() const {
    const std::shared_ptr<TemporaryBattleCharacter> member = m_Character.lock();
    const std::optional<TemporaryBattleCharaActiveSkill> record = SkillRecord();
    const auto skill = record ? record->MasterCharaSkillActive() : nullptr;
    if (!member || !skill) return 0;
    const auto effects = SkillWindowEffects(*skill);
    float longest = 0;
    for (const TemporaryBattleBuff& buff : member->BuffList()) {
        // Buffs that another member put on this one, or that come from another skill, do not make
        // this skill count as running.
        if (buff.Invoker() != member->PartyIndex() || buff.CharaSkillActiveId() != skill->id()) continue;
        const bool ofSkill = std::any_of(effects.begin(), effects.end(),
                                         [&](const auto& row) { return row->id() == buff.ActiveId(); });
        // With matching buffs at 2.0 and 4.3 seconds the result is 4.3: the skill runs until its
        // last effect ends.
        if (ofSkill) longest = std::max(longest, buff.TimeLeft());
    }
    return longest;
}

void SkillWindow::Start() {
    Fill();
    SetUpAreaButton();
}

void SkillWindow::Fill() {
    engine::Object& self = GetObject();
    const std::optional<TemporaryBattleCharaActiveSkill> record = SkillRecord();
    const auto skill = record ? record->MasterCharaSkillActive() : nullptr;
    // Without a skill the count is 0, so the button below takes its used-up look and gets no click
    // handler.
    const int32_t usable = skill ? record->UsableCount() : 0;
    SkillPanel::Fill(self, "", m_Type, skill.get(), usable, skill ? record->MaxUsableCount() : 0);

    // Read once for the whole fill, so the button, the label and the seconds all follow from the
    // same value.
    const float activeTime = GetSkillActiveTime();
    engine::Object* button = self.Find(ButtonPath);
    engine::Object* off = self.Find(ButtonOffPath);
    engine::Object* effectSlot = self.Find(ButtonEffectPath);
    engine::Object* label = self.Find(ActivateLabelPath);
    const bool active = activeTime > 0;
    // A running skill cannot be pressed, even with uses left: 2 uses and 4.3 seconds left show the
    // off button, the effect and the label. With 2 uses and no time left the usable button shows,
    // with 0 uses the off one.
    if (!active) {
        const bool usableNow = usable >= 1;
        if (button && usableNow)
            SkillWindowOnClick(button, [owner = engine::Ref<SkillWindow>(*this)] {
                if (owner) owner->OnSkillPressed();
            });
        if (button) {
            SkillPanel::Show(button, usableNow);
            SkillPanel::Show(off, !usableNow);
            SkillPanel::Show(effectSlot, false);
            SkillPanel::Show(label, false);
        }
    } else {
        if (button) {
            SkillPanel::Show(button, false);
            SkillPanel::Show(off, true);
            SkillPanel::Show(effectSlot, true);
            SkillPanel::Show(label, true);
        }
        CharacterManager* manager = CharacterManager::getInstance();
        // The effect is loaded under its slot, and only when both the character manager and the
        // slot exist; the rest of the running state shows without it.
        engine::Object* effect = manager && effectSlot ? manager->LoadCharacterEx("e", ActiveEffectId, ActiveEffectMaterial,
                                                                                ActiveEffectMotion, effectSlot)
                                                       : nullptr;
        if (effect) {
            if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) body->SetMotionRepeat(true);
            const engine::Vector3 scale = effect->LocalScale();
            // Doubles the scale the effect was loaded with, so 1.5 becomes 3 on each axis.
            effect->SetLocalScale({scale.x * 2, scale.y * 2, scale.z * 2});
        }
        SkillWindowBlink(label, LabelBlinkAlpha);
    }
    if (engine::Object* time = self.Find(TimeCountPath)) {
        time->SetActive(active);
        if (active) {
            SkillPanel::SetText(self.Find(TimeCountTextPath), std::to_string(SecondsShown(activeTime)));
            SkillWindowBlink(time, TimeBlinkAlpha);
        }
    }
}

void SkillWindow::SetUpAreaButton() {
    engine::Object* area = GetObject().FindDescendant(AreaButtonName);
    if (!area) return;
    // The window starts collapsed, so only "OFF", the button that expands it, is left to press.
    SkillPanel::Show(area->Find("ON"), false);
    const engine::Ref<SkillWindow> owner(*this);
    SkillWindowOnClick(area->Find("OFF"), [owner] {
        // The parent is the slot the window sits in. It is looked up at the click, and without one
        // neither the window nor the toggle changes.
        if (!owner || !owner->GetObject().Parent()) return;
        owner->Move(*owner->GetObject().Parent());
        owner->ShowToggle(true);
    });
    SkillWindowOnClick(area->Find("ON"), [owner] {
        if (!owner || !owner->GetObject().Parent()) return;
        owner->Reset(*owner->GetObject().Parent());
        owner->ShowToggle(false);
    });
}

void SkillWindow::ShowToggle(bool expanded) {
    engine::Object* area = GetObject().FindDescendant(AreaButtonName);
    if (!area) return;
    // "ON" shows while the window is expanded and collapses it; "OFF" is its opposite, so one of
    // the two is offered at a time.
    SkillPanel::Show(area->Find("ON"), expanded);
    SkillPanel::Show(area->Find("OFF"), !expanded);
}

void SkillWindow::OnSkillPressed() {
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) GetTutorialWait().PauseEnd();
    // The preview goes before the action runs, because the window may not exist afterwards to
    // remove it.
    ClearRangeObjects();
    const engine::Ref<SkillWindow> owner(*this);
    if (Func) Func(m_Type, m_Character.lock());
    // The action may destroy the menu and this window with it, so no member is touched after the
    // call until the Ref has been tested.
    if (!owner) return;
    engine::Object* button = GetObject().Find(ButtonPath);
    // Blocks a second press, which would run the action again from this window.
    if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr) control->SetInteractable(false);
}

void SkillWindow::ClearRangeObjects() {
    // A preview object may already have been destroyed elsewhere, so each Ref is tested. The
    // emptied list makes a repeated call do nothing.
    for (const engine::Ref<engine::Object>& made : m_RangeObjects)
        if (made) GetRuntime().Destroy(*made);
    m_RangeObjects.clear();
}

engine::Object* SkillWindow::Menu() const {
    engine::Object& self = GetObject();
    // The search includes the window's own object, then goes up through its ancestors. Callers
    // treat null as no menu and leave the layout alone.
    return self.Name() == CharacterMenu::ObjectName ? &self : self.FindAncestor(CharacterMenu::ObjectName);
}

engine::Object* SkillWindow::CloseButton() const {
    engine::Object* menu = Menu();
    engine::Object* inMenu = menu ? menu->FindDescendant(CloseName) : nullptr;
    // The button inside this menu is preferred; the search by name through the whole runtime is
    // only the fallback.
    return inMenu ? inMenu : GetRuntime().Find(CloseName);
}

void SkillWindow::TweenTo(float scale, const engine::Object& place) {
    engine::Object& self = GetObject();
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // Both earlier tweens stop first, or an expansion and a collapse would set the same values in
    // turn. The new ones start from the current state: collapsing at scale 0.9 runs from 0.9 to 1,
    // without a jump.
    tweens.Stop(self, SkillWindowMoveTween);
    tweens.Stop(self, SkillWindowScaleTween);
    engine::TweenSettings settings;
    settings.duration = MoveTime;
    settings.ease = engine::Ease::linear;
    const engine::Ref<engine::Object> moved(self);
    settings.name = SkillWindowScaleTween;
    tweens.Value(self, self.LocalScale(), engine::Vector3{scale, scale, 1}, settings, [moved](engine::Vector3 value) {
        if (moved) moved->SetLocalScale(value);
    });
    settings.name = SkillWindowMoveTween;
    // The target position is read once here, so the window heads for where the place is now, even
    // if that moves during the tween.
    tweens.Value(self, self.Position(), place.Position(), settings, [moved](engine::Vector3 value) {
        if (moved) moved->SetPosition(value);
    });
}

void SkillWindow::Move(engine::Object& slot) {
    engine::Object* menu = Menu();
    if (!menu) return;
    SkillWindowPlaySe(OpenSe);
    for (const char* section : SectionNames) SkillWindowFade(menu->FindDescendant(section), 0);
    engine::Object* moveUp = menu->FindDescendant(MoveUpName);
    for (const char* other : {Slot1Name, Slot2Name}) {
        // Skips the window's own slot: from slot 1 only slot 2 fades out, and the window is
        // tweened on that pass.
        if (slot.Name() == other) continue;
        SkillWindowFade(menu->FindDescendant(other), 0);
        if (moveUp) TweenTo(MoveUpScale, *moveUp);
    }
    const std::string skillName = slot.Name() == Slot2Name ? "SKILL2" : "SKILL1";
    // Locks the other sections and the other slot until eReset unlocks them after the collapse.
    enableButton(slot, false);
    if (engine::Object* close = CloseButton()) {
        close->SetActive(true);
        // Old handlers are removed now and eMove adds the new one after MoveTime, so handlers do
        // not pile up and a press during the expansion does not start a collapse from here.
        if (auto* button = close->GetComponent<engine::Button>()) button->OnClick().Clear();
    }
    // Stops a wait left from an earlier expansion, which would otherwise add a second close
    // handler.
    StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(eMove());
    engine::Object* member = MemberObject();
    // Without a member on the board the window still expands, only without a preview.
    if (!member) return;
    // Comes before ShowPreview, which reads its targets and skill from the same Targets() object.
    if (auto* action = member->GetComponent<PcActionNormal>()) action->Targets().SetDispTargetList(skillName);
    ShowPreview(*member);
}

engine::Routine SkillWindow::eMove() {
    co_await engine::WaitSeconds(MoveTime);
    // Looked up after the wait rather than before it, so no pointer is held while the routine is
    // suspended.
    engine::Object* close = CloseButton();
    const engine::Ref<SkillWindow> owner(*this);
    SkillWindowOnClick(close, [owner] {
        if (!owner || !owner->GetObject().Parent()) return;
        owner->Reset(*owner->GetObject().Parent());
        owner->ShowToggle(false);
    });
}

engine::Object* SkillWindow::MemberObject() const {
    const std::shared_ptr<TemporaryBattleCharacter> character = m_Character.lock();
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!character || !party) return nullptr;
    for (engine::Object* member : party->GetActiveMember()) {
        const auto* data = member->GetComponent<PcData>();
        // Compares the shared record itself, not an id, so only the object holding this very
        // record matches.
        if (data && data->Data == character) return member;
    }
    return nullptr;
}

void SkillWindow::ShowPreview(engine::Object& member) {
    const auto* action = member.GetComponent<PcActionNormal>();
    if (!action) return;
    const std::vector<engine::Object*> targets = action->Targets().GetActiveTargetAllList();
    std::vector<engine::Object*> enemies;
    for (engine::Object* target : targets) {
        // The first flag is false here; GreyTargetsAgain passes true for it when the preview ends.
        SceneObjectExtentions::SetInactiveVisible(*target, false, true, false);
        // Targets without a PcActionNormal count as enemies; party members among the targets get
        // no advantage mark.
        if (!target->GetComponent<PcActionNormal>()) enemies.push_back(target);
    }
    AddAdvantageMarks(member, enemies);
    AddRangeMarker(member, targets, enemies);
}

void SkillWindow::AddAdvantageMarks(engine::Object& member, const std::vector<engine::Object*>& enemies) {
    // action is not tested here: ShowPreview has already returned when the member has no
    // PcActionNormal. AddRangeMarker relies on the same check.
    const auto* action = member.GetComponent<PcActionNormal>();
    const auto skill = action->Targets().GetSkillActive();
    const std::shared_ptr<TemporaryBattleCharacter> character = m_Character.lock();
    engine::Object* menu = Menu();
    if (!skill || !character || !menu || !SkillWindowDealsDamage(*skill)) return;
    for (engine::Object* enemy : enemies) {
        const auto* status = enemy->GetComponent<CharacterStatus>();
        const auto& record = status ? status->ReferenceDataObject() : nullptr;
        if (!record) continue;
        const int32_t advantage = BattleCalc::AdvantageAttr(character->Attribute(), record->BaseAttribute());
        // A neutral pairing gets no mark, so 0 ends the work before a template is created.
        if (advantage == 0) continue;
        engine::Object* mark = AssetBundleCache::GetInstantiatedTemplate(AdvantagePath);
        if (!mark) continue;
        mark->SetParent(menu, true);
        mark->SetLocalPosition(SkillWindowHitPoint(*enemy));
        // The template holds both signs and one is hidden: -1 leaves "Ref_Disadvantage", any other
        // value that gets here leaves "Ref_Advantage".
        SkillPanel::Show(mark->Find(advantage == -1 ? "Ref_Advantage" : "Ref_Disadvantage"), false);
        m_RangeObjects.emplace_back(*mark);
    }
}

void SkillWindow::AddRangeMarker(engine::Object& member, const std::vector<engine::Object*>& targets,
                                 const std::vector<engine::Object*>& enemies) {
    const auto* action = member.GetComponent<PcActionNormal>();
    const auto skill = action->Targets().GetSkillActive();
    if (!skill) return;
    const int32_t lane = PanelGroup::GetLineNo(member);
    const char* chosen = nullptr;
    engine::Vector3 position{};
    // There is no early exit, so the last row with a known range decides: rows with 21 and then 31
    // end with the all-range marker and its position. Rows with other values change nothing.
    for (const auto& row : SkillWindowEffects(*skill)) {
        const auto range = static_cast<int32_t>(row->range_type());
        if (range >= 21 && range <= 24) {
            chosen = RangeSinglePath;
            if (enemies.empty()) {
                position = {-64, PanelGroup::getOriginPanelLineLocalY(lane), 0};
            } else {
                // enemies is picked from targets, so targets has a first entry whenever enemies is
                // not empty.
                const engine::Vector3 hit = SkillWindowHitPoint(*targets.front());
                position = {hit.x, hit.y, 0};
            }
        } else if (range == 25 || range == 26) {
            chosen = RangeLinePath;
            position = {-160, PanelGroup::getOriginPanelLineLocalY(lane), 0};
        } else if (range == 31) {
            chosen = RangeAllPath;
            position = {-160, PanelGroup::getOriginPanelLineLocalY(2), 0};
        }
    }
    if (!chosen) return;
    engine::Object* marker = AssetBundleCache::GetInstantiatedTemplate(chosen);
    if (!marker) return;
    engine::Object* canvas = GetRuntime().Find(EffectCanvasName);
    if (engine::Object* root = canvas ? canvas->Find(EffectRootName) : nullptr) marker->SetParent(root, true);
    // Position and scale are local values, so they are set after the parent.
    marker->SetLocalPosition(position);
    marker->SetLocalScale(engine::Vector3::One());
    // The no-target sign stays visible only when the targets hold no enemy.
    if (!enemies.empty()) SkillPanel::Show(marker->Find("Ref_NoTarget"), false);
    m_RangeObjects.emplace_back(*marker);
}

void SkillWindow::Reset(engine::Object& slot) {
    engine::Object* menu = Menu();
    if (!menu) return;
    for (const char* section : SectionNames) SkillWindowFade(menu->FindDescendant(section), 1);
    for (const char* other : {Slot1Name, Slot2Name}) {
        if (slot.Name() == other) continue;
        SkillWindowFade(menu->FindDescendant(other), 1);
        TweenTo(1, slot);
    }
    SkillWindowPlaySe(CloseSe);
    // When the collapse comes within MoveTime of the expansion, eMove is still waiting; stopping
    // it keeps it from adding its close handler to a collapsing window.
    StopRoutine(moveRoutine_);
    moveRoutine_ = 0;
    // The slot travels as a Ref because it may be destroyed during the routine's wait.
    StartRoutine(eReset(engine::Ref<engine::Object>(slot), true));
}

void SkillWindow::GreyTargetsAgain(engine::Object& member) {
    auto* action = member.GetComponent<PcActionNormal>();
    if (!action) return;
    const std::shared_ptr<TemporaryBattleCharacter> character = m_Character.lock();
    for (engine::Object* target : action->Targets().GetActiveTargetAllList()) {
        if (const auto* part = target->GetComponent<BossDamage>()) {
            // For a boss part the change goes to the boss object it belongs to, and the part
            // itself is skipped.
            if (engine::Object* boss = part->BossObject()) SceneObjectExtentions::SetInactiveVisible(*boss, true, true, false);
            continue;
        }
        const auto* data = target->GetComponent<PcData>();
        const bool self = !target->GetComponent<EnemyData>() && data && data->Data == character;
        // The member who owns the skill is left as it is; every other target that is not a boss
        // part gets the flag back.
        if (!self) SceneObjectExtentions::SetInactiveVisible(*target, true, true, false);
    }
    // Reset last, after the loop has read the targets it has to restore.
    action->Targets().ResetDispTargetList();
}

engine::Routine SkillWindow::eReset(engine::Ref<engine::Object> slot, bool on) {
    if (engine::Object* member = MemberObject()) GreyTargetsAgain(*member);
    ClearRangeObjects();
    // As long as the collapse tween: the close button stays and the other buttons stay locked
    // until the window is back in its slot.
    co_await engine::WaitSeconds(MoveTime);
    SkillPanel::Show(CloseButton(), false);
    if (slot) enableButton(*slot, on);
}

void SkillWindow::enableButton(const engine::Object& slot, bool on) {
    for (const char* section : SectionNames) SetOnOf(section, on);
    // The window's own slot is left out, so its skill button and toggle keep answering while the
    // others are locked.
    for (const char* other : {Slot1Name, Slot2Name})
        if (slot.Name() != other) SetOnOf(other, on);
}

void SkillWindow::SetOnOf(const std::string& childName, bool on) {
    engine::Object* menu = Menu();
    engine::Object* child = menu ? menu->FindDescendant(childName) : nullptr;
    if (!child) return;
    for (engine::Button* button : child->GetComponentsInChildren<engine::Button>(true)) button->SetEnabled(on);
    // Images are switched along with the buttons, as an image that is a raycast target can catch
    // touches by itself.
    for (engine::Image* image : child->GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(on);
}
