/*
 * Runs the login-bonus sequence from Check to the close action. Check saves the current music,
 * clears the granted flag and opens the regular board, whose close action leads to
 * LoginBonusClose. That ranks the granted event bonuses and starts EventBoardRoutine, which shows
 * them one after another until each is skipped. The routine, a sequence without event bonuses and
 * TableFailure all finish through EndSequence, which restores the music and calls EventClose. The
 * steps share m_PlayEventBonus, m_Open, CloseAction and the static BGM name.
 */
#include "events/loginbonus/LoginBonusManager.h"

#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "events/loginbonus/LoginBonus.h"
#include "events/loginbonus/LoginBonusBoardTables.h"
#include "events/loginbonus/LoginBonusEvent.h"
#include "events/loginbonus/LoginBonusTables.h"
#include "shell/TalvaneDebug.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115.h"

#include <algorithm>
#include <utility>

namespace {

void LoginBonusManagerLog(const std::string& message) {
    TalvaneDebug::Log(message, TalvaneDebug::LogTarget::Standard);
}

/// The black cover under the event boards: over the home screen, the size of the main canvas.
engine::Object& LoginBonusManagerCover(engine::Runtime& runtime) {
    engine::Object& cover = runtime.CreateObject("LoginBonusEventCover");
    auto& rect = cover.AddComponent<engine::RectTransform>();
    cover.AddComponent<engine::Image>().SetColor({0, 0, 0, 1});
    cover.SetParent(runtime.Find("SceneManager"), false);
    // Without a main canvas, or one without a RectTransform, the cover keeps its initial size.
    if (const engine::Object* canvas = SceneCanvases::MainCanvas())
        if (const auto* canvasRect = canvas->GetComponent<engine::RectTransform>())
            rect.SetSizeDelta(canvasRect->Size());
    return cover;
}

}  // namespace

std::string& LoginBonusManager::BGM() {
    // Lives outside any one manager: Check writes it and EndSequence reads it back.
    static std::string bgm;
    return bgm;
}

bool LoginBonusManager::IsOpen() {
    const LoginBonusManager* manager = Instance();
    return manager && manager->m_Open;
}

std::vector<std::string> LoginBonusManager::BoardBundles() {
    // Check clears this flag, so the bundles must be asked for before the sequence starts.
    if (!SaveData::IsLoginBonus()) return {};
    return {LoginBonus::BundlePath, Thum205x115::BundlePath};
}

// Constructor and destructor are defined here because the header only forward-declares the type
// boardTables_ points to, and unique_ptr needs it complete to delete it.
LoginBonusManager::LoginBonusManager() : boardTables_(std::make_unique<LoginBonusBoardTablesReadAhead>()) {}
LoginBonusManager::~LoginBonusManager() = default;

void LoginBonusManager::ReadBoardTablesAhead() {
    if (SaveData::IsLoginBonus()) boardTables_->Start();
}

bool LoginBonusManager::BoardTablesReading() const { return boardTables_->IsRunning(); }

std::shared_ptr<LoginBonusBoardTables> LoginBonusManager::TakeBoardTables() { return boardTables_->Take(); }

void LoginBonusManager::Check(std::function<void()> closeAction) {
    SoundManager* sound = SoundManager::Instance();
    // Must come before PlayBgm below, or the sequence's own cue would be saved as the music to
    // return to.
    BGM() = sound ? sound->GetCurrentBgmName() : std::string();
    if (!SaveData::IsLoginBonus()) {
        if (closeAction) closeAction();
        return;
    }
    if (sound) sound->PlayBgm(LoginBonusBgm, 0, 0);
    // Cleared before the board is made, so a second Check runs its action at once instead of
    // starting another sequence.
    SaveData::IsLoginBonus() = false;
    // The open flag and the close action are set before the board exists, since a failure in
    // making it already ends the sequence through them.
    m_Open = true;
    CloseAction = std::move(closeAction);
    LoginBonus* board = LoginBonus::Create();
    if (!board) {
        TableFailure("login bonus: the regular board could not be made");
        return;
    }
    // The board holds a checked reference, so closing it after the manager is gone does nothing.
    board->Init([manager = engine::Ref<LoginBonusManager>(this)] {
        if (manager) manager->LoginBonusClose();
    });
}

