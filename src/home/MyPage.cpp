/*
 * Runs the home screen from arrival to teardown. Start leads through the login bonus request,
 * skipped during the tutorial, to the present badge request, whose answer starts LoadWait; that
 * waits for decoding and thumbnails and then calls Success, which builds the screen once. After
 * the tutorial, the first member appears when the login bonus sequence calls LoginBounsEndAction.
 * The standing picture methods share m_PartyList, m_CharaCount (the index shown) and m_CharaId
 * (the character last shown). Callbacks that outlive a call hold a Ref to the view and test it
 * first.
 */
#include "home/MyPage.h"

#include "battle/flow/ScrollBgManager.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterLayoutChara.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/MainMenu.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuLeftArea.h"
#include "home/MyPage_InputListener.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "home/PurchaseResume.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "shell/TutorialSteps.h"
#include "shell/ViewActionScripts.h"
#include "shell/scenes/SceneManager.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/ResponseApplication.h"
#include "ui/DetailPopups.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Party rows are addressed by position in blocks of this size: team 1 has rows 0 to 3, team 2 rows
// 4 to 7.
constexpr std::size_t TeamSize = 4;

// A missing node is logged and comes back as an empty Ref, so users of the node group test each
// node before use.
engine::Ref<engine::Object> Node(const engine::Object& root, const char* path) {
    engine::Object* node = root.Find(path);
    if (!node) engine::Log(engine::LogLevel::Warning, fmt::format("home: the template lacks \"{}\"", path));
    return node;
}

// Starting at time 0 replays the state from its beginning even when it is already playing.
void PlayStateFromStart(const engine::Ref<engine::Object>& node, const char* state) {
    if (engine::Animator* animator = node ? node->GetComponent<engine::Animator>() : nullptr)
        animator->Play(state, 0, 0.0f);
}

bool IsTutorialEnd() { return GetTutorialSteps().IsTutorialEnd(); }

bool OnHomeScene() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes && scenes->ActiveScene() == SceneList::Scene::MyPage;
}

/// After "tutorial/tutorialDone": the last step's report, the closing description, then the home
/// screen rebuilt. A description that is not due rebuilds it at once.
void PlayTutorialDone() {
    // The tutorial's end is reported through a callback, and the player may have left the home
    // screen by then.
    if (!OnHomeScene()) return;
    GetTutorialSteps().PlayTutorial(TutorialType::HowToPlayPopup, [] {
        const auto reload = [] {
            // Home is already the active scene, so the switch is forced; an unforced one would be
            // ignored.
            if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
                scenes->NextScene(SceneList::Scene::MyPage, true);
        };
        if (!GetTutorialSteps().OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::TutorialDone, reload)) reload();
    });
}

}  // namespace

MyPage_NodeGroup::MyPage_NodeGroup(const engine::Object& root)
    : CharaChangeAnimation(Node(root, "Ref_GameWorld/Ref_CharacterStandingArea/CharaChangeAnimation")),
      CharacterChangeImage(
          Node(root, "Ref_GameWorld/Ref_CharacterStandingArea/CharaChangeAnimation/Ref_pos/Ref_Character/Ref_Image")),
      CharacterChangeImageNext(Node(
          root, "Ref_GameWorld/Ref_CharacterStandingArea/CharaChangeAnimation/Ref_pos/Ref_Character_Next/Ref_Image")),
      CharacterDetaileButton(Node(root, "Ref_CharacterDetailButton")),
      Bg(Node(root, "Ref_GameWorld/Ref_Bg")),
      GameWorld(Node(root, "Ref_GameWorld")),
      Carriage(Node(root, "Ref_GameWorld/Ref_Carriage")) {}

