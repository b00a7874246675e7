/*
 * Runs the login bonus board, from loading the view to closing it. Init wires the buttons, gets
 * the reward tables and fills the sheet with thumbnails, names and the stamps of past days. Start
 * then launches the Step routine, which plays the messages, spotlights and the new stamp on a
 * timeline and sets isEnd when done. Skip closes the board at any time, a background tap only
 * after isEnd, while missing rewards or failed tables end it through Abandon or Fail. The granted
 * bonus in SaveData decides which sheet and day are shown.
 */
#include "events/loginbonus/LoginBonus.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/loginbonus/LoginBonusBoardTables.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "events/loginbonus/LoginBonusNextSheet.h"
#include "events/loginbonus/LoginBonusTables.h"
#include "shell/ApplicationTime.h"
#include "shell/TalvaneDebug.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "ui/StateAnimationBehaviour.h"
#include "ui/Thum205x115.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace {

constexpr const char* CurrentSheet = "BoardAction";
constexpr const char* NextSheet = "BoardActionNext";
constexpr int32_t LastDay = 7;

bool IsSheetDay(int32_t day) { return day >= 1 && day <= LastDay; }

/// The day's cell below a sheet: "BoardAction/Board/board_day_03".
std::string CellPath(const std::string& sheet, int32_t day) { return fmt::format("{}/Board/board_day_0{}", sheet, day); }

/// The reward slot of a day 1 to 6.
std::string SlotPath(const std::string& sheet, int32_t day) {
    return fmt::format("{}/reward_day_0{}", CellPath(sheet, day), day);
}

template <typename Table>
std::string NameIn(const Table& table, int32_t id) {
    // An id the master table does not have gives an empty name, not an error.
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second->name();
}

// Callers get a reference in either case: without a granted bonus it is to a default one that
// lives as long as the program.
const SaveLoginBonus& GrantedBonus() {
    static const SaveLoginBonus none;
    const auto& bonus = SaveData::LoginBonus();
    return bonus ? *bonus : none;
}

}  // namespace

LoginBonus* LoginBonus::Create() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* sceneManager = runtime ? runtime->Find("SceneManager") : nullptr;
    // Made under "SceneManager" at once, so that the stretched board takes the scene's rectangle.
    auto* view = CreateView<LoginBonus>(BundlePath, TemplatePath, sceneManager);
    if (!view) return nullptr;
    engine::Object& object = view->GetObject();
    object.SetName("LoginBonus");
    object.SetActive(true);
    object.SetLocalScale({1, 1, 1});
    object.SetLocalPosition({0, 0, 0});
    return view;
}

// Must run before Step shows its first message, since it resolves the text node that SetMessage
// writes to. The close action is copied into both button callbacks and so outlives this call.
void LoginBonus::Init(CloseAction closeAction) {
    if (engine::Object* skip = Node("Skip"))
        if (auto* button = skip->GetComponent<engine::Button>())
            button->OnClick().Add([this, closeAction] { Skip(closeAction); });
    if (engine::Object* background = Node("login_bonus_bg"))
        if (auto* button = background->GetComponent<engine::Button>())
            button->OnClick().Add([this, closeAction] { Next(closeAction); });

    text = Node("message_window/Text");
    // Hidden until Step has waited its first second.
    if (engine::Object* message = text.Get()) message->SetActive(false);
    chara_ = Node("chara");
    messageWindow_ = Node("message_window");
    isEnd = false;
    SaveData::IsLoginBonus() = false;

    LoginBonusManager* manager = LoginBonusManager::Instance();
    // Tables the manager already holds are taken over; only without them are they read here, and a
    // failed read ends the board.
    std::shared_ptr<LoginBonusBoardTables> tables = manager ? manager->TakeBoardTables() : nullptr;
    if (!tables) {
        auto read = LoginBonusBoardTables::Read();
        if (!read) return Fail(read.Error(), closeAction);
        tables = std::make_shared<LoginBonusBoardTables>(std::move(*read));
    }
    // These names refer into *tables, so the shared pointer must stay alive until the end of Init.
    const auto& [rewardRows, periods, sheets] = *tables;

    const SaveLoginBonus& bonus = GrantedBonus();
    const auto rewards = LoginBonusNextSheet::RewardsOf(rewardRows, bonus.login_bonus_sheet_id);
    // A sheet without rewards has nothing to show: the board is removed and the close action still
    // runs, so the caller can go on.
    if (rewards.empty()) return Abandon(closeAction);
    FillSheet(CurrentSheet, rewards, true);

    // A day outside the sheet, as a faulty answer could give, rests no stamp.
    const int32_t today = IsSheetDay(bonus.days) ? bonus.days : 1;
    // Puts resting stamps on the days before today: for day 4, on days 1 to 3. Today's own stamp
    // is left to Step, which adds it as part of the sequence.
    for (int32_t day = 1; day < today; ++day) {
        engine::Object* slot = Node(SlotPath(CurrentSheet, day));
        if (!slot) continue;
        if (engine::Object* stay = AssetBundleCache::GetInstantiatedTemplate(StampStayPath, slot)) stay->SetName("Stay");
    }

    // On the last day Step moves on to the next sheet, so that one has to be filled too. It is
    // chosen for the time 24 hours ahead, when the next bonus would fall due.
    if (bonus.days == LastDay) {
        const DateTime tomorrow = Talvane::ApplicationTime::GetApplicationTime() + std::chrono::hours(24);
        // An empty choice here is an error of the tables, which goes to Fail like a failed read.
        auto next = LoginBonusNextSheet::Choose(periods, sheets, bonus, tomorrow);
        if (!next) return Fail(next.Error(), closeAction);
        FillSheet(NextSheet, LoginBonusNextSheet::RewardsOf(rewardRows, *next), false);
    }
}

