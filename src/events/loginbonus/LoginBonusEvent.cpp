/*
 * Shows one event's login bonus board. Create loads the event's own bundle and stores the bonus,
 * Init then fills the day cells and the resting stamps, and the "StartStamp" animation event
 * places today's stamp a frame later. Skip and ScreenTap do not close anything themselves: they
 * raise m_Skip once the time summed in Update is long enough, while Clean takes the board away and
 * runs the closing action. A long press on a cell writes the reward's kind and id into two shared
 * fields, from which OpenDetailPopup finds the row.
 */
#include "events/loginbonus/LoginBonusEvent.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/loginbonus/LoginBonusTables.h"
#include "events/loginbonus/LoginBunusLongPress.h"
#include "events/loginbonus/LoginBunusLongPressInputListener.h"
#include "shell/ButtonExtra.h"
#include "shell/TalvaneDebug.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "ui/DetailPopups.h"
#include "ui/UV1Add.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

/// Seconds of the music's fade when a board's clean-up starts one.
constexpr float CleanBgmFade = 0.3f;

/// "Board/board_paper_day_w03".
std::string EventCellPath(int32_t day) { return fmt::format("Board/board_paper_day_w{:02}", day); }

/// "Board/board_paper_day_w03/reward_day_03".
std::string EventSlotPath(int32_t day) { return fmt::format("{}/reward_day_{:02}", EventCellPath(day), day); }

void EventBoardLog(const std::string& message) {
    engine::Log(engine::LogLevel::Warning, "event login bonus board: " + message);
}

template <typename Row>
std::shared_ptr<const Row> RowOf(const MasterData::Map<int32_t, Row>& table, int32_t id) {
    // An unknown id gives null, which ShowReward turns into a log line and OpenDetailPopup into no
    // popup.
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

/// Every object of the name in the tree, the root included, inactive ones too.
void CollectNamed(const engine::Object& root, std::string_view name, std::vector<const engine::Object*>& found) {
    if (root.Name() == name) found.push_back(&root);
    for (const engine::Object* child : root.Children()) CollectNamed(*child, name, found);
}

}  // namespace

// The id is padded to at least five digits: 42 gives the prefix followed by "00042", and a longer
// id keeps all its digits.
std::string LoginBonusEvent::BundlePathOf(int32_t eventId) { return fmt::format("{}{:05}", BundlePrefix, eventId); }

LoginBonusEvent* LoginBonusEvent::Create(const SaveLoginBonusEvent& bonus) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* sceneManager = runtime ? runtime->Find("SceneManager") : nullptr;
    const std::string path = BundlePathOf(bonus.login_bonus_event_id);
    auto* view = CreateView<LoginBonusEvent>(path, TemplatePath, sceneManager);
    if (!view) return nullptr;
    engine::Object& object = view->GetObject();
    object.SetName(fmt::format("LoginBonusEvent{:05}", bonus.login_bonus_event_id));
    object.SetActive(true);
    object.SetLocalScale({1, 1, 1});
    object.SetLocalPosition({0, 0, 0});
    // Init relies on both values, the event for choosing rows and days and the path for the mask
    // picture, so it must run after this.
    view->m_Path = path;
    view->m_Event = bonus;
    return view;
}

void LoginBonusEvent::SetUp() {
    ViewBase::SetUp();
    // A failed loan is logged and does not stop the view's set-up.
    if (auto lent = AssetBundleCache::LendAssetBundle(StampBundlePath, *this); !lent) EventBoardLog(lent.Error());
}

