/*
 * Binds a row's prefab nodes, fills them from another player's record and answers taps on them.
 * Create builds the node group once and calls SetFriendDetail, the one fill path, which
 * SwitchDisplay and ResetFriendDetail run again with the stored record and attribute. A fill takes
 * the party of that attribute, writes all three displays whichever is visible, and ends by
 * restarting both marquees. Missing records and master rows become hidden pictures, empty texts or
 * dashes, so a poor record still gives a usable row.
 */
#include "home/friends/FriendListItem.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "home/friends/FriendListItem_InputListener.h"
#include "shell/ButtonExtra.h"
#include "shell/TimeUtil.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveParty.h"
#include "ui/DetailPopups.h"
#include "ui/GridCellFit.h"
#include "ui/Thum205x115.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A leader of another attribute, or no leader, matches no key here, and every base stays hidden.
constexpr std::array<std::pair<Attribute, const char*>, 4> FriendRowBasePaths{
    {{Attribute::Fire, "Ref_Base/Ref_FriendBase_Fire"},
     {Attribute::Water, "Ref_Base/Ref_FriendBase_Water"},
     {Attribute::Earth, "Ref_Base/Ref_FriendBase_Earth"},
     {Attribute::Wind, "Ref_Base/Ref_FriendBase_Wind"}}};
// Each path starts with a slash because it is appended to a view's root path, as in
// "Ref_LeaderView" + "/Ref_Attribute/Ref_icon_attribute_fire".
constexpr std::array<std::pair<Attribute, const char*>, 4> FriendRowAttributeIcons{
    {{Attribute::Fire, "/Ref_Attribute/Ref_icon_attribute_fire"},
     {Attribute::Water, "/Ref_Attribute/Ref_icon_attribute_water"},
     {Attribute::Earth, "/Ref_Attribute/Ref_icon_attribute_earth"},
     {Attribute::Wind, "/Ref_Attribute/Ref_icon_attribute_wind"}}};
constexpr std::array<std::pair<FriendStatus, const char*>, 3> FriendRowStatusIcons{
    {{FriendStatus::FIRST_TO_SECOND, "Ref_Follow_Icon/Ref_Follow"},
     {FriendStatus::SECOND_TO_FIRST, "Ref_Follow_Icon/Ref_Follower"},
     {FriendStatus::MUTUAL_FOLLOW, "Ref_Follow_Icon/Ref_Each_Follow"}}};
constexpr const char* FriendRowNoText = "-";

// An empty Ref is skipped, so a node the prefab lacks costs only its own part of the row.
void FriendRowShow(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

void FriendRowSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* node = text.Get()) node->SetText(value);
}

// The object carrying the image, so that the fill can switch the whole picture off; nullptr for an
// empty Ref.
engine::Object* FriendRowObjectOf(const engine::Ref<engine::Image>& image) {
    engine::Image* node = image.Get();
    return node ? &node->GetObject() : nullptr;
}

// Binds the nodes that the leader view and the active skill view have in common. Both views must
// use the same node names below their base path; the nodes peculiar to one view are bound by the
// constructor.
void FriendRowLeaderNodes(FriendListItem_NodeGroup::LeaderNodes& nodes, const engine::Object& root,
                          const std::string& base) {
    nodes.Root = root.Find(base);
    nodes.CharacterImage = FindNodeComponent<engine::Image>(root, base + "/Ref_LeaderCharacrerThum/Ref_Character");
    nodes.CharacterLongTouchArea = FindNodeComponent<ButtonExtra>(root, base + "/Ref_LeaderCharacterLongTouchArea");
    nodes.ElementImage = FindNodeComponent<engine::Image>(root, base + "/Ref_ElementThum/Ref_Element");
    nodes.ElementLongTouchArea = FindNodeComponent<ButtonExtra>(root, base + "/Ref_ElementLongTouchArea");
    nodes.RankText = FindNodeComponent<engine::Text>(root, base + "/Ref_Player_Rank/Ref_Rank");
    nodes.NameText = FindNodeComponent<engine::Text>(root, base + "/Ref_Player_Name");
    for (const auto& [attribute, path] : FriendRowAttributeIcons) nodes.Attributes[attribute] = root.Find(base + path);
    nodes.NotSetImage = root.Find(base + "/Ref_Image");
}