std::string MyPage::BgStageSuffix() {
    const auto& quests = SaveData::QuestList();
    auto quest = quests.find(PlayerCaches::GetInt(CurrentQuestKey, 1));
    // With a stored quest of 57 that the user lacks, the lookup falls back to quest 1.
    if (quest == quests.end()) quest = quests.find(1);
    if (quest == quests.end() || !quest->second) {
        engine::Log(engine::LogLevel::Warning, "home: the user has no quest 1, the default stage stands in");
        return DefaultStageSuffix;
    }
    // The quest holds its group weakly, so the group may be gone; that gives 0 and so the default
    // stage.
    const std::shared_ptr<SaveQuestGroup> group = quest->second->parent.lock();
    const int32_t bg = group && group->master ? group->master->battle_bg() : 0;
    // A battle_bg of 12 gives "0012", and with StageBundlePrefix the bundle
    // "Download/BgStage/Pack_bg0012".
    return bg != 0 ? fmt::format("{:04}", bg) : DefaultStageSuffix;
}

std::optional<InputListenerClass> MyPage::InputListenerType() const { return InputListenerClass::Of<MyPage_InputListener>(); }

void MyPage::Start() {
    // Read again at the end of Success to log the CPU time of the whole arrival.
    arrivalStartedAt_ = std::clock();
    if (auto* thumbnails = Thum256x256TextureResource::Instance()) thumbnails->Setup();
    TutorialSteps& tutorial = GetTutorialSteps();
    if (tutorial.IsPlayTutorial(TutorialType::TutorialParty)) {
        // The second team's members stand in for the first's in the mirror only; nothing is sent.
        auto& rows = SaveData::PartyList();
        // Stops when the second team's rows run out: with 6 rows, only rows 0 and 1 are filled,
        // from rows 4 and 5.
        for (std::size_t i = 0; i < TeamSize && i + TeamSize < rows.size(); ++i) {
            if (!rows[i] || !rows[i + TeamSize]) continue;
            const SaveParty& from = *rows[i + TeamSize];
            SaveParty& to = *rows[i];
            // Only the character, stone and equipment ids are copied. The row keeps its own id and
            // party_number, so BuildPartyList still finds it in the first team and in the same
            // order.
            to.user_character_id = from.user_character_id;
            to.user_element_stone_id = from.user_element_stone_id;
            to.user_equipment_id_1 = from.user_equipment_id_1;
            to.user_equipment_id_2 = from.user_equipment_id_2;
            to.user_equipment_id_3 = from.user_equipment_id_3;
        }
    }
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // The login bonus is skipped only when both sources say the tutorial is unfinished; either the
    // user's Tutorial value of 1 or the ended steps is enough to request it.
    if ((!user || user->Tutorial != 1) && !tutorial.IsTutorialEnd()) {
        GetPresentBadge();
        return;
    }
    LoginBonusRequest();
}

void MyPage::LoginBonusRequest() {
    auto indicator = NetworkIndicator::Create("user/loginBonus");
    // The badge request is sent from the success action, so the bonus is already in the mirror
    // when the badge answer arrives. The answer is applied even if the screen has gone; only the
    // next step needs the view.
    indicator->SetSuccessAction([self = engine::Ref<MyPage>(this)](NetworkIndicator& done) {
        ResponseApplication::ApplyLoginBonusResponse(*done.ReceivedData());
        if (self) self->GetPresentBadge();
    });
    indicator->Appear();
}

void MyPage::GetPresentBadge() {
    auto indicator = NetworkIndicator::Create("present/badge");
    indicator->SetErrorAction([](NetworkIndicator& failed) {
        engine::Log(engine::LogLevel::Warning, "home: present/badge: " + failed.ErrorMessage());
    });
    indicator->SetSuccessAction([self = engine::Ref<MyPage>(this)](NetworkIndicator& done) {
        SaveData::PresentBadge() = done.ReceivedData()->Extra.PresentBadge;
        if (self) self->StartEnumerator(self->LoadWait());
    });
    indicator->Appear();
}

