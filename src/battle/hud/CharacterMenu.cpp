/*
 * Runs the in-battle menu of one party member. Open checks that the battle allows it, creates the
 * view, pauses the battle or takes over the pause of the menu it replaces, and lets Build wire the
 * sections. Closing and choosing a burst, a skill or a swap all go through Leave, which queues a
 * step for after the disappearance; that step ends the pause and, for a burst or skill, starts the
 * action. Build separately queues Restore, which undoes the speed, button and formation changes
 * made by Open. The open menu is found by its object name, so only one object may carry it.
 */
#include "battle/hud/CharacterMenu.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleSystemSpeed.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "battle/hud/AttackRangeIcon.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/CharaChangeIcon.h"
#include "battle/hud/PrismBurstIcon.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/AssetBundleCache.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/Thum205x115.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace {

constexpr const char* ElementInfoPath = "Ref_ElementInfo/Ref_Info";
constexpr const char* OpenButtonPath = "Ref_ElementInfo/Ref_ElementInfoButton/Ref_button_open";
constexpr const char* CloseButtonPath = "Ref_ElementInfo/Ref_ElementInfoButton/Ref_button_close";
constexpr const char* ElementDetailPath = "Ref_ElementInfo/Ref_Info/Ref_Element/Ref_element_Detail/";
constexpr const char* StoneThumbnailPath = "Ref_ElementInfo/Ref_Info/Ref_Element/Ref_Thum205x115";
constexpr const char* FormationIconPath = "Ref_ElementInfo/Ref_Info/Ref_Element/Ref_Formation_Icon";
constexpr float BlinkFrom = 0.1f;
constexpr float BlinkTo = 0.3f;
constexpr float BlinkTime = 0.8f;
constexpr float FadeTime = 0.2f;
constexpr float InfoOpenTime = 0.1f;

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void SetSeFrequencyRatio(float ratio) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(ratio);
}

BattlePartyBehaviour* Party(const engine::Runtime& runtime) { return runtime.FindObjectOfType<BattlePartyBehaviour>(); }

// A swap counts as running as long as either direction still has a member on the way.
bool SwapInProgress(const engine::Runtime& runtime) {
    const BattlePartyBehaviour* party = Party(runtime);
    return party && (!party->GetSubToMainMemberList().empty() || !party->GetMainToSubMemberList().empty());
}

// An empty field alone is not a win, because the wave creator may have more to send; it must also
// report its end. Without an "Enemies" object or its creator the field does not count as won.
bool FieldIsWon(const engine::Runtime& runtime) {
    const EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
    if (enemies && enemies->IsEnemyAlive()) return false;
    const engine::Object* holder = runtime.Find("Enemies");
    const auto* creator = holder ? holder->GetComponent<EnemyWaveCreator>() : nullptr;
    return creator && creator->IsEnd();
}

// Looks only at the first child of the boss group. With no boss there the answer is false, so
// battles without one are not blocked.
bool BossNotStarted(const engine::Runtime& runtime) {
    const engine::Object* bosses = runtime.Find("BossGroup/Default");
    if (!bosses || bosses->ChildCount() == 0) return false;
    const auto* boss = bosses->Child(0).GetComponent<BossActionNormal>();
    return boss && !boss->IsStart;
}

// Every condition must hold. Open asks this before it looks at an existing menu, so while the
// battle refuses, a tap on the open member's face does not close the menu either.
bool MayOpen(const engine::Runtime& runtime, const TemporaryBattleCharacter& member) {
    const Battle* battle = Battle::Instance();
    return battle && battle->State() == Battle::Status::Battle && member.Hp() >= 1 && !member.IsStun() &&
           !FieldIsWon(runtime) && !battle->IsSlidingOrOut() && !battle->IsSlidingUI() && !SwapInProgress(runtime) &&
           !BossNotStarted(runtime);
}

