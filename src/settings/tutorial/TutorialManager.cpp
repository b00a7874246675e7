/*
 * Keeps the tutorial and function-description progress rows, answers from them which step is
 * pending, and reports finished steps to the server. A reported step is marked done locally only
 * in the success handler, so a failed request leaves it pending; PlayTutorialLocal marks it
 * without a request. The queries keep no result of their own, so they follow the rows at once and
 * say little before the lists have been set. Progress changes can also release the Android back
 * key.
 */
#include "settings/tutorial/TutorialManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/DescriptionOfFunctionPopups.h"
#include "shell/InputListener.h"
#include "shell/MessageWindow.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr const char* SetTutorialProgressPath = "tutorial/setTutorialProgress";
constexpr const char* SetDescriptionOfFunctionProgressPath = "tutorial/setDescriptionOfFunctionProgress";
constexpr const char* TutorialDonePath = "tutorial/tutorialDone";

// Row ids are compared as text, so value 20 matches "20" but not "020".
template <typename Enum>
std::string IdText(Enum value) {
    return std::to_string(static_cast<int32_t>(value));
}

// An absent text equals nothing, so a row without a done field counts neither as done nor as
// undone.
bool Is(const net::wire::Text& text, const char* value) { return text && *text == value; }

/// The id as the server's rows write it, a decimal integer; none for anything else.
std::optional<int32_t> RowNumber(const net::wire::Text& id) {
    if (!id || id->empty()) return std::nullopt;
    int32_t value = 0;
    const char* end = id->data() + id->size();
    const auto [stop, error] = std::from_chars(id->data(), end, value);
    // The second test refuses trailing characters: "12a" parses as 12 but stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void LogFailure(const char* path, const NetworkIndicator& indicator) {
    engine::Log(engine::LogLevel::Warning, std::string(path) + ": " + indicator.ErrorMessage());
}

}  // namespace

void TutorialManager::SetUpInstance() { SetTutorialSteps(this); }

TutorialManager::~TutorialManager() {
    // Clears the global entry only while it still points here, so a manager that has registered
    // since then is not removed.
    if (&GetTutorialSteps() == this) SetTutorialSteps(nullptr);
}

void TutorialManager::OnDestroy() {
    if (&GetTutorialSteps() == this) SetTutorialSteps(nullptr);
    SingletonComponent::OnDestroy();
}

net::wire::TutorialProgress* TutorialManager::FindTutorialRow(TutorialType type) {
    // as_const selects the const overload; without it this method would call itself forever.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<net::wire::TutorialProgress*>(std::as_const(*this).FindTutorialRow(type));
}

const net::wire::TutorialProgress* TutorialManager::FindTutorialRow(TutorialType type) const {
    const std::string id = IdText(type);
    const auto found = std::find_if(m_ActiveTutorialList.begin(), m_ActiveTutorialList.end(),
                                    [&](const net::wire::TutorialProgress& row) { return Is(row.tutorial_id, id.c_str()); });
    // The pointer leads into the list itself, so it must not be kept across SetActivetutorialList.
    return found == m_ActiveTutorialList.end() ? nullptr : &*found;
}

bool TutorialManager::EarlierStepUndone(TutorialType type) const {
    return std::any_of(m_ActiveTutorialList.begin(), m_ActiveTutorialList.end(),
                       [type](const net::wire::TutorialProgress& row) {
                           const std::optional<int32_t> number = RowNumber(row.tutorial_id);
                           // For a step with id 30, rows 10 (done "1") and 20 (done "0") give true
                           // because of row 20. The active flag plays no part, and a row without
                           // an integer id is ignored.
                           return number && *number < static_cast<int32_t>(type) && Is(row.done, "0");
                       });
}

bool TutorialManager::IsPlayTutorial(TutorialType type) const {
    // Comes first: once the tutorial counts as ended, no step is pending, whatever its own row
    // says.
    if (IsTutorialEnd()) return false;
    const net::wire::TutorialProgress* row = FindTutorialRow(type);
    if (!row) return false;
    // Opening is exempt from the order and depends only on its own row.
    if (type != TutorialType::Opening && EarlierStepUndone(type)) return false;
    return Is(row->done, "0") && Is(row->active_flag, "1");
}

