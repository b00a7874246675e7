/*
 * Drives one quest battle from asset loading to its clear or defeat. Preload fetches what SetUp
 * later instantiates or lends, SetUp finds the party, enemies, waves and trace controller with
 * input locked, and Start launches the opening effect. A state field then steers the flow: the
 * effect's end callback enters Battle, where Update tests for clear and defeat, and a warning
 * suspends those tests until its own callback. Callbacks given to effects and the fade check that
 * the battle still exists. HUD slides run as named script objects under one root, and their
 * presence there tells whether a slide is running.
 */
#include "battle/flow/Battle.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/BattleInputListener.h"
#include "battle/flow/BattleSystemSpeed.h"
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/Prism.h"
#include "battle/flow/QuestClearEffect.h"
#include "battle/flow/QuestReloadEffect.h"
#include "battle/flow/QuestStartEffect.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "battle/flow/WarningEffect.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelBoard.h"
#include "battle/party/FormationPanelKeystrokeLog.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "content/MasterElementStone.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestReward.h"
#include "content/PicturePreloads.h"
#include "content/SoundManager.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Asset.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"
#include "script/TvSpriteCacheManager.h"
#include "shell/TimeUtil.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/StagePlacements.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryMonsterBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

using engine::Log;
using engine::LogLevel;

constexpr const char* PlayersRoot = "ActionScriptPlayers";
constexpr const char* OwnPlayerName = "ActionScriptPlayer";
constexpr const char* PrismTouchArea = "PrismGaugeTouchArea";
// The order is fixed by SlideHud, whose ownerOf maps index 0 to the header, 1 to the right header
// and anything else to the board.
constexpr std::array<const char*, 3> HudPlayers = {"BattleHeaderUI", "BattleHeaderRightUI", "FormationPanelBoard"};

std::shared_ptr<const MasterQuestGroup> QuestGroupOf(const TemporaryBattleData& record) {
    return Battle::QuestGroupById(record.QuestId());
}

/// The quest's group; logged when the progress tree lacks it (a backup kept over a master update).
std::shared_ptr<const MasterQuestGroup> QuestGroupOrLog(const TemporaryBattleData& record) {
    auto group = QuestGroupOf(record);
    if (!group) Log(LogLevel::Warning, fmt::format("battle: quest {} is not in the quest progress", record.QuestId()));
    return group;
}

// Looks below the given object first, so the battle's own component wins over one elsewhere in the
// runtime; nullptr when neither search finds one.
template <typename T>
T* FindInScene(const engine::Object& root) {
    if (T* found = root.GetComponentInChildren<T>(true)) return found;
    return root.GetRuntime().FindObjectOfType<T>();
}

std::vector<std::string> HeaderMaterials() {
    std::vector<std::string> paths;
    for (std::string_view name : {BattleHeaderUI::DefaultMaterialName, BattleHeaderUI::GrayscaleMaterialName})
        paths.push_back(std::string(BattleHeaderUI::MaterialFolder) + std::string(name) + ".mat");
    return paths;
}

}  // namespace