void LoginBonusEvent::Init() {
    // The button callbacks hold this reference and test it, so a click that arrives after the view
    // is gone does nothing.
    const engine::Ref<LoginBonusEvent> self(this);
    if (engine::Object* skip = Node("Skip"))
        if (auto* button = skip->GetComponent<engine::Button>()) button->OnClick().Add([self] {
            if (self) self->Skip();
        });
    // The screen tap is optional: a board without it closes by Skip and the rewards' clicks.
    if (engine::Object* tap = GetObject().Find("ScreenTap"))
        if (auto* button = tap->GetComponent<engine::Button>()) button->OnClick().Add([self] {
            if (self) self->ScreenTap();
        });
    // Cleared before the table is read, so the flag is down even when no rewards can be shown.
    SaveData::IsLoginBonus() = false;

    // A failed read leaves the cells unfilled, but the resting stamps further down are still
    // placed.
    auto rows = LoginBonusTables::Read<TemporaryLoginBonusEventReward>();
    if (!rows) {
        EventBoardLog("no rewards shown: " + rows.Error());
    } else {
        // The day is a row's place among this event's rows in table order, not a field of the row:
        // if they stand at positions 4, 7 and 9 of the table, they fill cells 1, 2 and 3. Rows of
        // other events do not advance the count.
        int32_t day = 0;
        for (const TemporaryLoginBonusEventReward& reward : *rows)
            if (reward.LoginBonusEventId == m_Event.login_bonus_event_id) FillCell(++day, reward);
    }
    // The cells run from day 1 without gaps: the first day without one ends the resting stamps, whatever
    // day the server names.
    for (int32_t day = 1; day < m_Event.days; ++day) {
        // Only days before today get a resting stamp: with days at 4 these are 1, 2 and 3, and
        // PlaceStamp serves day 4. Find is used instead of Node so that a missing cell logs one
        // line, not two.
        engine::Object* slot = GetObject().Find(EventSlotPath(day));
        if (!slot) {
            EventBoardLog(fmt::format("no cell for day {} of {}; no resting stamps from there on", day, m_Event.days));
            break;
        }
        // The name "stay" keeps these apart from today's "Stamp", which ScreenTap collects by
        // name.
        if (engine::Object* stay = AssetBundleCache::GetInstantiatedTemplate(StampStayPath, slot)) stay->SetName("stay");
    }
}

void LoginBonusEvent::LoginStart() {
    TalvaneDebug::Log("LoginStart:" + std::to_string(m_Event.login_bonus_event_id), TalvaneDebug::LogTarget::Standard);
}

void LoginBonusEvent::StartStamp() {
    // The request flag covers the frame in which m_PlayStamp is still false; without it a second
    // animation event in that time would place a second stamp. PlaceStamp does not lower it on
    // failure, so a later event does not try again.
    if (m_PlayStamp || stampRequested_) return;
    stampRequested_ = true;
    StartEnumerator(PlaceStamp());
}

engine::Routine LoginBonusEvent::PlaceStamp() {
    // The wait keeps the stamp from being created inside the animation event that asked for it.
    co_await engine::NextFrame{};
    engine::Object* slot = GetObject().Find(EventSlotPath(m_Event.days));
    if (!slot) {
        EventBoardLog(fmt::format("no cell for today's stamp on day {}", m_Event.days));
        co_return;
    }
    engine::Object* stamp = AssetBundleCache::GetInstantiatedTemplate(StampPath, slot);
    if (!stamp) {
        EventBoardLog(std::string("no template ") + StampPath);
        co_return;
    }
    stamp->SetName("Stamp");
    // Raised only once the stamp exists. After either failure above it stays false, so ScreenTap
    // does nothing and the Skip button remains the way to raise m_Skip.
    m_PlayStamp = true;
}

void LoginBonusEvent::Skip() {
    // The comparison is strict, and an early press is dropped rather than remembered, so the
    // player has to press again.
    if (time > MinimumShowTime) m_Skip = true;
}

void LoginBonusEvent::ScreenTap() {
    if (!m_PlayStamp) return;
    std::vector<const engine::Object*> stamps;
    CollectNamed(GetObject(), "Stamp", stamps);
    // A stamp without an animator counts as not resting and holds the tap back. The test is true
    // for an empty list, so with no "Stamp" in the tree the time alone decides.
    const bool resting = std::all_of(stamps.begin(), stamps.end(), [](const engine::Object* stamp) {
        const auto* animator = stamp->GetComponent<engine::Animator>();
        return animator && animator->IsName(StampRestState);
    });
    if (resting && time > MinimumShowTime) m_Skip = true;
}

// An empty _bgm leaves the music as it is. The closing action comes last, so no member is used
// after it returns.
void LoginBonusEvent::Clean() {
    Disappear();
    if (!_bgm.empty())
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(_bgm, CleanBgmFade, 0);
    if (_action) _action();
}