/// The front buttons' touch images take touches, or not.
void SetFrontButtonsTouch(const engine::Runtime& runtime, bool on) {
    for (const char* name : CharacterMenu::FrontButtonNames) {
        const engine::Object* button = runtime.Find(name);
        engine::Object* area = button ? button->Find("TouchArea") : nullptr;
        if (auto* image = area ? area->GetComponent<engine::Image>() : nullptr) image->SetRaycastTarget(on);
    }
}

/// The stored battle speed, the front buttons and formations again.
void Restore(const engine::Runtime& runtime) {
    // The counterpart of the changes in Open: speed 1, front buttons off, formations off. Whatever
    // else Open switches for the menu's duration needs its way back here. It only sets fixed or
    // stored values, so running it twice does no harm.
    const float speed = StoredBattleSystemSpeed();
    TimeUtil::SetAnimationTimeScale(speed);
    SetSeFrequencyRatio(speed);
    SetFrontButtonsTouch(runtime, true);
    if (BattlePartyBehaviour* party = Party(runtime)) party->IsEnableFormation = true;
}

// A missing node or text component is skipped, so a section may lack any of its labels.
void SetText(engine::Object& root, const std::string& path, const std::string& text) {
    engine::Object* node = root.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void Hide(engine::Object& root, const char* path) {
    if (engine::Object* node = root.Find(path)) node->SetActive(false);
}

engine::Button* ButtonAt(engine::Object& root, const char* path) {
    engine::Object* node = root.Find(path);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

/// The stone's small thumbnail in the slot, inert: no detail popup in battle.
void ShowStoneThumbnail(engine::Object* slot, const MasterElementStone& stone) {
    if (!slot) return;
    Thum205x115* thumbnail = Thum205x115::Create(stone, slot);
    if (!thumbnail) return;
    // The empty action replaces the thumbnail's own long press.
    thumbnail->OverwriteLongPressAction({});
    thumbnail->Appear();
    for (engine::Image* image : thumbnail->GetObject().GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(false);
}

}  // namespace

// Depends on Open naming the current menu ObjectName and renaming the one it replaces.
CharacterMenu* CharacterMenu::Find(const engine::Runtime& runtime) {
    engine::Object* object = runtime.Find(ObjectName);
    return object ? object->GetComponent<CharacterMenu>() : nullptr;
}

// For an allowed member there are three outcomes: a tap on the member whose menu is open is
// ignored or closes that menu, depending on IsChange; a tap on another member replaces the menu;
// with no menu open a new one starts the pause.
void CharacterMenu::Open(engine::Runtime& runtime, const std::shared_ptr<TemporaryBattleCharacter>& member) {
    if (!member || !MayOpen(runtime, *member)) return;
    CharacterMenu* open = Find(runtime);
    if (open && !open->IsChange() && open->Member() == member) return;
    if (open && open->Member() == member) {
        // The battle tutorial may be waiting for this tap, so its wait is released here and again
        // below when a new menu opens.
        if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) GetTutorialWait().Release();
        open->Close();
        return;
    }
    // The view comes first: a menu that cannot be made leaves the battle as it was.
    auto* menu = CreateView<CharacterMenu>(BundlePath, TemplatePath);
    if (!menu) return;
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) GetTutorialWait().Release();
    if (open) {
        // The blink runs on the member's and the face's objects, which outlive the menu, so it has
        // to be stopped and its colours reset before the old menu goes.
        open->ClearCharaBlink();
        // ClearCharaBlink sets only the face's visibility back; the member's object needs this
        // call of its own.
        open->SetPcInactiveVisible();
        if (AttackRangeIcon* range = open->AttackRange()) runtime.Destroy(range->GetObject());
        // Gone at once without its closing steps: the pause stays for the new menu.
        engine::Object& old = open->GetObject();
        // Renamed before the new menu takes the name, so a search by ObjectName cannot land on the
        // old one.
        old.SetName(std::string(ObjectName) + "(Closed)");
        old.SetActive(false);
        runtime.Destroy(old);
    } else {
        // The range effects of panels 1 to 9 are cleared only when the first menu opens; a
        // replacement finds them already off.
        if (const PanelGroup* group = PanelGroup::Instance()) {
            for (int32_t panel = 1; panel <= 9; ++panel) {
                group->SetPanelRangeEffect(panel, false);
                group->SetPanelPauseRangeEffect(panel, false);
            }
        }
        // Started only when no menu was open. A replaced menu never resumes, so each pause is
        // matched by one resume when the last menu leaves.
        PauseManager::PauseForCharacterActionMenuStart();
        // The pause greys out everything in the scene; the menu made before it stays bright.
        SceneObjectExtentions::SetInactiveVisible(menu->GetObject(), false, true, false);
    }
    BattlePartyBehaviour* party = Party(runtime);
    if (party) {
        // Living main members are sent back to their panels before formations are disabled for as
        // long as the menu is up.
        for (engine::Object* alive : party->GetAliveMainList())
            if (auto* action = alive->GetComponent<PcActionNormal>()) action->StartReturnToPanelForce(ReturnToPanelTag);
        party->IsEnableFormation = false;
    }
    // The menu runs at normal speed whatever battle speed is stored; Restore brings the stored
    // speed back.
    TimeUtil::SetAnimationTimeScale(1);
    SetSeFrequencyRatio(1);
    SetFrontButtonsTouch(runtime, false);

    // Has to be set before Build, because the sections ask for the member while they are being set
    // up.
    menu->CharacterData = member;
    menu->Build();
    menu->Appear();
    menu->GetObject().SetName(ObjectName);
    if (AttackRangeIcon* range = AttackRangeIcon::Open(member)) {
        menu->attackRange = range;
        // The range icon becomes a sibling of the menu, not a child, so destroying the menu does
        // not remove it. That is why the replacement above and OnBeforeDisappear each deal with it
        // themselves.
        range->GetObject().SetParent(menu->GetObject().Parent(), true);
    }
    menu->SetBackCoverVisible(false);
}

