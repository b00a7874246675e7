/*
 * Builds and fills the two kinds of row that a challenge page shows, a detail row whose look
 * depends on the popup's form and a shorter simple row. Creation instantiates the view, looks up
 * its nodes and then writes a challenge into them. The same filling step can run again on a live
 * row, because child views it made earlier are removed before new ones are placed. Each row keeps
 * the challenge it was last given, and its button handlers pass that on to the popup found in the
 * scene, which runs the server requests. A detail row also recomputes its remaining time on
 * updates while its time limit is visible.
 */
#include "events/challengelist/ChallengeListItems.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeRank.h"
#include "events/challengelist/ChallengeList.h"
#include "events/challengelist/ChallengeListItems_InputListener.h"
#include "home/MainMenuNodes.h"
#include "settings/links/Deeplink.h"
#include "shell/NewLabel.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "ui/Thum205x115.h"

#include <string>
#include <string_view>

using net::wire::ChallengeDisplayStatus;
using net::wire::ListCategory;

namespace {

// UpdateTimeText indexes these by the numeric value of ChallengeListRules::TimeUnit, so the order
// here has to follow that enum.
constexpr std::array<const char*, 4> ChallengeListTimeUnitPaths{"Ref_Text_TimeLimit/Ref_Days", "Ref_Text_TimeLimit/Ref_Hours",
                                                                "Ref_Text_TimeLimit/Ref_Minutes",
                                                                "Ref_Text_TimeLimit/Ref_Seconds"};
// Entry i belongs to the category with value i + 1, so a challenge of category 5 lights index 4,
// the Buster ribbon. Reordering the paths would show the wrong ribbon.
constexpr std::array<const char*, 6> ChallengeListRibbonPaths{
    "Ref_Icon_Category/Ref_Icon_Quest", "Ref_Icon_Category/Ref_Icon_Event",  "Ref_Icon_Category/Ref_Icon_Favor",
    "Ref_Icon_Category/Ref_Icon_Daily", "Ref_Icon_Category/Ref_Icon_Buster", "Ref_Icon_Category/Ref_Icon_Beginner"};
constexpr std::string_view SegmentIconPrefix = "Ref_Icon_";

/// Detached at once so that a lookup under the position no longer meets it, destroyed at the frame's end.
template <typename T>
void ChallengeListRemoveView(engine::Ref<T>& view) {
    if (T* old = view.Get()) {
        engine::Object& object = old->GetObject();
        object.SetParent(nullptr, false);
        object.GetRuntime().Destroy(object);
    }
    // Clearing the reference keeps later code from reaching the object that is only waiting to be
    // destroyed.
    view = engine::Ref<T>();
}

// A node missing from the template is skipped, so a row can still be filled without it.
void SetRowText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* node = text.Get()) node->SetText(value);
}

void ShowRowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* node = button.Get()) node->GetObject().SetActive(shown);
}

/// Exactly the icons named by the prefix and the segment in decimal; the NEW label replaced.
void ChallengeListShowSegment(const ChallengeListSegmentNodes& nodes, const SaveChallenge& challenge,
                              engine::Ref<NewLabel>& label) {
    SetNodeActive(nodes.Root, true);
    if (engine::Object* icons = nodes.Icon.Get()) {
        // Segment 3 gives "Ref_Icon_3". When no child carries the resulting name, the loop below
        // leaves all of them hidden.
        const std::string shown = std::string(SegmentIconPrefix) + std::to_string(challenge.category_segment);
        for (engine::Object* icon : icons->Children()) icon->SetActive(icon->Name() == shown);
    }
    // Removed before the state is looked at, so a row refilled with a challenge that is no longer
    // new loses its label.
    ChallengeListRemoveView(label);
    if (challenge.display_state == ChallengeDisplayStatus::New) {
        NewLabel* created = NewLabel::Create();
        PlaceUnder(created, nodes.NewPosition.Get());
        label = created;
    }
}

/// Decide is refused only on the worn title's row.
bool ChallengeListDecidable(const SaveChallenge& challenge) {
    // With no title worn, every row can be decided. With id 12 worn, the row of 12 is refused and
    // the row of 13 is accepted.
    const auto& equipped = SaveData::EquippedChallenge();
    return !equipped || equipped->id != challenge.id;
}

// Changes only whether the button reacts; whether it is visible is left to the caller.
void ChallengeListSetDecide(const engine::Ref<engine::Button>& button, const SaveChallenge& challenge) {
    if (engine::Button* decide = button.Get()) decide->SetInteractable(ChallengeListDecidable(challenge));
}