void LoginBonus::Skip(const CloseAction& closeAction) {
    // Skip and the background can both be tapped in one frame; the board closes once.
    if (closed_) return;
    // Set before anything else runs, so a second call made during the closing returns at the test
    // above.
    closed_ = true;
    // The routine may still be waiting between two steps; ending it keeps it from changing a board
    // that is disappearing.
    if (step_) ClearEnumerator(step_);
    Disappear();
    if (closeAction) closeAction();
}

// Background taps do nothing until Step has set isEnd, so only the Skip button cuts the sequence
// short.
void LoginBonus::Next(const CloseAction& closeAction) {
    if (isEnd) Skip(closeAction);
}

// Returns the new spotlight so that Step can hide it later, or nullptr when the template is
// missing. The place comes from the current sheet's cell, whichever sheet is in view.
engine::Object* LoginBonus::StartSpotlight(int32_t day) {
    engine::Object* cell = Node(CellPath(CurrentSheet, day));
    engine::Object* spotlight = AssetBundleCache::GetInstantiatedTemplate(SpotlightPath);
    if (!spotlight) {
        engine::Log(engine::LogLevel::Error, std::string("login bonus board: no template ") + SpotlightPath);
        return nullptr;
    }
    // The last day's cell takes its own two pictures, each with its own size; days 1 to 6 keep
    // those of the template.
    if (day == LastDay) {
        const std::pair<const char*, std::pair<const char*, engine::Vector2>> pictures[] = {
            {"spotlight_1", {Spotlight1Day7Path, {1992, 986}}},
            {"spotlight_2", {Spotlight2Day7Path, {512, 224}}},
        };
        for (const auto& [child, picture] : pictures) {
            engine::Object* light = spotlight->Find(child);
            if (!light) continue;
            if (auto* image = light->GetComponent<engine::Image>()) image->SetSprite(AssetBundleCache::GetSprite(picture.first));
            if (auto* rect = light->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(picture.second);
        }
    }
    spotlight->SetName("Spotlight");
    spotlight->SetParent(&GetObject(), true);
    spotlight->SetLocalScale({1, 1, 1});
    // Without the cell the spotlight is still shown, at the position it has after the parenting.
    if (cell) {
        const engine::Vector3 at = cell->LocalPosition();
        spotlight->SetLocalPosition({at.x + SpotlightOffsetX, at.y + SpotlightOffsetY, at.z});
    }
    return spotlight;
}

// The stamp is placed at the slot's origin, after the parenting, because scale and position are
// relative to the parent.
void LoginBonus::StartStamp(engine::Object& slot) {
    engine::Object* stamp = AssetBundleCache::GetInstantiatedTemplate(StampPath);
    if (!stamp) {
        engine::Log(engine::LogLevel::Error, std::string("login bonus board: no template ") + StampPath);
        return;
    }
    stamp->SetName("Stamp");
    stamp->SetParent(&slot, true);
    stamp->SetLocalScale({1, 1, 1});
    stamp->SetLocalPosition({0, 0, 0});
}

// The reward type selects the master table in which the id is looked up, as the same id can occur
// in several. Type 2 with id 5, for instance, is material 5. Types outside 1 to 5 give an empty
// name.
std::string LoginBonus::GetName(const TemporaryLoginBonusReward& reward) {
    switch (reward.RewardType) {
        case 1: return NameIn(MasterData::itemList(), reward.RewardId);
        case 2: return NameIn(MasterData::materialList(), reward.RewardId);
        case 3: return NameIn(MasterData::equipmentList(), reward.RewardId);
        case 4: return NameIn(MasterData::charaList(), reward.RewardId);
        case 5: return NameIn(MasterData::elementStoneList(), reward.RewardId);
        default: return {};
    }
}

// The keys must match those in WriteFields, or a message would not survive being written and read
// back.
void LoginBonus::ReadFields(const engine::FieldReader& fields) {
    fields.Read("text1", text1);
    fields.Read("text2", text2);
    fields.Read("text3", text3);
    fields.Read("text4", text4);
}

void LoginBonus::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("text1", text1);
    fields.Write("text2", text2);
    fields.Write("text3", text3);
    fields.Write("text4", text4);
}