void CharacterMenu::Close(engine::Runtime& runtime) {
    if (CharacterMenu* open = Find(runtime)) open->Close();
}

// Without an open menu the action runs at once; otherwise it waits until the menu has disappeared.
void CharacterMenu::CloseThenAct(engine::Runtime& runtime, const std::function<void()>& action) {
    CharacterMenu* open = Find(runtime);
    if (!open) {
        if (action) action();
        return;
    }
    // Queued before Close starts the disappearance, so that it cannot come too late for it.
    if (action) open->AddAfterDisappearAction([action](ViewBase&) { action(); });
    open->Close();
}

void CharacterMenu::Close() {
    // A second call during the disappearance would queue another resume for the same pause.
    if (IsRunningDisappearEnumeartor()) return;
    if (IsPlayCloseSe) PlaySe(CloseSe);
    ClearCharaBlink();
    // The step captures the runtime and not the menu, so it does not depend on the menu's state by
    // the time it runs.
    Leave([runtime = &GetRuntime()] {
        PauseManager::ResumeForCharacterActionMenuEnd();
        Restore(*runtime);
    });
}

// The common way out. The step is queued before Disappear is called, since it has to be in place
// when the disappearance ends.
void CharacterMenu::Leave(std::function<void()> step) {
    AddAfterDisappearAction([step = std::move(step)](ViewBase&) { step(); });
    Disappear();
}

// The way out for the back tap and for a swap: it ends the pause without the close sound, and
// leaves speed, buttons and formations to the Restore queued in Build.
void CharacterMenu::LeaveResuming() {
    Leave([] { PauseManager::ResumeForCharacterActionMenuEnd(); });
}

bool CharacterMenu::IsTutorial() {
    if (!GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) return false;
    const auto& bosses = TemporaryData::BattleData().BossList();
    if (bosses.empty() || !bosses.front()) return true;
    // The tutorial restrictions last until the first boss is down to a quarter of its HP. With a
    // maximum of 1000 they hold at 251 and end at 250; with no boss they stay on.
    return bosses.front()->Hp() > bosses.front()->BaseMaxHp() / 4;
}