engine::Routine Battle::Preload() {
    // The names are collected before the first suspension, so the loads below work on this list
    // even if the battle record changes meanwhile.
    const std::vector<std::string> characters = PreloadedCharacters(TemporaryData::BattleData());
    if (auto* thumbnails = Thum256x256TextureResource::Instance()) thumbnails->Setup();
    co_await AssetBundleCache::LoadAssetBundleAsync("Download/UiScene/Pack_QuestMap");
    // An empty name means that the quest has no group, and the stage loads are skipped.
    if (std::string stage = StageBundle(TemporaryData::BattleData()); !stage.empty()) {
        co_await AssetBundleCache::LoadAllAssetsInAssetBundleAsync<engine::Sprite>(stage);
        // The set-up instantiates the stage's background and foreground.
        std::vector<std::string> templates;
        templates.push_back(std::move(stage));
        co_await AssetBundleCache::DecodeTemplatesAsync(std::move(templates));
    }
    // The bundle is loaded selectively: just the sprites whose key contains "/FormationPanel/" are
    // requested here.
    co_await AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(
        BundlePath, [](const std::vector<std::string>& keys) {
            std::vector<std::string> selected;
            for (const std::string& key : keys)
                if (key.find("/FormationPanel/") != std::string::npos) selected.push_back(key);
            return selected;
        });
    // Character loads are gathered first and awaited together, so one slow character does not hold
    // back the start of the others.
    std::vector<engine::Routine> loads;
    for (const std::string& name : characters) loads.push_back(CharacterResource::Preload(name));
    co_await LoadSideBySide(std::move(loads));
    // Each member and enemy gets a shadow at its set-up.
    co_await AssetBundleCache::LoadAssetAsync<engine::ViewTemplate>(
        CharacterResource::GetPath(std::string(CharacterManager::ShadowTemplatePath)));
    // The header's faces and formation icons take one of these at its set-up.
    for (const std::string& material : HeaderMaterials()) co_await AssetBundleCache::LoadAssetAsync<engine::Material>(material);
}

// Effects are added only when their name is not in the list yet. Duplicates that
// CharacterResources itself returned, such as two members with the same character, stay in.
std::vector<std::string> Battle::PreloadedCharacters(TemporaryBattleData& record) {
    std::vector<std::string> names = CharacterResources(record);
    for (auto effects : {BattlePartyBehaviour::WarmUpEffectResources(), PanelGroup::EffectResources()})
        for (std::string& effect : effects)
            if (std::find(names.begin(), names.end(), effect) == names.end()) names.push_back(std::move(effect));
    return names;
}

// Party members come first, then enemies. A member's id is padded to five digits: id 123 gives
// "c00123". Empty party slots are skipped.
std::vector<std::string> Battle::CharacterResources(TemporaryBattleData& record) {
    std::vector<std::string> names;
    for (const auto& member : record.CharacterList())
        if (member) names.push_back(fmt::format("c{:05}", member->MasterCharaId()));
    for (std::string& resource : EnemyResources(record.stagePlacementList, record.monsterBaseList)) names.push_back(std::move(resource));
    return names;
}

// Returns nullptr when the quest is unknown, its entry is empty, or its parent group is already
// gone. The parent is held weakly, hence the lock.
std::shared_ptr<const MasterQuestGroup> Battle::QuestGroupById(int32_t questId) {
    auto& quests = SaveData::QuestList();
    auto found = quests.find(questId);
    if (found == quests.end() || !found->second) return nullptr;
    auto group = found->second->parent.lock();
    return group ? group->master : nullptr;
}

// Found by object name on each call and not cached, so callers get nullptr when there is no
// runtime, no "Battle" object or no Battle component on it.
Battle* Battle::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* object = runtime ? runtime->Find("Battle") : nullptr;
    return object ? object->GetComponent<Battle>() : nullptr;
}

// The background number is padded to four digits, so 7 ends the name with "0007". Without a quest
// group the result is empty, which Preload and SetUp take as no stage.
std::string Battle::StageBundle(const TemporaryBattleData& record) {
    auto group = QuestGroupOf(record);
    return group ? fmt::format("{}{:04}", StageBundlePrefix, group->battle_bg()) : std::string();
}

// Placements with a creation type other than 1 are ignored. The rest are joined to the first
// monster base with the same label; one without a match is skipped, and a resource used by several
// placements is listed once, in order of first use.
std::vector<std::string> Battle::EnemyResources(const std::vector<StagePlacements>& placements,
                                                const std::vector<TemporaryMonsterBase>& monsterBases) {
    std::vector<std::string> resources;
    for (const StagePlacements& placement : placements) {
        if (placement.creation_type != 1) continue;
        auto base = std::find_if(monsterBases.begin(), monsterBases.end(),
                                 [&](const TemporaryMonsterBase& entry) { return entry.label == placement.label; });
        if (base == monsterBases.end()) continue;
        if (std::find(resources.begin(), resources.end(), base->resource_id) == resources.end())
            resources.push_back(base->resource_id);
    }
    return resources;
}