engine::Routine MyPage::LoadWait() {
    // The stage's templates and those of the login bonus board that arrives with it, with their
    // pictures, are decoded, and the board's tables read, on worker threads while the thumbnails load,
    // so that the arrival's frame only instantiates and fills them.
    std::vector<std::string> bundles{StageBundlePrefix + BgStageSuffix()};
    // Stays empty during the tutorial, so the wait below does not look at the board tables then.
    engine::Ref<LoginBonusManager> bonus;
    if (IsTutorialEnd()) {
        for (std::string& board : LoginBonusManager::BoardBundles()) bundles.push_back(std::move(board));
        bonus = LoginBonusManager::Instance();
        if (bonus) bonus->ReadBoardTablesAhead();
    }
    engine::Routine stage = AssetBundleCache::DecodeTemplatesAsync(std::move(bundles));
    for (;;) {
        // Each pass moves the decoding on and then polls the table reading and the thumbnails; the
        // loop ends when all three are done. A missing thumbnail resource or bonus manager does
        // not hold it up.
        const bool decoding = stage.Advance();
        const Thum256x256TextureResource* thumbnails = Thum256x256TextureResource::Instance();
        const bool reading = bonus && bonus->BoardTablesReading();
        if (!decoding && !reading && (!thumbnails || thumbnails->IsLoadEnd())) break;
        co_await engine::NextFrame{};
    }
    Success();
}

void MyPage::Success() {
    // GetPresentBadge is public and each successful answer starts a LoadWait, so a second one must
    // not build the screen again.
    if (arrived_) return;
    arrived_ = true;
    m_NodeGroup = MyPage_NodeGroup(GetObject());
    if (m_NodeGroup.CharacterChangeImage) {
        // Taken before ShowStanding first changes the image. ShowStanding multiplies this scale by
        // the layout's, so a value read later would let the scales build up from one character to
        // the next.
        m_DefaultCharaScale = m_NodeGroup.CharacterChangeImage->LocalScale();
        defaultCharaPosition_ = m_NodeGroup.CharacterChangeImage->LocalPosition();
    }
    BuildPartyList();
    PlaceBgStage();
    if (auto* scroller = GetRuntime().FindObjectOfType<ScrollBgManager>()) scroller->SetEnabled(true);
    else engine::Log(engine::LogLevel::Warning, "home: the scene has no stage scroller");
    ScrollBgManager::SetGroundScrollSpeed(ScrollBgManager::DefaultGroundScrollSpeed / GroundSpeedDivisor);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(HomeBgm, 0, 0);

    if (IsTutorialEnd()) {
        // The first member stands on the home once the login bonus boards close: its pictures are
        // decoded on worker threads while they show.
        if (!m_PartyList.empty()) PreloadStanding(MemberCharaId(0));
        // The menu button stays locked until LoginBounsEndAction runs, so each path below has to
        // end in close.
        SetMenuButtonInteractable(false);
        const auto close = [self = engine::Ref<MyPage>(this)] {
            if (self) self->LoginBounsEndAction();
        };
        if (LoginBonusManager* bonus = LoginBonusManager::Instance()) {
            // The nodes and the party list must be ready by now, because close uses both and may
            // run at once.
            bonus->Check(close);
        } else {
            engine::Log(engine::LogLevel::Warning, "home: the scene has no login bonus manager");
            close();
        }
    }
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->FadeFinish();
    AppearImmediately();
    // Runs on as a routine of this view; the arrival does not wait for the popups' templates.
    StartRoutine(AssetBundleCache::DecodeTemplatesAsync(GetMainMenuDestinations().PopupBundles()));
    if (std::optional<engine::Routine> pictures = GetMainMenuDestinations().PopupPictures())
        StartRoutine(std::move(*pictures));
    if (m_NodeGroup.Carriage)
        GetViewActionScripts().CreatePlayObject(EffectScript, EffectTag, *m_NodeGroup.Carriage);

    PurchaseResume& store = GetPurchaseResume();
    // The delegates are set before Resume, so that a result finds its handlers in place.
    store.SetResumeDelegate(
        [](const Tessera::Billing::Product& product) { GetPurchaseResume().OpenStoneBillingResumeSuccess(product); },
        [] { GetPurchaseResume().OpenStoneBillingResumeFailure(); });
    store.Resume();

    if (MainMenu* menu = Menu()) {
        // The left area hangs under the menu overlay rather than this view, so it is reached
        // through the menu's nodes; when any link is missing, the count is not set.
        const engine::Ref<engine::Object> position = menu->NodeGroup().LeftAreaPosition;
        if (auto* left = position ? position->GetComponentInChildren<MainMenuLeftArea>() : nullptr)
            left->SetPresentCount(SaveData::PresentBadge().all);
    }
    // During the tutorial no bonus sequence runs to show the first member, so it is shown here,
    // without a voice.
    if (!IsTutorialEnd() && !m_PartyList.empty()) changeCharacterStanding(MemberCharaId(0));
    engine::Log(engine::LogLevel::Info,
                fmt::format("home: arrival took {:.1f} ms of CPU time",
                            1000.0 * static_cast<double>(std::clock() - arrivalStartedAt_) / CLOCKS_PER_SEC));
}