void LoginBonus::Start() {
    // The background effect is an extra: if its bundle is not lent or the node is absent, the
    // sequence plays without it.
    if (AssetBundleCache::LendAssetBundle(EffectBundlePath, *this))
        if (engine::Object* background = Node("login_bonus_bg"))
            AssetBundleCache::GetInstantiatedTemplate(EffectPath, background);
    // Both sheets are put in their starting state before the routine begins; Step switches them to
    // out only on the last day.
    SetSheetsToOut(false);
    step_ = StartEnumerator(Step());
}

void LoginBonus::Update() {
    ViewBase::Update();
    // Repeated each frame because StartSpotlight adds children to the board while it runs. The
    // character is moved to the end first and the message window after it, so the window ends up
    // last. A node that is not a direct child of the board is left where it is.
    for (const engine::Ref<engine::Object>& last : {chara_, messageWindow_})
        if (engine::Object* node = last.Get(); node && node->Parent() == &GetObject()) node->SetAsLastSibling();
}

engine::Routine LoginBonus::Step() {
    // Copied once, so every step works with the same day even if the saved bonus is replaced
    // during a wait.
    const int32_t days = GrantedBonus().days;
    // A day the sheet does not have gets the messages alone.
    const bool onSheet = IsSheetDay(days);
    // Written while the message is still hidden, so it appears with its text already in place.
    SetMessage(text1);
    co_await engine::WaitSeconds(1);
    if (engine::Object* message = text.Get()) message->SetActive(true);
    co_await engine::WaitSeconds(1.5f);
    // Held as a Ref because the object has to be checked again after the waits that follow.
    engine::Ref<engine::Object> first = onSheet ? StartSpotlight(days) : nullptr;
    co_await engine::WaitSeconds(1.5f);
    SetMessage(text2);
    const std::string day7 = CellPath(CurrentSheet, LastDay);
    // Day 7 has two reward slots, stamped 0.3 seconds apart; the other days have one.
    if (days == LastDay) {
        if (engine::Object* slot = Node(day7 + "/reward_day_07_1")) StartStamp(*slot);
        co_await engine::WaitSeconds(0.3f);
        if (engine::Object* slot = Node(day7 + "/reward_day_07_2")) StartStamp(*slot);
    } else if (onSheet) {
        if (engine::Object* slot = Node(SlotPath(CurrentSheet, days))) StartStamp(*slot);
    }
    co_await engine::WaitSeconds(0.7f);
    if (engine::Object* light = first.Get()) light->SetActive(false);
    engine::Ref<engine::Object> second;
    if (days == LastDay) {
        // Both sheets change state together, and the 2 seconds let the movement pass before the
        // spotlight falls on day 1 of the new sheet.
        SetSheetsToOut(true);
        co_await engine::WaitSeconds(2);
        second = StartSpotlight(1);
    } else if (onSheet) {
        // Points at tomorrow's reward: after day 3 the light moves to cell 4. Day 7 is handled
        // above, so days + 1 is at most 7.
        second = StartSpotlight(days + 1);
    }
    co_await engine::WaitSeconds(0.7f);
    SetMessage(text3);
    co_await engine::WaitSeconds(1);
    if (engine::Object* light = second.Get()) light->SetActive(false);
    SetMessage(text4);
    // From here on a background tap closes the board.
    isEnd = true;
}