// Looked up anew on each call instead of being stored, so callers get null when the member has no
// object among the main members and must check for it.
engine::Object* CharacterMenu::MemberObject() const {
    const BattlePartyBehaviour* party = Party(GetRuntime());
    const auto member = Member();
    return party && member ? party->GetGameObjectInMainMember(member.get()) : nullptr;
}

// Goes through the member's present party index, so it follows the header slot that the index
// points to.
engine::Object* CharacterMenu::FaceObject() const {
    const BattleHeaderUI* header = BattleHeaderUI::Instance();
    const auto member = Member();
    return header && member ? header->GetFaceImageObject(member->GetIndexInParty()) : nullptr;
}

void CharacterMenu::Build() {
    time = 0;
    IsPlayCloseSe = true;
    engine::Object& self = GetObject();
    Hide(self, CloseSkillMoveUpName);
    // Sections that lack a CanvasGroup get one, and those that have one keep it.
    for (const char* name : SectionNames)
        if (engine::Object* section = self.Find(name); section && !section->GetComponent<engine::CanvasGroup>())
            section->AddComponent<engine::CanvasGroup>();
    // Covers the exits that go straight to Leave, such as a burst or skill choice, which do not
    // clear the blink themselves.
    AddBeforeDisappearAction([](ViewBase& view) { static_cast<CharacterMenu&>(view).ClearCharaBlink(); });
    // Runs after any regular disappearance. A menu replaced in Open is destroyed without one, so
    // the front buttons and formations stay off for its successor.
    AddAfterDisappearAction([runtime = &GetRuntime()](ViewBase&) { Restore(*runtime); });
    engine::TweenSettings fade;
    fade.duration = FadeTime;
    fade.ease = engine::Ease::linear;
    GetRuntime().Tweens().Fade(self, 0, 1, fade);
    SetCloseAction();
    SetupCharacter();
    SetupElementStoneMenu();
    SeupPrismBurstMenu();
    SetupSkillMenu();
    SetupChangeMenu();
}

void CharacterMenu::Update() {
    PopupBase::Update();
    time += FrameTime;
}

void CharacterMenu::OnBeforeDisappear() {
    // The range icon starts to leave together with the menu.
    if (AttackRangeIcon* range = attackRange.Get()) range->Disappear();
    PopupBase::OnBeforeDisappear();
}

void CharacterMenu::SetCloseAction() {
    Hide(GetObject(), CloseSkillMoveUpName);
    engine::Object* area = GetRuntime().Find(BackTapName);
    auto* button = area ? area->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The tap area belongs to the scene and not to the menu, so it may still hold a handler from
    // before; without clearing, one tap could run several.
    button->OnClick().Clear();
    // Registered with this menu as its owner, which is what lets ClearCharaBlink take it off
    // again.
    button->OnClick().Add(this, [self = engine::Ref<CharacterMenu>(*this)] {
        if (!self || self->IsRunningDisappearEnumeartor()) return;
        engine::Runtime& runtime = self->GetRuntime();
        // A tap while the pause menu is up must not close the character menu behind it.
        if (runtime.FindObjectOfType<PauseMenu>()) return;
        // Added at the tap and not in Build, so that only this way out gets the fade from 1 to 0.
        // It must come before LeaveResuming, which starts the disappearance at once.
        self->AddBeforeDisappearAction([](ViewBase& view) {
            engine::TweenSettings fade;
            fade.duration = FadeTime;
            fade.ease = engine::Ease::linear;
            view.GetRuntime().Tweens().Fade(view.GetObject(), 1, 0, fade);
        });
        self->LeaveResuming();
    });
}