// Collects the current team's rows, sharing them with the mirror: a change inside a row is seen at
// once, while a change of team needs a rebuild. Without a user the team number is 0.
void MyPage::BuildPartyList() {
    m_PartyList.clear();
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    const int32_t team = user ? static_cast<int32_t>(user->CurrentPartyAttribute()) : 0;
    // Rows without a character are left out, so stepping through the members does not stop at an
    // empty slot.
    for (const std::shared_ptr<SaveParty>& row : SaveData::PartyList())
        if (row && row->party_number == team && row->GetCharacter()) m_PartyList.push_back(row);
    // The members follow the row ids, whatever order the mirror lists them in.
    std::stable_sort(m_PartyList.begin(), m_PartyList.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    if (m_PartyList.empty())
        engine::Log(engine::LogLevel::Warning, "home: the current team has no member with a character");
}

void MyPage::PlaceBgStage() {
    if (!m_NodeGroup.Bg) return;
    const std::string bundle = StageBundlePrefix + BgStageSuffix();
    // The bundle is lent to this view before its template is instantiated. A failed loan leaves
    // the background empty, and the arrival goes on.
    if (auto lent = AssetBundleCache::LendAssetBundle(bundle, *this); !lent) {
        engine::Log(engine::LogLevel::Warning, "home: stage: " + lent.Error());
        return;
    }
    if (engine::Object* stage = AssetBundleCache::GetInstantiatedTemplate(bundle + "/bg.prefab"))
        stage->SetParent(m_NodeGroup.Bg.Get(), false);
}

void MyPage::LoginBounsEndAction() {
    if (bonusEnded_) return;
    bonusEnded_ = true;
    // Comes before the tutorial check and the early returns below, so the button is unlocked on
    // each first run.
    SetMenuButtonInteractable(true);
    if (!IsTutorialEnd()) return;
    ProvisionalCharacters& provisional = GetProvisionalCharacters();
    // The standing picture is hidden and the notice takes its place; ResetCharacterStanding shows
    // the picture node again.
    if (provisional.IsDeleteCharacter()) {
        if (m_NodeGroup.CharaChangeAnimation) m_NodeGroup.CharaChangeAnimation->SetActive(false);
        if (PopupBase* notice = provisional.Create()) notice->Appear();
        return;
    }
    if (m_PartyList.empty()) return;
    changeCharacterStanding(MemberCharaId(0));
    PlayMemberVoice(MemberCharaId(0), static_cast<int32_t>(VoiceType::MainCharaChange));
}

// Steps through the team in a circle: with three members the index goes 0, 1, 2 and back to 0.
// Until the tutorial has ended, only the index and the animations move, while the picture and
// voice stay.
void MyPage::CharacterChangeExec() {
    if (m_PartyList.empty()) return;
    m_CharaCount += 1;
    if (m_CharaCount >= static_cast<int32_t>(m_PartyList.size())) m_CharaCount = 0;
    if (IsTutorialEnd()) {
        const int32_t charaId = MemberCharaId(static_cast<std::size_t>(m_CharaCount));
        // Both images are filled before the change animation starts at the end.
        changeCharacterStanding(charaId);
        // Ready for the next change.
        PreloadStanding(MemberCharaId((static_cast<std::size_t>(m_CharaCount) + 1) % m_PartyList.size()));
        // Stops the previous member's line so that the two do not overlap.
        if (SoundManager* sound = SoundManager::Instance()) sound->StopAllVoice(0);
        PlayMemberVoice(charaId, static_cast<int32_t>(VoiceType::MainCharaChange));
    }
    PlayStateFromStart(m_NodeGroup.CharaChangeAnimation, ChangeState);
    if (MainMenu* menu = Menu()) PlayStateFromStart(menu->NodeGroup().CharacterChangeIcon, ChangeState);
}

void MyPage::OnCharacterVoice() {
    if (m_PartyList.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllVoice(0);
    PlayMemberVoice(MemberCharaId(static_cast<std::size_t>(m_CharaCount)), static_cast<int32_t>(VoiceType::MainCharaAct));
}

void MyPage::OnCharacterDetaile() {
    // Covers an empty list too, since index 0 is then already out of range.
    if (static_cast<std::size_t>(m_CharaCount) >= m_PartyList.size()) return;
    if (std::shared_ptr<SaveCharacter> character = m_PartyList[static_cast<std::size_t>(m_CharaCount)]->GetCharacter())
        GetDetailPopups().CharacterDetail(character, false);
}

void MyPage::ResetCharacterStanding() {
    // Undoes the hiding that LoginBounsEndAction does for the provisional character notice.
    if (m_NodeGroup.CharaChangeAnimation) m_NodeGroup.CharaChangeAnimation->SetActive(true);
    m_CharaCount = 0;
    BuildPartyList();
    if (m_PartyList.empty()) return;
    changeCharacterStanding(MemberCharaId(0));
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    const auto& rows = SaveData::PartyList();
    // Team 2 gives (2 - 1) * 4 = 4, the first row of its block. Without a user the index equals
    // the row count, and a team of 0 wraps round to a huge number; both fail the bounds test
    // below, so no greeting plays.
    const std::size_t leader = user ? (static_cast<std::size_t>(user->CurrentPartyAttribute()) - 1) * TeamSize : rows.size();
    if (leader < rows.size() && rows[leader])
        if (std::shared_ptr<SaveCharacter> character = rows[leader]->GetCharacter())
            PlayMemberVoice(character->chara_id, static_cast<int32_t>(VoiceType::MainIn));
}

// Prepares the two images for the change animation: the front one takes the character shown so
// far, the next one the new character. Going from 101 to 205, the front shows 101, the next shows
// 205 and m_CharaId becomes 205. On the first call m_CharaId is 0 and the front image is left
// alone.
void MyPage::changeCharacterStanding(int32_t nextCharacterId) {
    if (m_CharaId != 0 && m_NodeGroup.CharacterChangeImage) ShowStanding(*m_NodeGroup.CharacterChangeImage, m_CharaId);
    if (nextCharacterId == 0) {
        m_CharaId = 0;
        return;
    }
    // m_CharaId moves on only when the new picture was placed, so after an unknown character the
    // next change still starts from the old one.
    if (m_NodeGroup.CharacterChangeImageNext && ShowStanding(*m_NodeGroup.CharacterChangeImageNext, nextCharacterId))
        m_CharaId = nextCharacterId;
}

std::string MyPage::StandingName(const MasterChara& chara) {
    const int32_t standing = chara.standing_id();
    // A standing id of 12 gives "npc00012"; with a standing id of 0, character 345 gives "c00345".
    return standing != 0 ? fmt::format("npc{:05}", standing) : fmt::format("c{:05}", chara.id());
}

void MyPage::PreloadStanding(int32_t charaId) {
    const auto& charas = MasterData::charaList();
    // An id the master table lacks starts no decoding.
    if (const auto chara = charas.find(charaId); chara != charas.end() && chara->second)
        StartRoutine(AssetBundleCache::PreloadStanding(StandingName(*chara->second)));
}

bool MyPage::ShowStanding(engine::Object& image, int32_t charaId) {
    const auto& charas = MasterData::charaList();
    const auto chara = charas.find(charaId);
    if (chara == charas.end() || !chara->second) {
        engine::Log(engine::LogLevel::Warning, fmt::format("home: no master character {}", charaId));
        return false;
    }
    const std::string name = StandingName(*chara->second);
    if (engine::Image* picture = image.GetComponent<engine::Image>()) AssetBundleCache::SetStanding(*picture, name, *this);
    const auto& layouts = MasterData::layoutChara();
    const auto layout = layouts.find(charaId);
    if (layout == layouts.end() || !layout->second) {
        engine::Log(engine::LogLevel::Warning, fmt::format("home: character {} has no layout row", charaId));
        // The image may still carry the previous character's placement, so the template's values
        // are put back. The result is true because the picture itself was set.
        image.SetLocalPosition(defaultCharaPosition_);
        image.SetLocalScale(m_DefaultCharaScale);
        return true;
    }
    const MasterLayoutChara& row = *layout->second;
    image.SetLocalPosition({row.mp_standing_x(), row.mp_standing_y(), 0});
    // The row's position replaces the template's, but its scale multiplies it: a template scale of
    // 0.5 and a row scale of 1.2 give 0.6.
    image.SetLocalScale(engine::Vector3::Scale(m_DefaultCharaScale, {row.mp_standing_scale_x(), row.mp_standing_scale_y(), 1}));
    return true;
}

int32_t MyPage::MemberCharaId(std::size_t index) const {
    if (index >= m_PartyList.size()) return 0;
    // The character is looked up anew on each call and may have gone since the list was built,
    // hence the second way to 0.
    const std::shared_ptr<SaveCharacter> character = m_PartyList[index]->GetCharacter();
    return character ? character->chara_id : 0;
}

void MyPage::PlayMemberVoice(int32_t charaId, int32_t voiceType) const {
    SoundManager* sound = SoundManager::Instance();
    const auto& charas = MasterData::charaList();
    const auto chara = charas.find(charaId);
    // A missing sound manager or an unknown character, such as a 0 from MemberCharaId that the
    // table lacks, just means silence.
    if (!sound || chara == charas.end() || !chara->second) return;
    sound->PlayVoiceSimple(chara->second->GetResourceId(), static_cast<VoiceType>(voiceType), -1);
}

// Opens at most one message, for the first step that is due. The gacha and party steps go on to
// place the mask, while the last one ends the tutorial and continues in PlayTutorialDone.
void MyPage::OnAfterAppear() {
    TutorialSteps& tutorial = GetTutorialSteps();
    const auto placeMask = [self = engine::Ref<MyPage>(this)] {
        if (self) self->PlaceTutorialMask();
    };
    if (tutorial.IsPlayTutorial(TutorialType::TutorialGacha))
        tutorial.OpenMessageWindowPopup(SystemMessageType::TutorialInductionGacha, placeMask, false);
    else if (tutorial.IsPlayTutorial(TutorialType::TutorialParty))
        tutorial.OpenMessageWindowPopup(SystemMessageType::TutorialPartyInfo, placeMask, false);
    else if (tutorial.IsPlayTutorial(TutorialType::HowToPlayPopup))
        tutorial.OpenMessageWindowPopup(SystemMessageType::TutorialEnd, [] { GetTutorialSteps().TutorialEnd(PlayTutorialDone); }, false);
}

void MyPage::PlaceTutorialMask() {
    engine::Object* mask = AssetBundleCache::GetInstantiatedTemplate(TutorialMaskTemplate);
    if (!mask) {
        engine::Log(engine::LogLevel::Warning, "home: the tutorial mask cannot be made");
        return;
    }
    // The mask hangs under the popup root and not under this view, so OnDestroy has to find it by
    // its name and remove it.
    mask->SetParent(GetRuntime().Find("PopupRoot"), false);
    mask->SetName(TutorialMaskName);
}

void MyPage::OnDestroy() {
    ViewBase::OnDestroy();
    // The voices fade out over DestroyVoiceFade instead of stopping at once as they do on a member
    // change.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllVoice(DestroyVoiceFade);
    if (engine::Object* mask = GetRuntime().Find(TutorialMaskName)) GetRuntime().Destroy(*mask);
}

// Null when the scene manager, its menu object or the MainMenu component is missing; callers test
// the result.
MainMenu* MyPage::Menu() const {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    engine::Object* menu = scenes ? scenes->MainMenu() : nullptr;
    return menu ? menu->GetComponent<MainMenu>() : nullptr;
}

void MyPage::SetMenuButtonInteractable(bool interactable) const {
    MainMenu* menu = Menu();
    const engine::Ref<engine::Object> node = menu ? menu->NodeGroup().MenuButton : engine::Ref<engine::Object>();
    if (engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr) button->SetInteractable(interactable);
}