// A missing node is logged as a warning and given back as nullptr; callers test for it and leave
// out just that part of the board.
engine::Object* LoginBonus::Node(const std::string& path) const {
    engine::Object* node = GetObject().Find(path);
    if (!node) engine::Log(engine::LogLevel::Warning, "login bonus board: the board has no " + path);
    return node;
}

void LoginBonus::SetMessage(const std::string& message) {
    if (engine::Object* node = text.Get())
        if (auto* label = node->GetComponent<engine::Text>()) label->SetText(message);
}

// The order of the rewards decides the slot: rows 0 to 5 go to days 1 to 6, rows 6 and 7 to the
// two slots of day 7. Rows past the eighth are ignored, and a shorter list leaves the remaining
// slots unfilled. With log set, only the rows of days 1 to 6 are logged.
void LoginBonus::FillSheet(const std::string& sheet, const std::vector<TemporaryLoginBonusReward>& rewards, bool log) {
    const std::string day7 = CellPath(sheet, LastDay);
    const std::size_t slots = std::min<std::size_t>(rewards.size(), 8);
    for (std::size_t row = 0; row < slots; ++row) {
        const TemporaryLoginBonusReward& reward = rewards[row];
        if (row < 6) {
            const int32_t day = static_cast<int32_t>(row) + 1;
            if (log)
                TalvaneDebug::Log(fmt::format("RewardId:{} RewardType:{}", reward.RewardId, reward.RewardType),
                                  TalvaneDebug::LogTarget::Standard);
            FillSlot(SlotPath(sheet, day), CellPath(sheet, day) + "/Text", reward);
        } else {
            const char* suffix = row == 6 ? "1" : "2";
            FillSlot(day7 + "/reward_day_07_" + suffix, day7 + "/Text" + suffix, reward);
        }
    }
}

void LoginBonus::FillSlot(const std::string& slotPath, const std::string& namePath,
                          const TemporaryLoginBonusReward& reward) {
    // Thumbnail and name are filled independently, so a missing slot or thumbnail does not keep
    // the name from being set.
    if (engine::Object* slot = Node(slotPath)) {
        if (Thum205x115* thumbnail = Thum205x115::Create({reward.RewardType, reward.RewardId, reward.RewardNum})) {
            engine::Object& object = thumbnail->GetObject();
            object.SetParent(slot, true);
            object.SetLocalScale({1, 1, 1});
            object.SetLocalPosition({0, 0, 0});
            object.SetActive(true);
        }
    }
    if (engine::Object* name = Node(namePath))
        if (auto* label = name->GetComponent<engine::Text>()) label->SetText(GetName(reward));
}

void LoginBonus::SetSheetsToOut(bool toOut) {
    for (const char* sheet : {CurrentSheet, NextSheet})
        if (engine::Object* node = Node(sheet))
            if (auto* animation = node->GetComponent<StateAnimationBehaviour>()) animation->SetBool(toOut);
}

// The order matters: closed_ goes first so that a Skip from within the close action does nothing,
// and the destruction goes last because it takes this board with it. Callers must return without
// touching members afterwards.
void LoginBonus::Abandon(const CloseAction& closeAction) {
    closed_ = true;
    if (closeAction) closeAction();
    GetRuntime().DestroyImmediate(GetObject());
}

// With a manager, TableFailure is called in place of the board's close action, so that action does
// not run. Without one the message is logged and the close action runs as usual. The board is
// destroyed either way.
void LoginBonus::Fail(const std::string& message, const CloseAction& closeAction) {
    LoginBonusManager* manager = LoginBonusManager::Instance();
    if (!manager) engine::Log(engine::LogLevel::Error, "login bonus board: " + message);
    Abandon(manager ? CloseAction([manager, message] { manager->TableFailure(message); }) : closeAction);
}