bool TutorialManager::IsTutorialEnd() const {
    const net::wire::TutorialProgress* last = FindTutorialRow(TutorialType::HowToPlayPopup);
    // HowToPlayPopup stands for the whole tutorial: done or switched off, it ends it. Without that
    // row the tutorial counts as not ended.
    return last && (Is(last->done, "1") || Is(last->active_flag, "0"));
}

// False while one of the three steps listed here is pending, and after the end. With no rows
// loaded none of these tests holds, so the answer is true.
bool TutorialManager::IsTutorialScene() const {
    if (IsPlayTutorial(TutorialType::TutorialGacha) || IsPlayTutorial(TutorialType::TutorialParty) ||
        IsPlayTutorial(TutorialType::HowToPlayPopup))
        return false;
    return !IsTutorialEnd();
}

// Descriptions have no order among themselves; one matching row that is active and not done is
// enough.
bool TutorialManager::IsPlayDescriptionOfFunction(DescriptionOfFunctionType type) const {
    const std::string id = IdText(type);
    return std::any_of(m_DescriptionOfFunctionProgressList.begin(), m_DescriptionOfFunctionProgressList.end(),
                       [&](const net::wire::DescriptionOfFunctionProgress& row) {
                           return Is(row.description_of_function_id, id.c_str()) && Is(row.done, "0") &&
                                  Is(row.active_flag, "1");
                       });
}

void TutorialManager::SetActivetutorialList(const net::wire::List<net::wire::TutorialProgress>& rows) {
    m_ActiveTutorialList = rows;
    for (const net::wire::TutorialProgress& row : m_ActiveTutorialList)
        if (!RowNumber(row.tutorial_id))
            engine::Log(engine::LogLevel::Warning,
                        "tutorial: the progress row '" + row.tutorial_id.value_or("") +
                            "' has no integer id; the order of the steps leaves it out");
    // After the end the back key flag is left as it stands. Before it, the flag is set from the
    // second-half episode, and a missing row counts as not done.
    if (IsTutorialEnd()) return;
    const net::wire::TutorialProgress* secondHalf = FindTutorialRow(TutorialType::EpisodeSecondHarf);
    InputListener::m_AndroidBackButtonEndTutorial = secondHalf && Is(secondHalf->done, "1");
}

void TutorialManager::SetDescriptionOfFunctionProgressList(
    const net::wire::List<net::wire::DescriptionOfFunctionProgress>& rows) {
    m_DescriptionOfFunctionProgressList = rows;
}

void TutorialManager::SetupTutorial(Action endAction) {
    SetupEnd = std::move(endAction);
    const net::wire::TutorialProgress* start = FindTutorialRow(TutorialType::TutorialStart);
    // Tests the row directly instead of through IsPlayTutorial, so neither undone earlier steps
    // nor an ended tutorial keeps the start step from being reported.
    if (start && Is(start->done, "0") && Is(start->active_flag, "1")) {
        // The end action waits in SetupEnd until the server has accepted the start step; when that
        // step is not pending it runs at once.
        PlayTutorial(TutorialType::TutorialStart, [self = engine::Ref<TutorialManager>(this)] {
            if (self && self->SetupEnd) self->SetupEnd();
        });
        return;
    }
    if (SetupEnd) SetupEnd();
}

void TutorialManager::PlayTutorial(TutorialType type, Action endAction, Action failureAction) {
    net::wire::TutorialProgress body;
    body.tutorial_id = IdText(type);
    body.done = "1";
    auto indicator = NetworkIndicator::Create(SetTutorialProgressPath, net::WriteRecord(body));
    indicator->SetSuccessAction([self = engine::Ref<TutorialManager>(this), type, end = std::move(endAction)](NetworkIndicator&) {
        if (!self) return;
        // Must precede the end action, which may query the progress again, as Tutorial::ResetData
        // does; with the old value it would find the same step pending.
        if (net::wire::TutorialProgress* row = self->FindTutorialRow(type)) row->done = "1";
        if (end) end();
        // Tested a second time because the end action may have destroyed this manager.
        if (self) self->ReleaseBackKeyBeforeTheLastStep();
    });
    // The row is not touched here, so the step can be reported again.
    indicator->SetErrorAction([failure = std::move(failureAction)](NetworkIndicator& failed) {
        LogFailure(SetTutorialProgressPath, failed);
        if (failure) failure();
    });
    indicator->Appear();
}

