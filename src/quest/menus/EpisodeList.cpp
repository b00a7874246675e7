/*
 * Runs the episode popup attached to a map symbol: its tabs and badges, the page for the selected
 * tab, the zoom out of the symbol's icon and the line that points back to it. Create resolves the
 * symbol's record, fills the nodes, selects a tab and adds the badges. Later tab changes go
 * through a routine that overlaps the old and the new page. The animations and the line both take
 * the icon's place from IconPointIn, which converts it to local coordinates on each call.
 */
#include "quest/menus/EpisodeList.h"

#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "quest/map/Symbol.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/EpisodeList_InputListener.h"
#include "shell/Badge.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* TabPos = "Ref_common_front/Ref_tab_pos/";
constexpr std::array<std::pair<EpisodeListTab, const char*>, 3> TabNames{
    {{EpisodeListTab::MainQuest, "main"}, {EpisodeListTab::CharacterEpisode, "chara"}, {EpisodeListTab::Event, "event"}}};
/// Where the line meets the icon, from its rect's right and bottom edges, at the map's zoom.
constexpr float LineEndInsetX = 16;
// Measured upwards from the bottom edge, while the X inset goes left from the right edge. Both are
// in the icon's own units and are scaled by the zoom below.
constexpr float LineEndInsetY = 48;
constexpr float LineEndZoom = 0.6f;

void EpisodeListPlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// An episode without a master row becomes Unknown, which matches none of the types DefaultTab asks
// for.
QuestType EpisodeListTypeOf(const SaveQuestEpisode& episode) {
    return episode.master ? episode.master->QuestType() : QuestType::Unknown;
}

}  // namespace

EpisodeList_NodeGroup::EpisodeList_NodeGroup(const engine::Object& root)
    : PagePosition(root.Find("Ref_PagePosition")),
      MainTabBadge(root.Find(fmt::format("{}Ref_tab_main_badge", TabPos))),
      CharaTabBadge(root.Find(fmt::format("{}Ref_tab_chara_badge", TabPos))),
      EventTabBadge(root.Find(fmt::format("{}Ref_tab_event_badge", TabPos))),
      CloseButton(root.Find("Ref_common_front/Ref_button_close")),
      SymbolIndicatingLine(root.Find("Ref_common_back/Ref_line")),
      IndicatingLineStartPosition(root.Find("Ref_common_back/Ref_line_start_pos")) {
    // The names complete the node paths: "chara" gives
    // "Ref_common_front/Ref_tab_pos/Ref_tab_chara" for the active look and the same path with
    // "_InActive" for the other.
    for (const auto& [tab, name] : TabNames) {
        ActiveTabs[tab] = root.Find(fmt::format("{}Ref_tab_{}", TabPos, name));
        InactiveTabs[tab] = root.Find(fmt::format("{}Ref_tab_{}_InActive", TabPos, name));
    }
}

EpisodeList* EpisodeList::Create(engine::Object& symbol, EpisodeListTab defaultTab) {
    // The symbol's id is read from its object name, so a name that yields no id ends in the same
    // warning as an id without a record.
    const std::optional<int32_t> id = Symbol::IdOf(symbol.Name());
    const auto& symbols = SaveData::MapSymbolList();
    const auto found = id ? symbols.find(*id) : symbols.end();
    if (found == symbols.end() || !found->second) {
        engine::Log(engine::LogLevel::Warning, fmt::format("episode list: no symbol record for \"{}\"", symbol.Name()));
        return nullptr;
    }
    EpisodeList* list = CreateView<EpisodeList>(BundlePath, TemplatePath);
    if (!list) return nullptr;
    list->m_NodeGroup = EpisodeList_NodeGroup(list->GetObject());
    // Must be set before SwitchTab, which gets the symbol id for its page through this reference.
    list->m_AttachedSymbol = &symbol;
    // NotSelected is replaced by a real tab here, because it has no entry in TabNames and no look
    // of its own.
    list->SwitchTab(defaultTab == EpisodeListTab::NotSelected ? DefaultTab(*found->second) : defaultTab);
    list->CreateTabBadges(*found->second);
    return list;
}