// Yields 83 paths: three words plus ten digits in eight number styles, for example the one ending
// in "number_fire/3.png". Start uses the full path as the cache key, so the spelling must match
// what looks the sprites up.
std::vector<std::string> Battle::DamagePopUpSprites() {
    const std::string folder = std::string(BundlePath) + "/DamagPopUp/";
    std::vector<std::string> sprites = {folder + "Critical.png", folder + "Miss.png", folder + "Total.png"};
    constexpr std::array<const char*, 8> numbers = {"heal", "fire", "water", "wind", "earth", "normal", "enemy", "total"};
    for (int digit = 0; digit <= 9; ++digit)
        for (const char* number : numbers) sprites.push_back(fmt::format("{}number_{}/{}.png", folder, number, digit));
    return sprites;
}

void Battle::SetUp() {
    ViewBase::SetUp();
    BattleRandom::BeginBattle();
    if (auto* motions = CharaMotionSpriteResouces::GetInstance()) motions->Clean();
    FormationPanelTapHandler::SetIntaractable(true);
    ShadowBehaviour::SetMaterialName("");
    giveup = false;
    TemporaryBattleData& record = TemporaryData::BattleData();
    // A resumed battle reloads its record before anything below reads the quest id, the stage or
    // the characters from it.
    if (record.BackupLoad()) record.Reload();
    auto group = QuestGroupOrLog(record);
    if (SoundManager* sound = SoundManager::Instance(); sound && group) sound->PlayBgm(group->battle_bgm(), 0);

    engine::Object& self = GetObject();
    if (const std::string stage = StageBundle(record); !stage.empty()) {
        // The bundle is lent to this battle, and the templates are instantiated only once that has
        // succeeded. On failure the battle goes on without background and foreground.
        if (auto lent = AssetBundleCache::LendAssetBundle(stage, *this); !lent) {
            Log(LogLevel::Warning, "battle: stage bundle " + stage + ": " + lent.Error());
        } else {
            if (engine::Object* bg = AssetBundleCache::GetInstantiatedTemplate(stage + "/bg.prefab", self.Find("CanvasBg")))
                bg->SetName("bg");
            if (engine::Object* fg = AssetBundleCache::GetInstantiatedTemplate(stage + "/fg.prefab", self.Find("CanvasFg")))
                fg->SetName("fg");
        }
    }
    if (auto* scroller = FindInScene<ScrollBgManager>(self)) scroller->SetEnabled(true);
    ScrollBgManager::SetGroundScrollSpeed(ScrollBgManager::DefaultGroundScrollSpeed);
    PreLoadChara();
    if (engine::Object* board = AssetBundleCache::GetInstantiatedTemplate(BoardTemplatePath, self.Find("PanelGroup"))) {
        board->SetName("FormationPanelBoard");
        // The board starts inactive, so instantiating it does not show it yet.
        board->SetActive(false);
    }
    // The lookups follow the board's creation, so components that live in it can be found too. Any
    // of these may stay nullptr, and the later code tests each before use.
    party_ = FindInScene<BattlePartyBehaviour>(self);
    enemies_ = FindInScene<EnemiesBehaviour>(self);
    waves_ = FindInScene<EnemyWaveCreator>(self);
    trace_ = FindInScene<FormationPanelTraceController>(self);
    // Has to follow the trace_ lookup, since SetTracing does nothing while the pointer is null.
    // Tracing and the prism area stay locked until onQuestStartEffectEnd releases them.
    SetTracing(false);
    SetInteractable(PrismTouchArea, false);
}

// Without a character manager the element stone bundles are not lent either. A stone's id is
// padded to five digits, so 42 gives "Pack_el00042"; a failed bundle is logged and the remaining
// members are still handled.
void Battle::PreLoadChara() {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return;
    TemporaryBattleData& record = TemporaryData::BattleData();
    for (const std::string& resource : CharacterResources(record)) manager->PreLoadCharacter(resource);
    for (const auto& member : record.CharacterList())
        if (auto stone = member && member->IsEquippingElementStone() ? member->MasterElementStone() : nullptr)
            if (auto lent = AssetBundleCache::LendAssetBundle(fmt::format("Download/ElementStone/Pack_el{:05}", stone->id()), *this); !lent)
                Log(LogLevel::Warning, "battle: " + lent.Error());
}