void CharacterMenu::SetupCharacter() {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    engine::TweenSettings blink;
    blink.duration = BlinkTime;
    blink.ease = engine::Ease::linear;
    blink.loop = engine::TweenLoop::PingPong;
    const engine::Ref<CharacterMenu> self(*this);
    if (engine::Object* pc = MemberObject()) {
        // Keeps the member's object bright while the pause greys out the scene; the face below
        // gets the same treatment.
        SceneObjectExtentions::SetInactiveVisible(*pc, false, true, false);
        // The blink adds to this base colour, and ClearCharaBlink returns the object to it.
        pcDefaultAdditiveColor = {0, 0, 0, 0};
        // The name lets ClearCharaBlink stop this tween alone and leave others on the same object
        // running.
        blink.name = PC_BLINK_TWEEN_NAME;
        // The value swings between 0.1 and 0.3, taking 0.8 seconds each way, until it is stopped.
        tweens.Value(*pc, BlinkFrom, BlinkTo, blink, [self](float value) {
            if (self) self->OnUpdatePcBlink(value);
        });
    }
    if (engine::Object* face = FaceObject()) {
        SceneObjectExtentions::SetInactiveVisible(*face, false, true, false);
        blink.name = FaceBlinkTweenName;
        tweens.Value(*face, BlinkFrom, BlinkTo, blink, [self](float value) {
            if (self) self->OnUpdateBlinkFace(value);
        });
    }
}

void CharacterMenu::OnUpdatePcBlink(float value) {
    if (engine::Object* pc = MemberObject()) {
        const engine::Color& base = pcDefaultAdditiveColor;
        // With the base at zero, a blink value of 0.3 adds 0.3 to all four channels.
        SceneObjectExtentions::SetAdditiveColor(*pc, {base.r + value, base.g + value, base.b + value, base.a + value});
    }
}

void CharacterMenu::OnUpdateBlinkFace(float value) {
    if (engine::Object* face = FaceObject()) SceneObjectExtentions::SetAdditiveColor(*face, {value, value, value, value});
}

// Undoes SetupCharacter except for the visibility of the member's object, and removes the back-tap
// handler so that a leaving menu no longer answers taps.
void CharacterMenu::ClearCharaBlink() {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (engine::Object* pc = MemberObject()) {
        tweens.Stop(*pc, PC_BLINK_TWEEN_NAME);
        SceneObjectExtentions::SetAdditiveColor(*pc, pcDefaultAdditiveColor);
    }
    if (engine::Object* face = FaceObject()) {
        SceneObjectExtentions::SetAdditiveColor(*face, {0, 0, 0, 0});
        tweens.Stop(*face, FaceBlinkTweenName);
        SceneObjectExtentions::SetInactiveVisible(*face, true, true, false);
    }
    engine::Object* area = GetRuntime().Find(BackTapName);
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->OnClick().RemoveLast(this);
}

void CharacterMenu::SetPcInactiveVisible() {
    if (engine::Object* pc = MemberObject()) SceneObjectExtentions::SetInactiveVisible(*pc, true, true, false);
}

void CharacterMenu::SetupElementStoneMenu() {
    engine::Object& self = GetObject();
    Hide(self, ElementInfoPath);
    Hide(self, CloseButtonPath);
    const engine::Ref<CharacterMenu> ref(*this);
    // The buttons are wired before the check for a stone, so the panel also opens for a member
    // without one and then shows the not-set sign.
    if (engine::Button* open = ButtonAt(self, OpenButtonPath))
        open->OnClick().Add([ref] {
            if (ref) ref->OpenElementInfo();
        });
    for (const char* path : {CloseButtonPath, "Ref_ElementInfo/Ref_Info/layer"})
        if (engine::Button* close = ButtonAt(self, path))
            close->OnClick().Add([ref] {
                if (ref) ref->CloseElementInfo();
            });
    const auto member = Member();
    // Ref_Element and Ref_not_set are alternatives: one of them is hidden here depending on
    // whether a stone is equipped.
    if (!member || !member->IsEquippingElementStone()) {
        Hide(self, "Ref_ElementInfo/Ref_Info/Ref_Element");
        return;
    }
    Hide(self, "Ref_ElementInfo/Ref_Info/Ref_not_set");
    // Stone, pattern and skill are each looked up separately, so a missing one leaves only its own
    // part unfilled.
    if (const auto stone = member->MasterElementStone()) {
        if (engine::Object* name = self.FindDescendant("Ref_element_name"))
            if (auto* label = name->GetComponent<engine::Text>()) label->SetText(stone->name());
        ShowStoneThumbnail(self.Find(StoneThumbnailPath), *stone);
    }
    if (const auto pattern = member->MasterFormationPattern()) {
        engine::Object* icon = self.Find(FormationIconPath);
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr)
            image->SetSprite(AssetBundleCache::GetFormationIcon(pattern->pattern1(), pattern->pattern2(), pattern->pattern3()));
    }
    if (const auto skill = member->GetFormationSkill())
        SetText(self, std::string(ElementDetailPath) + "Ref_FlavorText", skill->description());
    SetText(self, std::string(ElementDetailPath) + "Ref_lv", std::to_string(member->ElementStoneLevel()));
}