/// The leader's master row; none (logged) when the character's row is missing.
const MasterChara* FriendRowMasterOf(const SaveCharacter& leader) {
    // Caught here because one record with an unknown character would otherwise abort the fill of
    // the whole row.
    try {
        return &leader.MasterChara();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error,
                    "friend list item: no master row for character " + std::to_string(leader.chara_id));
        return nullptr;
    }
}

// A dash stands for no leader, no entry of this type, and an entry that holds no skill.
std::string FriendRowSkillText(const SaveCharacter* leader, ActiveSkillType type) {
    if (!leader) return FriendRowNoText;
    const auto found = leader->active_skills.find(type);
    if (found == leader->active_skills.end() || !found->second) return FriendRowNoText;
    std::string text = found->second->description();
    // The text scrolls sideways as one line, so line breaks are removed. Nothing is put in their
    // place: "a", a break and "b" become "ab".
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

/// None for a piece whose master row is missing (logged), so that a bad record shows as an empty slot.
std::shared_ptr<SaveEquipment> FriendRowEquipmentOf(const SaveParty& party, int32_t slot) {
    // Slots count from 1; the fill asks for 1 to 3.
    std::shared_ptr<SaveEquipment> piece = party.GetEquipment(slot);
    if (!piece) return nullptr;
    // The row is fetched only to learn whether the lookup throws; its value is not needed.
    try {
        (void)piece->MasterEquipment();
        return piece;
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error,
                    "friend list item: no master row for equipment " + std::to_string(piece->equipment_id));
        return nullptr;
    }
}

/// The party of the attribute when the record holds exactly one; logged otherwise.
std::shared_ptr<SaveParty> FriendRowPartyOf(const SaveFriendDetail& detail, PartyAttribute attribute) {
    // Null entries are passed over before their attribute is read. Two parties of the same
    // attribute give 2 and are refused just like none at all, as neither could be preferred.
    const auto count = std::count_if(detail.FriendPartyList.begin(), detail.FriendPartyList.end(),
                                     [attribute](const auto& slot) { return slot && slot->PartyAttribute() == attribute; });
    if (count != 1) {
        engine::Log(engine::LogLevel::Warning, "friend list item: the player holds " + std::to_string(count) +
                                                   " parties of number " + std::to_string(static_cast<int32_t>(attribute)));
        return nullptr;
    }
    return detail.GetParty(attribute);
}

}  // namespace