void Battle::Start() {
    engine::Object& self = GetObject();
    if (engine::Object* own = self.Find(std::string(PlayersRoot) + "/" + OwnPlayerName))
        if (auto* player = own->GetComponent<TvActionScript>()) player->Setup("Battle", nullptr);
    // A path whose sprite cannot be obtained is skipped, so no null entry gets into the cache.
    if (auto* cache = TvSpriteCacheManager::GetInstance())
        for (const std::string& path : DamagePopUpSprites())
            if (auto sprite = AssetBundleCache::GetSprite(path)) cache->Add(path, sprite);
    if (auto* scenes = Talvane::SceneManager::Instance())
        scenes->FadeFinish([self = engine::Ref<Battle>(this)] {
            if (self) self->OnFadeComplete();
        });
    // AutoUI looks for this driver on the "Battle" object; until it is added, that button keeps
    // its template sprite and ignores clicks.
    if (!self.GetComponent<AutoPanelAction>()) self.AddComponent<AutoPanelAction>();
    // A resumed battle plays its reload effect at once, while a fresh one waits for the fade.
    // OnFadeComplete returns early on the same flag, so the two opening effects do not both run.
    if (TemporaryData::BattleData().BackupLoad()) StartQuestEffect(EffectKind::Reload);
    if (IsPlayBattleTutorial() && !self.GetComponent<BattleTutorial>()) self.AddComponent<BattleTutorial>();
    AppearImmediately();
}