void CharacterMenu::OpenElementInfo() {
    engine::Object& self = GetObject();
    engine::Object* info = self.Find(ElementInfoPath);
    if (!info) return;
    PlaySe(InfoOpenSe);
    Hide(self, OpenButtonPath);
    if (engine::Object* close = self.Find(CloseButtonPath)) close->SetActive(true);
    info->SetActive(true);
    engine::CanvasGroup* group = info->GetComponent<engine::CanvasGroup>();
    // Created on the first opening when the panel has none, and reused afterwards.
    if (!group) group = &info->AddComponent<engine::CanvasGroup>();
    engine::TweenSettings open;
    open.duration = InfoOpenTime;
    open.ease = engine::Ease::linear;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    tweens.Fade(*info, 0, 1, open);
    // Set at once, so the panel does not show at its old scale before the tween's first step.
    info->SetLocalScale({0, 0, 0});
    tweens.Value(*info, engine::Vector3{0, 0, 0}, engine::Vector3::One(), open,
                 [target = engine::Ref<engine::Object>(info)](engine::Vector3 scale) {
                     if (target) target->SetLocalScale(scale);
                 });
}

// Hides the panel immediately, without the tween used for opening, and swaps the two buttons back.
void CharacterMenu::CloseElementInfo() {
    engine::Object& self = GetObject();
    PlaySe(InfoCloseSe);
    if (engine::Object* open = self.Find(OpenButtonPath)) open->SetActive(true);
    Hide(self, CloseButtonPath);
    Hide(self, ElementInfoPath);
}

void CharacterMenu::SeupPrismBurstMenu() {
    engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(PrismBurstIcon::TemplatePath);
    auto* icon = made ? made->GetComponent<PrismBurstIcon>() : nullptr;
    if (!icon) return;
    icon->Setup([self = engine::Ref<CharacterMenu>(*this)] {
        if (self) self->ChooseBurst();
    });
    // The lock is only a picture; the refusal itself is in ChooseBurst.
    if (IsTutorial())
        if (engine::Object* lock = AssetBundleCache::GetInstantiatedTemplate(LockTemplatePath, made)) {
            lock->SetLocalPosition({-4.8f, -10, 0});
            lock->SetLocalScale({0.8f, 0.8f, 1});
        }
    if (engine::Object* slot = GetObject().FindDescendant("Ref_PrismBurstIcon")) made->SetParent(slot, false);
}

void CharacterMenu::ChooseBurst() {
    // The tutorial state is checked again at the tap, since the lock shown reflects only the
    // moment the menu was built.
    if (IsTutorial() || IsRunningDisappearEnumeartor()) return;
    PlaySe(OkSe);
    IsPlayCloseSe = false;
    // The order matters: the menu's pause ends first, then the burst's own pause begins with the
    // actor named, and only then does the burst start. If the menu or the member's object is gone
    // by then, the battle just resumes.
    Leave([runtime = &GetRuntime(), self = engine::Ref<CharacterMenu>(*this)] {
        PauseManager::ResumeForCharacterActionMenuEnd();
        engine::Object* actor = self ? self->MemberObject() : nullptr;
        BattlePartyBehaviour* party = Party(*runtime);
        if (!actor || !party) return;
        PauseManager::PauseForPrismBurstStart({actor});
        party->StartPrismBurst({actor});
    });
}