// The order of the tests is the priority. Uncleared playable main episodes win, then playable
// event and character episodes, then merely visible ones as main, event, character. With all main
// episodes cleared and one event playable, the list opens on Event; with nothing visible at all it
// falls back to the main tab.
EpisodeListTab EpisodeList::DefaultTab(const SaveMapSymbol& symbol) {
    const auto any = [&symbol](QuestType type, auto&& holds) {
        for (const auto& episode : symbol.children)
            if (episode && EpisodeListTypeOf(*episode) == type && holds(*episode)) return true;
        return false;
    };
    const auto playable = [](const SaveQuestEpisode& e) { return e.IsChallengeable(); };
    const auto visible = [](const SaveQuestEpisode& e) { return e.IsVisible(); };
    if (any(QuestType::Main, [](const SaveQuestEpisode& e) { return e.IsChallengeable() && !e.IsCleared(); }))
        return EpisodeListTab::MainQuest;
    if (any(QuestType::Event, playable)) return EpisodeListTab::Event;
    if (any(QuestType::Chara, playable)) return EpisodeListTab::CharacterEpisode;
    if (any(QuestType::Main, visible)) return EpisodeListTab::MainQuest;
    if (any(QuestType::Event, visible)) return EpisodeListTab::Event;
    if (any(QuestType::Chara, visible)) return EpisodeListTab::CharacterEpisode;
    return EpisodeListTab::MainQuest;
}

// Gives 0 when the symbol is gone or its name holds no id.
int32_t EpisodeList::GetSymbolId() const {
    const engine::Object* symbol = m_AttachedSymbol.Get();
    return symbol ? Symbol::IdOf(symbol->Name()).value_or(0) : 0;
}

// Counts uncleared, challengeable quests. The episode and the group above a quest must be
// challengeable too, so an open quest inside a locked group adds nothing. The tab is chosen by the
// quest's own type, not by that of its episode.
void EpisodeList::CreateTabBadges(const SaveMapSymbol& symbol) {
    std::map<QuestType, int32_t> counts;
    for (const auto& episode : symbol.children) {
        if (!episode || !episode->IsChallengeable()) continue;
        for (const auto& group : episode->children) {
            if (!group || !group->IsChallengeable()) continue;
            for (const auto& quest : group->children)
                if (quest && quest->master && quest->IsChallengeable() && !quest->cleared) ++counts[quest->master->QuestType()];
        }
    }
    const std::array<std::pair<QuestType, engine::Object*>, 3> places{{{QuestType::Main, m_NodeGroup.MainTabBadge.Get()},
                                                                       {QuestType::Chara, m_NodeGroup.CharaTabBadge.Get()},
                                                                       {QuestType::Event, m_NodeGroup.EventTabBadge.Get()}}};
    for (const auto& [type, place] : places) {
        // A type without any counted quest is created here as 0 and gets no badge.
        const int32_t count = counts[type];
        if (count <= 0) continue;
        // 99 is shown as "99", 100 and above as "99+".
        if (Badge* badge = Badge::Create(count > 99 ? "99+" : std::to_string(count)))
            badge->GetObject().SetParent(place, false);
    }
}

// The first selection places its page at once and without a sound, as the list itself is yet to
// appear; later ones animate and play a cue. Choosing the current tab does nothing.
void EpisodeList::SwitchTab(EpisodeListTab tab) {
    if (tab == m_Tab) return;
    for (const auto& [each, name] : TabNames) {
        if (engine::Object* active = m_NodeGroup.ActiveTabs[each].Get()) active->SetActive(each == tab);
        if (engine::Object* inactive = m_NodeGroup.InactiveTabs[each].Get()) inactive->SetActive(each != tab);
    }
    if (m_Tab == EpisodeListTab::NotSelected) {
        if (EpisodeListPage* page = EpisodeListPage::Create(GetSymbolId(), tab)) {
            page->GetObject().SetParent(m_NodeGroup.PagePosition.Get(), false);
            page->AppearImmediately();
        }
    } else {
        StartEnumerator(SwitchTabEnumerator(tab));
        EpisodeListPlaySe("se_cmn_choice");
    }
    // Set without waiting for the routine to finish, so a second tap on the same tab during the
    // animation is ignored by the check at the top.
    m_Tab = tab;
}

// Shows the new page while the old ones leave, and ends once the new one has appeared. If the page
// cannot be created, the old one stays.
engine::Routine EpisodeList::SwitchTabEnumerator(EpisodeListTab tab) {
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    EpisodeListPage* page = EpisodeListPage::Create(GetSymbolId(), tab);
    if (!page) co_return;
    // Shared with the action below, which may still run after this routine's frame has been
    // destroyed.
    auto appeared = std::make_shared<bool>(false);
    page->GetObject().SetParent(position, false);
    page->AddAfterAppearAction([appeared](ViewBase&) { *appeared = true; });
    page->Appear();
    // Goes through all children rather than one remembered page, so a page left from an earlier
    // switch is told to disappear as well.
    if (position)
        for (engine::Object* child : position->Children())
            if (auto* other = child->GetComponent<EpisodeListPage>(); other && other != page) other->Disappear();
    while (!*appeared) co_await engine::NextFrame{};
}