void LoginBonusManager::LoginBonusClose() {
    m_PlayEventBonus.clear();
    auto& granted = SaveData::LoginBonusEventList();
    if (!granted || granted->empty()) {
        EndSequence();
        return;
    }
    // The table only ranks granted event bonuses: without one, nobody reads its archive.
    auto events = LoginBonusTables::Read<TemporaryLoginBonusEvent>();
    if (!events) {
        TableFailure(events.Error());
        return;
    }
    SaveData::List<SaveLoginBonusEvent> ordered;
    for (const auto& bonus : *granted) {
        if (!bonus) {
            LoginBonusManagerLog("login bonus: an event bonus without its record is left out");
            continue;
        }
        // Added before the row lookup, so a bonus missing from the table is still shown.
        ordered.push_back(bonus);
        // Exactly one row is expected; the first one counts, and a bonus without a row keeps 0.
        const auto row = std::find_if(events->begin(), events->end(), [&](const TemporaryLoginBonusEvent& event) {
            return LoginBonusTables::ParseId(event.Id) == bonus->login_bonus_event_id;
        });
        if (row != events->end()) {
            bonus->sort_no = row->SortNo;
        } else {
            LoginBonusManagerLog("login bonus: no row in " + std::string(TemporaryLoginBonusEvent::FileName) +
                                 " for event bonus " + std::to_string(bonus->login_bonus_event_id));
        }
    }
    // The first of two sorts: the higher event id goes first, which settles ties in the rank.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a->login_bonus_event_id > b->login_bonus_event_id; });
    // Must be stable to keep the id order within equal ranks. Ids 7, 9 and 3 with ranks 2, 2 and 1
    // become 9, 7, 3 above and 3, 9, 7 here.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->sort_no < b->sort_no; });
    // Set before the routine starts, because the routine copies this list.
    m_PlayEventBonus = std::move(ordered);
    StartRoutine(EventBoardRoutine());
    // The grants are used up; the shared pointers in m_PlayEventBonus keep the records alive.
    SaveData::LoginBonusEventList().reset();
}

void LoginBonusManager::EventClose() {
    m_Open = false;
    // The member is emptied before the call, so the action runs once and may itself call Check
    // without its new close action being lost.
    if (auto action = std::exchange(CloseAction, nullptr)) action();
}

void LoginBonusManager::TableFailure(const std::string& message) {
    LoginBonusManagerLog("login bonus: the sequence ends without event boards: " + message);
    m_PlayEventBonus.clear();
    EndSequence();
}

void LoginBonusManager::EndSequence() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(BGM(), BgmReturnFade, 0);
    EventClose();
}

engine::Routine LoginBonusManager::EventBoardRoutine() {
    const engine::Ref<engine::Object> cover = LoginBonusManagerCover(GetRuntime());
    // A copy, because LoginBonusClose and TableFailure clear the member and could do so while this
    // routine waits.
    const auto bonuses = m_PlayEventBonus;
    engine::Ref<LoginBonusEvent> previous;
    for (const auto& bonus : bonuses) {
        engine::Ref<LoginBonusEvent> board = LoginBonusEvent::Create(*bonus);
        if (!board) {
            LoginBonusManagerLog("login bonus: the board of event bonus " + std::to_string(bonus->login_bonus_event_id) +
                                 " could not be made; it is left out");
            // previous is left as it is, so the last board shown stays up until the next one
            // stands or the loop ends.
            continue;
        }
        LoginBonusManagerLog(board->GetObject().Name());
        board->Init();
        board->LoginStart();
        // The new board already stands, so no frame shows the home screen between two boards.
        if (LoginBonusEvent* shown = previous.Get()) shown->Clean();
        // A board taken away by something else counts as skipped.
        co_await engine::WaitUntil{[&board] { return !board || board->FlagSkip(); }};
        // Only remembered here: it is cleaned once its successor stands, or after the loop.
        previous = board;
    }
    if (LoginBonusEvent* shown = previous.Get()) shown->Clean();
    EndSequence();
    // Goes last, so the close action runs with the cover still up; the reference is tested in case
    // the cover is already gone.
    if (cover) GetRuntime().Destroy(*cover);
}