void CharacterMenu::SetupSkillMenu() {
    const auto member = Member();
    if (!member) return;
    for (ActiveSkillType type : {ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2}) {
        // A member without this skill leaves its slot empty.
        if (!member->GetActiveSkill(type)) continue;
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(SkillWindow::TemplatePath);
        auto* window = made ? made->GetComponent<SkillWindow>() : nullptr;
        if (!window) continue;
        window->Setup(type, member, [self = engine::Ref<CharacterMenu>(*this)](ActiveSkillType chosen, const auto&) {
            if (self) self->ChooseSkill(chosen);
        });
        const char* slotName = type == ActiveSkillType::ActiveSkill1 ? SkillWindow::Slot1Name : SkillWindow::Slot2Name;
        if (engine::Object* slot = GetObject().Find(slotName)) made->SetParent(slot, false);
    }
}

void CharacterMenu::ChooseSkill(ActiveSkillType type) {
    if (IsRunningDisappearEnumeartor()) return;
    PlaySe(OkSe);
    IsPlayCloseSe = false;
    // Follows the same order as a burst: end the menu's pause, begin the skill's pause for the
    // actor, start the skill. The type is captured by value because the step runs after the
    // disappearance.
    Leave([runtime = &GetRuntime(), self = engine::Ref<CharacterMenu>(*this), type] {
        PauseManager::ResumeForCharacterActionMenuEnd();
        engine::Object* actor = self ? self->MemberObject() : nullptr;
        BattlePartyBehaviour* party = Party(*runtime);
        if (!actor || !party) return;
        PauseManager::PauseForActiveSkillStart(actor);
        party->StartActiveSkill(actor, type);
    });
}

void CharacterMenu::SetupChangeMenu() {
    const auto member = Member();
    const auto& party = TemporaryData::BattleData().CharacterList();
    for (std::size_t slotIndex = 0; slotIndex < std::size(ChangeSlotNames); ++slotIndex) {
        engine::Object* slot = GetObject().FindDescendant(ChangeSlotNames[slotIndex]);
        engine::Object* made = slot ? AssetBundleCache::GetInstantiatedTemplate(CharaChangeIcon::TemplatePath, slot) : nullptr;
        auto* icon = made ? made->GetComponent<CharaChangeIcon>() : nullptr;
        if (!icon) continue;
        // Change slots count from 0 while the bench follows the main members in the party list,
        // hence the offset.
        const std::size_t index = BenchFirstIndex + slotIndex;
        // An index past the party's end gives a null member, for which the icon hides its face.
        icon->Setup(member, index < party.size() ? party[index] : nullptr,
                    [self = engine::Ref<CharacterMenu>(*this)](const auto& current, const auto& chara) {
                        if (self) self->ChooseSwap(current, chara);
                    });
    }
}

void CharacterMenu::ChooseSwap(const std::shared_ptr<TemporaryBattleCharacter>& current,
                               const std::shared_ptr<TemporaryBattleCharacter>& chara) {
    engine::Runtime& runtime = GetRuntime();
    // A swap already under way blocks a second one, and a menu that is already leaving takes no
    // further choice.
    if (SwapInProgress(runtime) || IsRunningDisappearEnumeartor()) return;
    PlaySe(OkSe);
    IsPlayCloseSe = false;
    // Has to come before the change: the blinking objects are found through the current member's
    // place in the party, which the swap is about to alter.
    ClearCharaBlink();
    BattlePartyBehaviour* party = Party(runtime);
    engine::Object* main = party && current ? party->GetGameObjectInMainMember(current.get()) : nullptr;
    engine::Object* sub = party && chara ? party->GetSubMemberByTemporaryBattleCharacter(chara.get()) : nullptr;
    // Without the chosen member's bench object the party would bring in another one.
    if (main && sub) party->MemberChange(main, sub);
    // The menu leaves even when the change could not be made. Unlike a burst or skill, the change
    // is requested before the disappearance and not in the step after it.
    LeaveResuming();
}