// Drives OnValueTo from one value to the other and waits for the tween to end. The callback holds
// a Ref because the tween could outlast the list.
engine::Routine EpisodeList::Scale(float from, float to, engine::Ease ease) {
    engine::TweenSettings settings;
    settings.duration = ScaleTime;
    settings.ease = ease;
    const engine::Ref<EpisodeList> self = this;
    const engine::TweenId tween = GetRuntime().Tweens().Value(GetObject(), from, to, settings, [self](float v) {
        if (self) self->OnValueTo(v);
    });
    while (GetRuntime().Tweens().IsRunning(tween)) co_await engine::NextFrame{};
}

engine::Routine EpisodeList::AppearEnumerator() {
    EpisodeListPlaySe("se_cmn_popup_open");
    // Set before the tween starts, so that the list is not seen at full size ahead of the first
    // value.
    GetObject().SetLocalScale({0, 0, 0});
    co_await Scale(0, 1, engine::Ease::easeOutCirc);
}

engine::Routine EpisodeList::DisappearEnumerator() {
    if (!m_CloseSoundOff) EpisodeListPlaySe("se_cmn_popup_close");
    // Starts from the current scale: a list closed while it is still opening, say at 0.4, shrinks
    // from there instead of jumping to 1.
    co_await Scale(GetObject().LocalScale().x, 0, engine::Ease::easeInCirc);
}

// Returns nullptr when the symbol is gone, has no "Icon" child, or that child has no
// RectTransform.
engine::RectTransform* EpisodeList::GetSymbolRectTransform() const {
    const engine::Object* symbol = m_AttachedSymbol.Get();
    const engine::Object* icon = symbol ? symbol->Find("Icon") : nullptr;
    return icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
}

// Converts the icon's position from world to screen and then into the space of the object's
// parent, the same space as the object's local position. The two can therefore be combined
// directly. Without icon, parent or camera the result is (0, 0).
engine::Vector2 EpisodeList::IconPointIn(const engine::Object& object) const {
    const engine::RectTransform* icon = GetSymbolRectTransform();
    const engine::Object* parent = object.Parent();
    const engine::Camera* camera = engine::Camera::Main(GetRuntime());
    if (!icon || !parent || !camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(icon->GetObject().Position());
    return camera->ScreenPointToLocalPoint(*parent, {screen.x, screen.y}).value_or(engine::Vector2{});
}

void EpisodeList::OnValueTo(float v) {
    engine::Object& object = GetObject();
    object.SetLocalScale(engine::Vector3::One() * v);
    const engine::Vector2 p = IconPointIn(object);
    // Blends from the icon at 0 to OpenPosition at 1. With the icon at x 200, OpenPosition at x 0
    // and v 0.25, x is 200 + (0 - 200) * 0.25 = 150. The icon point is taken anew for each value,
    // so the path follows an icon that moves meanwhile.
    const engine::Vector2 at = p + (OpenPosition - p) * v;
    object.SetLocalPosition({at.x, at.y, 0});
}

// Stretches and turns the line from its start node to a point inside the icon. The start and the
// line are both direct children of "Ref_common_back", so one local position serves for both.
void EpisodeList::CorrectIndicatingLine() {
    engine::Object* start = m_NodeGroup.IndicatingLineStartPosition.Get();
    engine::Object* line = m_NodeGroup.SymbolIndicatingLine.Get();
    const engine::RectTransform* icon = GetSymbolRectTransform();
    auto* lineRect = line ? line->GetComponent<engine::RectTransform>() : nullptr;
    if (!start || !lineRect || !icon) return;
    const engine::Vector2 s{start->LocalPosition().x, start->LocalPosition().y};
    const engine::Vector2 p = IconPointIn(*start);
    const engine::Rect r = icon->LocalRect();
    // For an icon rect 100 by 100 around its origin, XMax is 50 and y is -50, so the offset is
    // (34, -2) * 0.6 = (20.4, -1.2) from the icon's position.
    const engine::Vector2 e = p + engine::Vector2{r.XMax() - LineEndInsetX, r.y + LineEndInsetY} * LineEndZoom;
    const engine::Vector2 d = e - s;
    const float length = std::hypot(d.x, d.y);
    lineRect->SetSizeWithCurrentAnchors(0, length);
    line->SetLocalPosition({s.x, s.y, line->LocalPosition().z});
    // The direction is negated, so an end point straight to the left of the start gives angle 0
    // and one straight below gives 90. At length 0 there is no direction and the last angle stays.
    if (length > 0) line->SetLocalEulerZ(std::atan2(-d.y, -d.x) * 180 / std::numbers::pi_v<float>);
}

void EpisodeList::Update() {
    ViewBase::Update();
    // Repeated on every update because the icon and the list can move independently of each other,
    // as they do while the list scales.
    CorrectIndicatingLine();
}

std::optional<InputListenerClass> EpisodeList::InputListenerType() const {
    return InputListenerClass::Of<EpisodeList_InputListener>();
}