void TutorialManager::PlayTutorialLocal(TutorialType type, Action /*endAction*/) {
    // The mark lives only in the current list and is lost when SetActivetutorialList puts in new
    // rows.
    if (net::wire::TutorialProgress* row = FindTutorialRow(type)) row->done = "1";
}

void TutorialManager::TutorialEnd(Action endAction) {
    auto indicator = NetworkIndicator::Create(TutorialDonePath);
    indicator->SetSuccessAction([self = engine::Ref<TutorialManager>(this), end = std::move(endAction)](NetworkIndicator& done) {
        // Runs before the user data is replaced, so the action still sees the previous
        // SaveData::User. It does not depend on this manager being alive.
        if (end) end();
        if (const net::wire::ResponseData* data = done.ReceivedData())
            SaveData::User() = std::make_shared<SaveUser>(data->UserMaster);
        if (self) self->ReleaseBackKeyBeforeTheLastStep();
    });
    indicator->SetErrorAction([](NetworkIndicator& failed) { LogFailure(TutorialDonePath, failed); });
    indicator->Appear();
}

void TutorialManager::PlayDescriptionOfFunction(DescriptionOfFunctionType type, Action endAction) {
    net::wire::DescriptionOfFunctionProgress body;
    body.description_of_function_id = IdText(type);
    body.done = "1";
    auto indicator = NetworkIndicator::Create(SetDescriptionOfFunctionProgressPath, net::WriteRecord(body));
    const std::string id = IdText(type);
    // The row is looked up again when the reply arrives, since the list may have been replaced
    // while the request was under way.
    indicator->SetSuccessAction([self = engine::Ref<TutorialManager>(this), id, end = std::move(endAction)](NetworkIndicator&) {
        if (!self) return;
        auto& rows = self->m_DescriptionOfFunctionProgressList;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const net::wire::DescriptionOfFunctionProgress& r) {
            return Is(r.description_of_function_id, id.c_str());
        });
        if (row != rows.end()) row->done = "1";
        if (end) end();
    });
    indicator->SetErrorAction([](NetworkIndicator& failed) { LogFailure(SetDescriptionOfFunctionProgressPath, failed); });
    indicator->Appear();
}

// Returns whether a popup was called for; on false the end action is dropped unrun, so the caller
// has to continue by itself.
bool TutorialManager::OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action endAction) {
    if (!IsPlayDescriptionOfFunction(type)) return false;
    // Reported on opening, without waiting for the player to close the popup. The end action is
    // not passed here because it belongs to the popup's closing.
    PlayDescriptionOfFunction(type, {});
    GetDescriptionOfFunctionPopups().Open(type, std::move(endAction));
    return true;
}

MessageWindow* TutorialManager::OpenMessageWindowPopup(SystemMessageType type, Action endAction, bool black) {
    MessageWindow* window = MessageWindow::Create(static_cast<int32_t>(type), black);
    if (!window) {
        // The window's template is missing (logged): the tutorial goes on without its message.
        if (endAction) endAction();
        return nullptr;
    }
    // An empty action is not hooked on, because calling an empty std::function throws.
    if (endAction) window->AddAfterDisappearAction([end = std::move(endAction)](ViewBase&) { end(); });
    window->Appear();
    return window;
}

void TutorialManager::ReleaseBackKeyBeforeTheLastStep() const {
    // Only ever raises the flag, once all steps before HowToPlayPopup are done and that one is
    // pending. Call it after rows have changed.
    if (IsPlayTutorial(TutorialType::HowToPlayPopup)) InputListener::m_AndroidBackButtonEndTutorial = true;
}