void Battle::OnFadeComplete() {
    if (TemporaryData::BattleData().BackupLoad()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_questStart");
    StartQuestEffect(EffectKind::Start);
}

void Battle::StartQuestEffect(EffectKind kind) {
    // Start is entered first: an effect that cannot be shown ends within Play.
    state_ = Status::Start;
    // Sets the animation speed only; the pitch of the sound effects is changed along with it in
    // SetButtleSpeed.
    TimeUtil::SetAnimationTimeScale(StoredBattleSystemSpeed());
    PlayEffect(kind, [self = engine::Ref<Battle>(this)] {
        if (self) self->onQuestStartEffectEnd();
    });
}

// Common end of the start and reload effects. Input is released and the record marked as started
// before the state becomes Battle, the state in which Update begins testing for clear and defeat.
void Battle::onQuestStartEffectEnd() {
    if (auto* tutorial = GetObject().GetComponent<BattleTutorial>()) tutorial->ScriptStart();
    SetInteractable(PrismTouchArea, true);
    SetTracing(true);
    TemporaryData::BattleData().SetIsBattleStart(true);
    state_ = Status::Battle;
}

// In the Start, Warning and Failed states neither branch applies, so no outcome is decided there.
// In Clear the retry offer is called on each frame.
void Battle::Update() {
    ViewBase::Update();
    if (state_ == Status::Battle) updateBattleState();
    else if (state_ == Status::Clear) OfferQuestEndRetry();
}

// A part that the scene does not have counts as fulfilled. Otherwise enemies and items must be
// gone, the waves finished and the whole party on standby, so a cleared field alone is not enough
// while members are still acting.
bool Battle::ClearTestHolds() const {
    if (enemies_ && !enemies_->IsEnemyAndItemEmpty()) return false;
    if (waves_ && !waves_->IsEnd()) return false;
    if (party_ && party_->GetState() != BattlePartyBehaviour::State::EveryoneIsStandby) return false;
    // A prism still flying to the gauge.
    return GetRuntime().FindObjectOfType<Prism>() == nullptr;
}

void Battle::updateBattleState() {
    if (ClearTestHolds()) EnterClear();
    // During the battle tutorial a fallen party does not lose the battle.
    if (party_ && party_->GetState() == BattlePartyBehaviour::State::EveryoneIsDead && !IsPlayBattleTutorial())
        EnterFailed();
}

void Battle::EnterClear() {
    PlayEffect(EffectKind::Clear, [self = engine::Ref<Battle>(this)] {
        if (self) self->onQuestClearEffectEnd();
    });
    // Any trace in progress is dropped before input is locked, so a half-drawn one does not
    // outlive the battle.
    if (trace_) trace_->Clear();
    SetTracing(false);
    SetInteractable("PauseButton", false);
    SetInteractable("SpeedButton", false);
    SetInteractable(PrismTouchArea, false);
    // A process-wide switch: buffs stop updating from here on, and OnDestroy turns it back on for
    // the next battle.
    CharacterBuffStatus::SetBuffUpdatable(false);
    SlideOutUI();
    for (const auto& reward : TemporaryData::BattleData().GetBattleRewardList())
        if (reward) Log(LogLevel::Debug, fmt::format("quest reward: {}", reward->id()));
    state_ = Status::Clear;
    // The player's chosen speed ends with the fight: at a stored speed of 2, both the animation
    // scale and the sound ratio go back to 1.
    TimeUtil::SetAnimationTimeScale(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(1);
}

void Battle::EnterFailed() {
    // Leaving Battle first keeps the next Update from declaring defeat again.
    state_ = Status::Failed;
    TimeUtil::SetAnimationTimeScale(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(1);
    if (trace_) trace_->Clear();
    SetTracing(false);
    RequestGameOver();
}

bool Battle::IsPlayBattleTutorial() const {
    return GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone);
}

// The action and the Warning state must be in place before PlayWarning: in a scene without the
// effect it calls the end callback at once, which consumes the action and returns to Battle.
void Battle::StartWarningEffect(Action endWarningEffectFunc, Action play100) {
    EndWarningEffectFunc = std::move(endWarningEffectFunc);
    state_ = Status::Warning;
    PlayWarning([self = engine::Ref<Battle>(this)] {
        if (self) self->onWarningEffectEnd();
    }, std::move(play100));
}

void Battle::onWarningEffectEnd() {
    // The action is moved to a local and the field emptied before the call, so one stored action
    // runs at most once. The state returns to Battle after the action has finished.
    Action action = std::move(EndWarningEffectFunc);
    EndWarningEffectFunc = nullptr;
    if (action) action();
    state_ = Status::Battle;
}

std::optional<InputListenerClass> Battle::InputListenerType() const {
    return InputListenerClass::Of<BattleInputListener>();
}

void Battle::SetButtleSpeed() {
    const float speed = StoredBattleSystemSpeed();
    TimeUtil::SetAnimationTimeScale(speed);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(speed);
}

void Battle::SetTracing(bool on) {
    if (trace_) trace_->SetInteractable(on);
}

// Does nothing when the named object or its button is absent, so scenes may omit any of these
// controls.
void Battle::SetInteractable(const char* objectName, bool interactable) {
    if (engine::Object* object = GetObject().FindDescendant(objectName))
        if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

// Starts one script player for each HUD piece and, when autoSection is given, one for the
// automatic-play button. Returns the last HUD player made, which is the board's if that one could
// be created, or nullptr without the root or any player. The button's player is never returned.
engine::Object* Battle::SlideHud(const std::string& section, const std::string& autoSection, const std::string& autoName) {
    engine::Object& self = GetObject();
    engine::Object* root = self.Find(PlayersRoot);
    if (!root) return nullptr;
    auto ownerOf = [&](std::size_t piece) -> engine::Object* {
        switch (piece) {
        case 0:
            if (auto* header = FindInScene<BattleHeaderUI>(self)) return &header->GetObject();
            return nullptr;
        case 1:
            if (auto* right = FindInScene<BattleHeaderRightUI>(self)) return &right->GetObject();
            return nullptr;
        default:
            if (auto* board = FindInScene<FormationPanelBoard>(self)) return &board->GetObject();
            return nullptr;
        }
    };
    engine::Object* boardPlayer = nullptr;
    for (std::size_t piece = 0; piece < HudPlayers.size(); ++piece) {
        engine::Object* player = TvActionScript::PlayAndEndDelete(HudPlayers[piece], section, {}, ownerOf(piece));
        if (!player) continue;
        player->SetParent(root, false);
        // IsSlidingUI searches the root for exactly these names, so parent and name must both be
        // set. The button's player gets a different name and is not counted.
        player->SetName(HudPlayers[piece]);
        boardPlayer = player;
    }
    if (!autoSection.empty())
        if (engine::Object* player = TvActionScript::PlayAndEndDelete("BattleAutoButtonUI", autoSection, {},
                                                                      self.FindDescendant("AllFrontButton"))) {
            player->SetParent(root, false);
            player->SetName(autoName);
        }
    return boardPlayer;
}

void Battle::SlideInUI(bool stay) { SlideHud(stay ? "STAY_IN" : "IN", {}, {}); }
engine::Object* Battle::SlideStayInUI() { return SlideHud("STAY_IN", "IN", "InAnimAllFront"); }
void Battle::ReloadUI(bool /*stay*/) { SlideHud("RELOAD", {}, {}); }
// Unlike SlideOutUI, this leaves the automatic-play button where it is.
void Battle::UIOutBoss() { SlideHud("OUT", {}, {}); }
void Battle::SlideOutUI() { SlideHud("OUT", "OUT", "OutAnimAllFront"); }

// True only while all three HUD players exist under the root; a slide with one of them already
// gone no longer counts.
bool Battle::IsSlidingUI() const {
    engine::Object* root = GetObject().Find(PlayersRoot);
    if (!root) return false;
    return std::all_of(HudPlayers.begin(), HudPlayers.end(), [root](const char* name) { return root->Find(name); });
}

// Also covers the time after the players have gone, when the header still rests away from its
// default position. Without a header only the running slide counts.
bool Battle::IsSlidingOrOut() const {
    if (IsSlidingUI()) return true;
    auto* header = FindInScene<BattleHeaderUI>(GetObject());
    return header && !header->IsDefaultPos();
}

void Battle::OnDestroy() {
    ViewBase::OnDestroy();
    if (engine::Object* root = GetObject().Find(PlayersRoot))
        for (engine::Object* child : root->Children())
            if (child->Name() != OwnPlayerName) GetRuntime().Destroy(*child);
    if (questEndCover_) GetRuntime().Destroy(*questEndCover_);
    // These calls reset state that is not held by this object, so pauses, logged keystrokes,
    // stopped buffs and a shadow material do not carry over into the next battle.
    PauseManager::ClearAll();
    FormationPanelKeystrokeLog::Clear();
    CharacterBuffStatus::SetBuffUpdatable(true);
    ShadowBehaviour::SetMaterialName("");
}

void Battle::PlayEffect(EffectKind kind, Action end) {
    const engine::Object& self = GetObject();
    switch (kind) {
    case EffectKind::Start:
        // Returning right after Play leaves the end callback to the effect. Only the break path
        // reaches the fallback below, which calls it immediately; a quest without a start effect
        // thus enters Battle within the same call.
        if (auto* effect = FindInScene<QuestStartEffect>(self)) return effect->Play(std::move(end));
        break;
    case EffectKind::Reload:
        if (auto* effect = FindInScene<QuestReloadEffect>(self)) return effect->Play(std::move(end));
        break;
    case EffectKind::Clear:
        if (auto* effect = FindInScene<QuestClearEffect>(self)) return effect->Play(std::move(end));
        break;
    }
    // A scene without the effect goes on as if it had played.
    Log(LogLevel::Warning, "battle: the scene has no effect to play, going on");
    if (end) end();
}

void Battle::PlayWarning(Action end, Action play100) {
    if (auto* effect = FindInScene<WarningEffect>(GetObject())) return effect->Play(std::move(end), std::move(play100));
    Log(LogLevel::Warning, "battle: the scene has no warning effect, going on");
    // Keeps the order of the two callbacks with no effect to time them: play100 runs first, then
    // the end.
    if (play100) play100();
    if (end) end();
}