// Looks every node up by path once, so that later fills work on the stored Refs without searching
// the prefab again.
FriendListItem_NodeGroup::FriendListItem_NodeGroup(const engine::Object& root) {
    for (const auto& [attribute, path] : FriendRowBasePaths) Bases[attribute] = root.Find(path);
    FriendRowLeaderNodes(CharacterDisplay, root, "Ref_LeaderView");
    CharacterDisplay.LevelText = FindNodeComponent<engine::Text>(root, "Ref_LeaderView/Ref_Character_Level");
    CharacterDisplay.HpText = FindNodeComponent<engine::Text>(root, "Ref_LeaderView/Ref_Character_HP");
    CharacterDisplay.AttackText = FindNodeComponent<engine::Text>(root, "Ref_LeaderView/Ref_Character_Attack");
    CharacterDisplay.DeffenceText = FindNodeComponent<engine::Text>(root, "Ref_LeaderView/Ref_Character_Deffence");
    FriendRowLeaderNodes(ActiveSkillDisplay, root, "Ref_ActiveSkillView");
    ActiveSkillDisplay.Scroll1 = FindNodeComponent<engine::ScrollRect>(root, "Ref_ActiveSkillView/Ref_ActiveSkill1");
    ActiveSkillDisplay.Scroll2 = FindNodeComponent<engine::ScrollRect>(root, "Ref_ActiveSkillView/Ref_ActiveSkill2");
    ActiveSkillDisplay.Description1 =
        FindNodeComponent<engine::Text>(root, "Ref_ActiveSkillView/Ref_ActiveSkill1/Ref_Viewport/Ref_Content");
    ActiveSkillDisplay.Description2 =
        FindNodeComponent<engine::Text>(root, "Ref_ActiveSkillView/Ref_ActiveSkill2/Ref_Viewport/Ref_Content");
    EquipmentDisplay.Root = root.Find("Ref_EquipmentView");
    EquipmentDisplay.RankText = FindNodeComponent<engine::Text>(root, "Ref_EquipmentView/Ref_Player_Rank/Ref_Rank");
    EquipmentDisplay.NameText = FindNodeComponent<engine::Text>(root, "Ref_EquipmentView/Ref_Player_Name");
    // Node names count from 1 and the arrays from 0: i = 0 binds "Ref_Thum_1" to Thums[0].
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string k = std::to_string(i + 1);
        EquipmentDisplay.SkillTexts[i] = FindNodeComponent<engine::Text>(root, "Ref_EquipmentView/Ref_PassiveSkill_text_" + k);
        EquipmentDisplay.LevelTexts[i] = FindNodeComponent<engine::Text>(root, "Ref_EquipmentView/Ref_Equipment_Level_" + k);
        EquipmentDisplay.Thums[i] = root.Find("Ref_EquipmentView/Ref_Thum_" + k);
    }
    // These copy the Root Refs, so they must come after the three views have been bound.
    DisplayRoots[FriendListItemDisplay::Character] = CharacterDisplay.Root;
    DisplayRoots[FriendListItemDisplay::ActiveSkill] = ActiveSkillDisplay.Root;
    DisplayRoots[FriendListItemDisplay::Equipment] = EquipmentDisplay.Root;
    for (const auto& [status, path] : FriendRowStatusIcons) FriendStatusIcons[status] = root.Find(path);
    Button = root.GetComponent<engine::Button>();
}