// Needs m_DataType and m_MasterDataId set beforehand, as the long press in FillCell does. The row
// is looked up at each opening, and an id without a row opens nothing.
void LoginBonusEvent::OpenDetailPopup() {
    DetailPopups& popups = GetDetailPopups();
    switch (m_DataType) {
        case DataType::Character:
            if (const auto chara = ReferenceMasterCharaData()) popups.CharacterDetail(chara, true);
            break;
        case DataType::ElementStone:
            if (const auto stone = ReferenceMasterElementStoneData()) popups.ElementStoneDetail(stone);
            break;
        case DataType::Equipment:
            if (const auto equipment = ReferenceMasterEquipmentData()) popups.EquipmentDetail(equipment, nullptr);
            break;
        case DataType::Item:
            if (const auto item = ReferenceMasterItemData()) popups.ItemDetail(item);
            break;
        case DataType::Material:
            if (const auto material = ReferenceMasterMaterialData()) popups.ItemDetail(material);
            break;
    }
}

// This and the four lookups below answer only for their own kind, because the same number can be
// an id in several tables: with Item and 7 selected, the material lookup gives null even if a
// material 7 exists.
std::shared_ptr<const MasterChara> LoginBonusEvent::ReferenceMasterCharaData() const {
    return m_DataType == DataType::Character ? RowOf(MasterData::charaList(), m_MasterDataId) : nullptr;
}

std::shared_ptr<const MasterElementStone> LoginBonusEvent::ReferenceMasterElementStoneData() const {
    return m_DataType == DataType::ElementStone ? RowOf(MasterData::elementStoneList(), m_MasterDataId) : nullptr;
}

std::shared_ptr<const MasterEquipment> LoginBonusEvent::ReferenceMasterEquipmentData() const {
    return m_DataType == DataType::Equipment ? RowOf(MasterData::equipmentList(), m_MasterDataId) : nullptr;
}

std::shared_ptr<const MasterItem> LoginBonusEvent::ReferenceMasterItemData() const {
    return m_DataType == DataType::Item ? RowOf(MasterData::itemList(), m_MasterDataId) : nullptr;
}

std::shared_ptr<const MasterMaterial> LoginBonusEvent::ReferenceMasterMaterialData() const {
    return m_DataType == DataType::Material ? RowOf(MasterData::materialList(), m_MasterDataId) : nullptr;
}

// The name is matched as text from the animation's data, so renaming the C++ method does not
// change what is matched here. Other events are reported as not handled.
bool LoginBonusEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "StartStamp") return false;
    StartStamp();
    return true;
}

void LoginBonusEvent::Update() {
    ViewBase::Update();
    // This sum is what Skip and ScreenTap compare with MinimumShowTime.
    time += TimeUtil::AnimationTimestep();
}

// Meant for parts whose absence should be logged; Init looks up the optional screen tap with Find
// directly.
engine::Object* LoginBonusEvent::Node(const std::string& path) const {
    engine::Object* node = GetObject().Find(path);
    if (!node) EventBoardLog(GetObject().Name() + " has no " + path);
    return node;
}

void LoginBonusEvent::FillCell(int32_t day, const TemporaryLoginBonusEventReward& reward) {
    engine::Object* cell = Node(EventCellPath(day));
    if (!cell) return;
    engine::Object* picture = Node(EventSlotPath(day) + "/Ref_Image_Mask/Ref_Image_Thum");
    engine::Object* name = Node(EventCellPath(day) + "/Text");
    engine::Object* touch = Node(EventCellPath(day) + "/Ref_Touch");
    // All three lookups run before this test, so each missing part is logged. A cell lacking one
    // gets neither picture nor click and its touch area is not activated here.
    if (!picture || !name || !touch) return;

    touch->GetOrAddComponent<ButtonExtra>();
    auto& area = touch->GetOrAddComponent<LoginBunusLongPress>();
    touch->GetOrAddComponent<LoginBunusLongPressInputListener>().Set(area);
    const engine::Ref<LoginBonusEvent> self(this);
    // Set whatever becomes of the reward, as is the activation at the end: a cell whose reward
    // cannot be shown still passes its click on as a screen tap, but gets no long press action
    // here.
    area.SetClickAction([self] {
        if (self) self->ScreenTap();
    });
    std::string shownName;
    DataType kind = DataType::Item;
    int32_t id = 0;
    if (ShowReward(*picture, reward, shownName, kind, id)) {
        // Kind and id are captured by value for each cell and reach the shared fields only when
        // pressed. Writing them while filling would leave every cell opening the last reward.
        area.OverwriteLongPressAction([self, kind, id] {
            if (!self) return;
            self->m_DataType = kind;
            self->m_MasterDataId = id;
            self->OpenDetailPopup();
        });
        // A count of 3 appends " x 3"; a count of 1 or less shows the bare name.
        if (reward.RewardNum >= 2) shownName += " x " + std::to_string(reward.RewardNum);
        if (auto* label = name->GetComponent<engine::Text>()) label->SetText(shownName);
    }
    touch->SetActive(true);
}