// Returns nullptr when the rank view cannot be created, which leaves the caller's reference empty.
// The last argument decides whether the rank's empty icons are visible: detail rows in the list
// form pass true, select and simple rows pass false.
ChallengeRank* ChallengeListPlaceRank(const SaveChallenge& challenge, engine::Object* position, bool emptySlots) {
    ChallengeRank* rank = ChallengeRank::Create(challenge.rarity, challenge.star_cnt, challenge.star_max);
    if (!rank) return nullptr;
    PlaceUnder(rank, position);
    rank->SetEmptyIconVisibles(emptySlots);
    return rank;
}

// Rows hold no pointer to their popup and look it up on each tap. The result is nullptr without a
// runtime or an open popup, and the click handlers then do nothing beyond the sound.
ChallengeList* ChallengeListOfScene() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<ChallengeList>() : nullptr;
}

void ChallengeListPlayOk() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
}

}  // namespace

// The paths start at the row's root, not at the segment node, so both row types can hand over
// their own root.
ChallengeListSegmentNodes::ChallengeListSegmentNodes(const engine::Object& root)
    : Root(root.Find("Ref_Icon_Segment")),
      Icon(root.Find("Ref_Icon_Segment/Ref_Icon")),
      NewPosition(root.Find("Ref_Icon_Segment/Ref_New")) {}

ChallengeListDetailItem_NodeGroup::ChallengeListDetailItem_NodeGroup(const engine::Object& root)
    : Name(FindNodeComponent<engine::Text>(root, "Ref_Text_ChallengeName")),
      Requirement(FindNodeComponent<engine::Text>(root, "Ref_Text_Requirement")),
      TimeLimit(root.Find("Ref_Text_TimeLimit")),
      Expire(root.Find("Ref_Text_TimeLimit/Ref_Text_Expire")),
      GetButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_Button_Get")),
      GoButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_Button_Go")),
      DecideButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_Button_Decide")),
      Segment(root),
      CategoryRibbon(root.Find("Ref_Icon_Category")),
      RankPosition(root.Find("Ref_Icon_ChallengeRank")),
      Gauge(root.Find("Ref_Gauge")),
      GaugeBar(FindNodeComponent<engine::Image>(root, "Ref_Gauge/Ref_Gauge")),
      Slash(FindNodeComponent<engine::Text>(root, "Ref_Gauge/Ref_Text_Count/Ref_Text_Slash")),
      Numerator(FindNodeComponent<engine::Text>(root, "Ref_Gauge/Ref_Text_Count/Ref_Text_Now")),
      Denominator(FindNodeComponent<engine::Text>(root, "Ref_Gauge/Ref_Text_Count/Ref_Text_Max")),
      Reward(root.Find("Ref_Reward")),
      RewardThumPosition(root.Find("Ref_Reward/Ref_Thum205x115")),
      RewardNewPosition(root.Find("Ref_Reward/Ref_New")),
      RewardClear(root.Find("Ref_Reward/Ref_Clear")) {
    // A unit's node and its number text share one index, so the node switched on and the text
    // written always belong together.
    for (std::size_t i = 0; i < TimeUnits.size(); ++i) {
        TimeUnits[i] = root.Find(ChallengeListTimeUnitPaths[i]);
        TimeNumbers[i] = FindNodeComponent<engine::Text>(root, std::string(ChallengeListTimeUnitPaths[i]) + "/Ref_Number");
    }
    for (std::size_t i = 0; i < Ribbons.size(); ++i) Ribbons[i] = root.Find(ChallengeListRibbonPaths[i]);
}