// The node group and display mode are set before SetFriendDetail because the fill reads both;
// filled earlier, the row would have no nodes to write to.
FriendListItem* FriendListItem::Create(std::shared_ptr<SaveFriendDetail> friendDetail, ::PartyAttribute partyAttribute,
                                       FriendListItemDisplay display, engine::Object* parent) {
    FriendListItem* item = CreateView<FriendListItem>(BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    item->m_NodeGroup = FriendListItem_NodeGroup(item->GetObject());
    item->m_Display = display;
    item->SetFriendDetail(std::move(friendDetail), partyAttribute);
    return item;
}

// Runs twice in a fill, once for each view with leader nodes. Rank and name come from
// m_FriendDetail and not from the leader, so the record must already be stored, and they show even
// when the party has no leader.
void FriendListItem::FillLeader(const FriendListItem_NodeGroup::LeaderNodes& nodes, const SaveCharacter* leader,
                                const SaveElementStone* stone) const {
    const MasterChara* master = leader ? FriendRowMasterOf(*leader) : nullptr;
    // Rows are refilled in place, so without this the previous leader's picture would stay visible
    // when the new one has none.
    if (engine::Object* picture = FriendRowObjectOf(nodes.CharacterImage)) picture->SetActive(master != nullptr);
    if (master && nodes.CharacterImage)
        AssetBundleCache::SetThumSprite1024x1024(*nodes.CharacterImage, master->GetResourceId(), *this);
    const std::shared_ptr<const MasterElementStone> stoneRow = stone ? stone->MasterElementStone() : nullptr;
    if (engine::Object* element = FriendRowObjectOf(nodes.ElementImage)) element->SetActive(stoneRow != nullptr);
    if (stoneRow && nodes.ElementImage) AssetBundleCache::SetThumSprite256x256(*nodes.ElementImage, stoneRow->GetResourceId());
    // The opposite of the element picture: shown both for no stone and for a stone without a
    // master row.
    FriendRowShow(nodes.NotSetImage, stoneRow == nullptr);
    const SaveUser* player = m_FriendDetail ? m_FriendDetail->FriendMaster.get() : nullptr;
    FriendRowSetText(nodes.RankText, player ? std::to_string(player->Rank) : FriendRowNoText);
    // An unset name shows as empty text, whereas a missing rank shows a dash.
    FriendRowSetText(nodes.NameText, player ? player->Name.value_or("") : "");
    for (const auto& [attribute, icon] : nodes.Attributes) FriendRowShow(icon, master && master->attribute() == attribute);
}

// The record is taken by value, so callers may pass m_FriendDetail itself while the member is
// being replaced. A null record is allowed and clears the row: dashes, no name, no base and no
// status icon.
void FriendListItem::SetFriendDetail(std::shared_ptr<SaveFriendDetail> friendDetail, ::PartyAttribute partyAttribute) {
    m_FriendDetail = std::move(friendDetail);
    m_PartyAttribute = partyAttribute;
    const std::shared_ptr<SaveParty> party = m_FriendDetail ? FriendRowPartyOf(*m_FriendDetail, partyAttribute) : nullptr;
    const std::shared_ptr<SaveCharacter> leader = party ? party->GetCharacter() : nullptr;
    const std::shared_ptr<SaveElementStone> stone = party ? party->GetElementStone() : nullptr;
    if (party && !leader) engine::Log(engine::LogLevel::Warning, "friend list item: the party has no leader");
    // Everything shown about the leader depends on this row: a leader without one is treated below
    // as no leader.
    const MasterChara* master = leader ? FriendRowMasterOf(*leader) : nullptr;

    for (const auto& [display, root] : m_NodeGroup.DisplayRoots) FriendRowShow(root, display == m_Display);
    for (const auto& [attribute, base] : m_NodeGroup.Bases) FriendRowShow(base, master && master->attribute() == attribute);
    // Without a record the status becomes LOGICAL_DELETE, which has no icon in the map, so all of
    // them go off.
    const ::FriendStatus status = m_FriendDetail ? m_FriendDetail->FriendStatus : ::FriendStatus::LOGICAL_DELETE;
    for (const auto& [key, icon] : m_NodeGroup.FriendStatusIcons) FriendRowShow(icon, key == status);

    const FriendListItem_NodeGroup::CharacterNodes& character = m_NodeGroup.CharacterDisplay;
    // Passing null when the master row is missing keeps FillLeader from looking it up again, so
    // the error is logged once in a fill and not three times.
    FillLeader(character, master ? leader.get() : nullptr, stone.get());
    FriendRowSetText(character.LevelText, master ? std::to_string(leader->lv) : FriendRowNoText);
    FriendRowSetText(character.HpText, master ? std::to_string(leader->hp) : FriendRowNoText);
    FriendRowSetText(character.AttackText, master ? std::to_string(leader->attack) : FriendRowNoText);
    FriendRowSetText(character.DeffenceText, master ? std::to_string(leader->defense) : FriendRowNoText);

    const FriendListItem_NodeGroup::ActiveSkillNodes& skills = m_NodeGroup.ActiveSkillDisplay;
    FillLeader(skills, master ? leader.get() : nullptr, stone.get());
    FriendRowSetText(skills.Description1, FriendRowSkillText(master ? leader.get() : nullptr, ActiveSkillType::ActiveSkill1));
    FriendRowSetText(skills.Description2, FriendRowSkillText(master ? leader.get() : nullptr, ActiveSkillType::ActiveSkill2));

    const FriendListItem_NodeGroup::EquipmentNodes& equipment = m_NodeGroup.EquipmentDisplay;
    const SaveUser* player = m_FriendDetail ? m_FriendDetail->FriendMaster.get() : nullptr;
    FriendRowSetText(equipment.RankText, player ? std::to_string(player->Rank) : FriendRowNoText);
    FriendRowSetText(equipment.NameText, player ? player->Name.value_or("") : "");
    for (std::size_t i = 0; i < 3; ++i) {
        // Array index 0 to 2 becomes slot 1 to 3.
        const std::shared_ptr<SaveEquipment> piece = party ? FriendRowEquipmentOf(*party, static_cast<int32_t>(i) + 1) : nullptr;
        const MasterEquipmentSkillPassive* buff = piece ? piece->MasterBuff() : nullptr;
        // A piece without a passive skill shows a dash here but keeps its level and thumbnail.
        FriendRowSetText(equipment.SkillTexts[i], piece ? (buff ? buff->description() : FriendRowNoText) : FriendRowNoText);
        FriendRowSetText(equipment.LevelTexts[i], piece ? std::to_string(piece->level) : FriendRowNoText);
        FillEquipmentThum(i, piece);
    }
    // Comes last because the new routines measure the skill texts written above.
    ResetMarquee();
}

// A thumbnail is created when its slot first has a piece and then reused. A later empty slot only
// hides it, and a slot that never had a piece has nothing to hide.
void FriendListItem::FillEquipmentThum(std::size_t index, const std::shared_ptr<SaveEquipment>& equipment) {
    engine::Ref<Thum205x115>& held = m_EquipmentThums[index];
    if (equipment && held) {
        held->SetSaveData(*equipment);
    } else if (equipment) {
        engine::Object* position = m_NodeGroup.EquipmentDisplay.Thums[index].Get();
        if (Thum205x115* thum = Thum205x115::Create(*equipment, position)) {
            if (position) FitToGridCell(thum->GetObject(), *position);
            // The click action holds a Ref instead of the bare pointer, so a tap that arrives
            // after the row is gone does nothing.
            const engine::Ref<FriendListItem> self(this);
            thum->SetClickAction([self] {
                if (self) self->OnClick();
            });
            thum->Appear();
            // Kept for the next fill. If Create failed, the Ref stays empty and the next fill with
            // a piece tries again.
            held = thum;
        }
    }
    // Also brings back a thumbnail that an earlier empty slot had hidden.
    if (Thum205x115* thum = held.Get()) thum->GetObject().SetActive(equipment != nullptr);
}

// Refills the whole row instead of only swapping the roots, so changes in the record since the
// last fill appear too and the marquees start over.
void FriendListItem::SwitchDisplay(FriendListItemDisplay display) {
    m_Display = display;
    SetFriendDetail(m_FriendDetail, m_PartyAttribute);
}

void FriendListItem::ResetFriendDetail() { SetFriendDetail(m_FriendDetail, m_PartyAttribute); }

// Actions add up and run in the order added. An empty one is dropped, since calling it in OnClick
// would throw.
void FriendListItem::AddClickAction(ClickAction action) {
    if (action) m_ClickEvent.push_back(std::move(action));
}

// An action added while this runs is first called at the next tap, because the loop goes through
// the copy.
void FriendListItem::OnClick() {
    // An action may replace the list (a page refill): run a copy, and stop once the row is gone.
    const std::vector<ClickAction> actions = m_ClickEvent;
    const engine::Ref<FriendListItem> self(this);
    for (const ClickAction& action : actions) {
        if (!self) return;
        action(*this);
    }
}

// Needs the leader's master row as well, the same condition under which the row shows the picture.
void FriendListItem::OnCharacterLongTouch() {
    const std::shared_ptr<SaveCharacter> leader =
        m_FriendDetail ? m_FriendDetail->GetLeaderCharacter(m_PartyAttribute) : nullptr;
    if (leader && FriendRowMasterOf(*leader)) GetDetailPopups().CharacterDetail(leader, false);
}

// Opens only for a stone with a master row, so an area showing the not-set image gives no popup.
void FriendListItem::OnElementLongTouch() {
    const std::shared_ptr<SaveElementStone> stone =
        m_FriendDetail ? m_FriendDetail->GetLeaderElementStone(m_PartyAttribute) : nullptr;
    if (stone && stone->MasterElementStone()) GetDetailPopups().ElementStoneDetail(stone);
}

// The old routines are cleared first to keep one per scroll: two would each move the content by 45
// units a second, 90 together.
void FriendListItem::ResetMarquee() {
    if (m_MarqueeEnumerator1) ClearEnumerator(m_MarqueeEnumerator1);
    if (m_MarqueeEnumerator2) ClearEnumerator(m_MarqueeEnumerator2);
    m_MarqueeEnumerator1 = StartEnumerator(MarqueeRoutine(m_NodeGroup.ActiveSkillDisplay.Scroll1));
    m_MarqueeEnumerator2 = StartEnumerator(MarqueeRoutine(m_NodeGroup.ActiveSkillDisplay.Scroll2));
}

// An index outside 0 to 2 also gives nullptr. The range is tested before the cast, as -1 would
// turn into a huge unsigned index.
Thum205x115* FriendListItem::EquipmentThum(int32_t index) const {
    return index >= 0 && index < 3 ? m_EquipmentThums[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Scrolls a text that is wider than its viewport, round after round, until its nodes are gone or
// ResetMarquee clears the routine. The Ref is taken by value so that the coroutine owns its copy
// across the waits.
engine::Routine FriendListItem::MarqueeRoutine(engine::Ref<engine::ScrollRect> scroll) {
    // The layout settles over two frames before the widths can be compared.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The scroll may have been destroyed during the wait, so it is tested before use.
    if (!scroll) co_return;
    engine::RectTransform* content = scroll->Content();
    engine::RectTransform* viewport = scroll->Viewport();
    // A text that fits is put at its start and the routine ends. Content 300 wide in a viewport of
    // 400 stops here; content 580 wide goes on to scroll.
    if (!content || !viewport || content->LocalRect().width <= viewport->LocalRect().width) {
        if (scroll) scroll->SetHorizontalNormalizedPosition(0);
        co_return;
    }
    // The content gets its own Ref because a bare pointer could not show that it was destroyed
    // during a wait.
    const engine::Ref<engine::RectTransform> moved(content);
    while (scroll && moved) {
        scroll->SetHorizontalNormalizedPosition(0);
        // Counts animation time, not frames, so the hold does not depend on the frame rate: with
        // steps of 0.25 the one second takes four frames.
        for (float left = MarqueeStartWait; left > 0; left -= TimeUtil::AnimationTimestep()) co_await engine::NextFrame{};
        // Both Refs are tested before the position is read, since either may have gone in the last
        // wait.
        while (scroll && moved && scroll->HorizontalNormalizedPosition() < 1) {
            engine::Vector2 position = moved->AnchoredPosition();
            // Moving the content left brings the end of the text into view. The step follows the
            // elapsed time: 45 units a second over 0.02 seconds is 0.9 units.
            position.x -= MarqueeSpeed * TimeUtil::AnimationTimestep();
            moved->SetAnchoredPosition(position);
            co_await engine::NextFrame{};
        }
        // Holds the end of the text readable before the outer loop jumps back to the start.
        for (float left = MarqueeEndWait; left > 0; left -= TimeUtil::AnimationTimestep()) co_await engine::NextFrame{};
    }
}

std::optional<InputListenerClass> FriendListItem::InputListenerType() const {
    return InputListenerClass::Of<FriendListItem_InputListener>();
}