// Name, kind and id are written only on success, so on false the caller's defaults still stand and
// must not be used as a reward.
bool LoginBonusEvent::ShowReward(engine::Object& picture, const TemporaryLoginBonusEventReward& reward,
                                 std::string& name, DataType& kind, int32_t& id) {
    auto* image = picture.GetComponent<engine::Image>();
    const auto missing = [&](const char* what) {
        EventBoardLog(fmt::format("no {} {} for reward {}", what, reward.RewardId, reward.Id));
        return false;
    };
    if (!image) return missing("picture for");
    // Characters and stones are drawn through a copy of the mask material over the event's mask picture.
    const auto show = [&](const auto& row, const char* what, ThumSource source, DataType rowKind, auto rowId,
                          bool masked) {
        if (!row) return missing(what);
        if (masked) {
            // The mask is made before the image is touched, so a failure leaves the picture as the
            // template had it.
            auto mask = NewMaskMaterial();
            if (!mask) return false;
            image->SetMaterial(mask);
            m_MaskMaterial = std::move(mask);
        }
        AssetBundleCache::SetThumSprite256x256(*image, source, row->GetResourceId());
        if (masked) picture.GetOrAddComponent<UV1Add>();
        kind = rowKind;
        // The id member is named item_id, material_id or id depending on the table, so each case
        // passes a pointer to it and std::invoke reads it from the row.
        id = std::invoke(rowId, *row);
        name = row->name();
        return true;
    };
    const int32_t rowId = reward.RewardId;
    // The type picks the table, the thumbnail source and the popup kind together, and these must
    // agree: type 2 reads the material list and later opens through the material lookup. Only
    // types 4 and 5 are masked.
    switch (reward.RewardType) {
        case 1:
            return show(RowOf(MasterData::itemList(), rowId), "item", ThumSource::Item, DataType::Item,
                        &MasterItem::item_id, false);
        case 2:
            return show(RowOf(MasterData::materialList(), rowId), "material", ThumSource::Material, DataType::Material,
                        &MasterMaterial::material_id, false);
        case 3:
            return show(RowOf(MasterData::equipmentList(), rowId), "equipment", ThumSource::Equipment,
                        DataType::Equipment, &MasterEquipment::id, false);
        case 4:
            return show(RowOf(MasterData::charaList(), rowId), "character", ThumSource::Character, DataType::Character,
                        &MasterChara::id, true);
        case 5:
            return show(RowOf(MasterData::elementStoneList(), rowId), "element stone", ThumSource::ElementStone,
                        DataType::ElementStone, &MasterElementStone::id, true);
        default:
            EventBoardLog(fmt::format("reward {} has the unknown type {}", reward.Id, reward.RewardType));
            return false;
    }
}

std::shared_ptr<engine::Material> LoginBonusEvent::NewMaskMaterial() const {
    const auto shared = AssetBundleCache::GetMaterial(MaskMaterialPath);
    const auto mask = AssetBundleCache::GetSprite(m_Path + MaskPicture);
    // Only one path is logged: the material's if that is absent, otherwise the picture's.
    if (!shared || !mask) {
        EventBoardLog("no mask for a character or element stone: " +
                      (shared ? m_Path + MaskPicture : std::string(MaskMaterialPath)));
        return nullptr;
    }
    // The texture belongs to this event, so it is set on a copy; setting it on the shared material
    // would change every other picture drawn with it.
    auto copy = shared->Instantiate();
    copy->SetTexture(UV1Add::MaskProperty, mask->texture);
    return copy;
}