ChallengeListDetailItem* ChallengeListDetailItem::Create(const SaveChallenge& challenge, ChallengeListForm form,
                                                         engine::Object* parent) {
    ChallengeListDetailItem* item = CreateView<ChallengeListDetailItem>(BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    // Nodes and form must be set before SetChallenge, which reads both.
    item->m_NodeGroup = ChallengeListDetailItem_NodeGroup(item->GetObject());
    item->m_Form = form;
    item->SetChallenge(challenge);
    return item;
}

// Every node that differs by form or state is set explicitly in both directions, so nothing from
// the previous challenge stays visible when a row is refilled.
void ChallengeListDetailItem::SetChallenge(const SaveChallenge& challenge) {
    const ChallengeListDetailItem_NodeGroup& nodes = m_NodeGroup;
    const bool list = m_Form == ChallengeListForm::List;
    // Stored first because UpdateTimeText, called further down, reads the end time from the member
    // and not from the argument.
    m_Challenge = challenge;
    SetRowText(nodes.Name, challenge.name.value_or(""));
    SetRowText(nodes.Requirement, challenge.description.value_or(""));
    const auto remaining = challenge.end_at - GetQuestProgressClock().GetApplicationTime();
    // Select rows never show the limit, which also keeps Update from recomputing their time.
    SetNodeActive(nodes.TimeLimit, list && ChallengeListRules::RemainingTime(remaining).shown);

    if (list) {
        SetNodeActive(nodes.Segment.Root, false);
        SetNodeActive(nodes.CategoryRibbon, false);
    } else {
        ChallengeListShowSegment(nodes.Segment, challenge, m_SegmentNewLabel);
        SetNodeActive(nodes.CategoryRibbon, true);
        for (std::size_t i = 0; i < nodes.Ribbons.size(); ++i)
            SetNodeActive(nodes.Ribbons[i], static_cast<int32_t>(i) + 1 == static_cast<int32_t>(challenge.category));
    }

    const bool cleared = challenge.IsCleared();
    // All three are hidden before one is chosen, so at most one button is visible. In the list
    // form a cleared challenge gets Get even if it has a link, and an uncleared one without a link
    // gets no button.
    ShowRowButton(nodes.GetButton, false);
    ShowRowButton(nodes.GoButton, false);
    ShowRowButton(nodes.DecideButton, false);
    if (list) {
        if (cleared) ShowRowButton(nodes.GetButton, true);
        else if (!challenge.link.value_or("").empty()) ShowRowButton(nodes.GoButton, true);
    } else {
        ShowRowButton(nodes.DecideButton, true);
        ChallengeListSetDecide(nodes.DecideButton, challenge);
    }
    // Has to follow the button choice: for an expired challenge in the list form it hides Get and
    // Go again, and running it earlier would let the code above bring them back.
    UpdateTimeText();

    ChallengeListRemoveView(m_Rank);
    m_Rank = ChallengeListPlaceRank(challenge, nodes.RankPosition.Get(), list);

    SetNodeActive(nodes.Gauge, list);
    if (list) SetProgress(challenge.record_numerator, challenge.record_cnt);

    SetNodeActive(nodes.Reward, list);
    // The rest concerns the reward, which the select form hides as a whole.
    if (!list) return;
    ChallengeListRemoveView(m_RewardThum);
    if (Thum205x115* thum = Thum205x115::Create(challenge.reward_type, challenge.reward_id, challenge.reward_num,
                                                nodes.RewardThumPosition.Get())) {
        thum->Appear();
        m_RewardThum = thum;
    }
    ChallengeListRemoveView(m_RewardNewLabel);
    // A cleared challenge shows the clear mark on its reward instead, so the NEW label and that
    // mark never appear together.
    if (challenge.display_state == ChallengeDisplayStatus::New && !cleared) {
        NewLabel* label = NewLabel::Create();
        PlaceUnder(label, nodes.RewardNewPosition.Get());
        m_RewardNewLabel = label;
    }
    SetNodeActive(nodes.RewardClear, cleared);
}

// Shows a single unit with its number, or the expired text. All of them are switched off first,
// since the unit changes as time runs down, for example from hours to minutes.
void ChallengeListDetailItem::UpdateTimeText() {
    const ChallengeListDetailItem_NodeGroup& nodes = m_NodeGroup;
    const auto left =
        ChallengeListRules::RemainingTime(m_Challenge.end_at - GetQuestProgressClock().GetApplicationTime());
    for (const auto& unit : nodes.TimeUnits) SetNodeActive(unit, false);
    SetNodeActive(nodes.Expire, false);
    // Handled before the index is taken, because the arrays hold only days, hours, minutes and
    // seconds and have no entry for the expired state.
    if (left.unit == ChallengeListRules::TimeUnit::Expired) {
        SetNodeActive(nodes.Expire, true);
        // Takes the buttons away even while the row is on screen, since Update calls this again.
        // Decide in the select form is not affected by expiry.
        if (m_Form == ChallengeListForm::List) {
            ShowRowButton(nodes.GetButton, false);
            ShowRowButton(nodes.GoButton, false);
        }
        return;
    }
    const auto index = static_cast<std::size_t>(left.unit);
    SetNodeActive(nodes.TimeUnits[index], true);
    SetRowText(nodes.TimeNumbers[index], std::to_string(left.number));
}

// ChallengeListRules works out the texts, the bar's fill and whether the goal is reached; this
// method only writes them to the nodes.
void ChallengeListDetailItem::SetProgress(int32_t numerator, int32_t denominator) {
    const ChallengeListRules::Progress progress = ChallengeListRules::SetProgress(numerator, denominator);
    SetRowText(m_NodeGroup.Numerator, progress.numerator);
    SetRowText(m_NodeGroup.Denominator, progress.denominator);
    if (engine::Image* bar = m_NodeGroup.GaugeBar.Get()) bar->SetFillAmount(progress.fill);
    // Red once the goal is reached. White is written otherwise too, so a refilled row does not
    // keep the red of an earlier challenge.
    const engine::Color color = progress.reached ? engine::Color{1, 0, 0, 1} : engine::Color::White();
    for (const auto* text : {&m_NodeGroup.Slash, &m_NodeGroup.Numerator, &m_NodeGroup.Denominator})
        if (engine::Text* node = text->Get()) node->SetColor(color);
}

void ChallengeListDetailItem::OnGetButtonClick() {
    ChallengeListPlayOk();
    if (ChallengeList* list = ChallengeListOfScene()) list->StartChallengeReceiveRequest(m_Challenge);
}

void ChallengeListDetailItem::OnGoButtonClick() {
    // Absent link or parameters are passed as empty strings. SetChallenge shows this button only
    // when the link is not empty.
    Deeplink::Jump(m_Challenge.link.value_or(""), m_Challenge.param_1.value_or(""), m_Challenge.param_2.value_or(""));
}

void ChallengeListDetailItem::OnDecideButtonClick() {
    ChallengeListPlayOk();
    if (ChallengeList* list = ChallengeListOfScene()) list->StartChallengeEquipRequest(m_Challenge);
}

std::optional<InputListenerClass> ChallengeListDetailItem::InputListenerType() const {
    return InputListenerClass::Of<ChallengeListDetailItem_InputListener>();
}

void ChallengeListDetailItem::Update() {
    ViewBase::Update();
    // The node's active flag, set by SetChallenge, serves as the switch for the countdown, so rows
    // with a hidden limit skip the work.
    if (engine::Object* limit = m_NodeGroup.TimeLimit.Get(); limit && limit->ActiveSelf()) UpdateTimeText();
}

ChallengeListSimpleItem_NodeGroup::ChallengeListSimpleItem_NodeGroup(const engine::Object& root)
    : Name(FindNodeComponent<engine::Text>(root, "Ref_Text_ChallengeName")),
      DecideButton(FindNodeComponent<engine::Button>(root, "Ref_Button/Ref_Button_Decide")),
      Segment(root),
      RankPosition(root.Find("Ref_Icon_ChallengeRank")) {}

ChallengeListSimpleItem* ChallengeListSimpleItem::Create(const SaveChallenge& challenge, engine::Object* parent) {
    ChallengeListSimpleItem* item = CreateView<ChallengeListSimpleItem>(BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    item->m_NodeGroup = ChallengeListSimpleItem_NodeGroup(item->GetObject());
    item->SetChallenge(challenge);
    return item;
}

// Takes the same segment, decide and rank steps as a detail row in the select form, but has no
// form of its own and shows no description, ribbon, time or reward.
void ChallengeListSimpleItem::SetChallenge(const SaveChallenge& challenge) {
    m_Challenge = challenge;
    SetRowText(m_NodeGroup.Name, challenge.name.value_or(""));
    ChallengeListShowSegment(m_NodeGroup.Segment, challenge, m_SegmentNewLabel);
    ChallengeListSetDecide(m_NodeGroup.DecideButton, challenge);
    ChallengeListRemoveView(m_Rank);
    m_Rank = ChallengeListPlaceRank(challenge, m_NodeGroup.RankPosition.Get(), false);
}

void ChallengeListSimpleItem::OnDecideButtonClick() {
    ChallengeListPlayOk();
    // Starts the same equip request as the detail row. The row does not change its own button
    // here; that state is recomputed when SetChallenge runs again.
    if (ChallengeList* list = ChallengeListOfScene()) list->StartChallengeEquipRequest(m_Challenge);
}

std::optional<InputListenerClass> ChallengeListSimpleItem::InputListenerType() const {
    return InputListenerClass::Of<ChallengeListSimpleItem_InputListener>();
}
