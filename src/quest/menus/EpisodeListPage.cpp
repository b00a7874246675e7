/*
 * Builds one tab's page of episodes and fills it as the player scrolls. Create filters and sorts
 * the symbol's episodes and lays down empty rows, one per episode plus banner rows on the event
 * tab. After that, Update calls FillRows, which puts buttons into empty rows that overlap the
 * viewport and takes them from rows that scrolled out before making new ones. A row finds its
 * episode by its position less the banner rows above it, so the scroll content's children,
 * m_Episodes and bannerRows_ have to change together.
 */
#include "quest/menus/EpisodeListPage.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/map/QuestEvents.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeListButton.h"
#include "shell/ApplicationTime.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryEventData.h"
#include "ui/extensions/RectTransformExtentions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr std::array<std::pair<EpisodeListTab, const char*>, 3> PageTabNames{
    {{EpisodeListTab::MainQuest, "main"}, {EpisodeListTab::CharacterEpisode, "chara"}, {EpisodeListTab::Event, "event"}}};

QuestType PageTypeOf(EpisodeListTab tab) {
    switch (tab) {
    case EpisodeListTab::MainQuest: return QuestType::Main;
    case EpisodeListTab::CharacterEpisode: return QuestType::Chara;
    case EpisodeListTab::Event: return QuestType::Event;
    default: return QuestType::Unknown;
    }
}

/// Whether the period's gate is open now by the session's date lookups; a gate date that does not read
/// (logged) leaves the period out, so that no banner stands on a date made up for it.
bool PageGateOpen(int32_t periodId, DateTime now) {
    const engine::Result<DateTime> gateOpen = TemporaryEventData::GetGateOpen(periodId);
    // A failed open lookup is carried over into gateClose, so the one test below covers both dates
    // and *gateOpen is read only when both lookups succeeded.
    const engine::Result<DateTime> gateClose = gateOpen ? TemporaryEventData::GetGateClose(periodId) : gateOpen;
    if (!gateClose) {
        engine::Log(engine::LogLevel::Warning, "episode list: " + gateClose.Error() + "; the period gets no banner");
        return false;
    }
    // The opening moment counts as open and the closing moment as closed: a gate from 10:00 to
    // 12:00 is open at exactly 10:00 and shut at exactly 12:00.
    return *gateOpen <= now && *gateClose > now;
}

std::optional<engine::Rect> PageWorldRect(const engine::Object* object) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return RectTransformExtentions::GetWorldRect(*rect);
}

}  // namespace

EpisodeListPage_NodeGroup::EpisodeListPage_NodeGroup(const engine::Object& root)
    : ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {
    for (const auto& [tab, name] : PageTabNames) {
        WindowNodes[tab] = root.Find(fmt::format("Ref_Node_back/Ref_window_{}", name));
        EmptyTextNodes[tab] = root.Find(fmt::format("Ref_Node_back/Ref_empty_text_{}", name));
    }
}

EpisodeListPage* EpisodeListPage::Create(int32_t symbolId, EpisodeListTab tab) {
    EpisodeListPage* page = CreateView<EpisodeListPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = EpisodeListPage_NodeGroup(page->GetObject());
    for (const auto& [each, node] : page->m_NodeGroup.WindowNodes)
        if (engine::Object* window = node.Get()) window->SetActive(each == tab);
    // The empty texts start hidden; the setup call further down turns on this tab's one if there
    // is nothing to show.
    for (const auto& [each, node] : page->m_NodeGroup.EmptyTextNodes)
        if (engine::Object* text = node.Get()) text->SetActive(false);

    Episodes episodes;
    const auto& symbols = SaveData::MapSymbolList();
    const auto symbol = symbols.find(symbolId);
    // An unknown symbol leaves the list empty instead of failing, so the page still opens.
    if (symbol != symbols.end() && symbol->second)
        for (const auto& episode : symbol->second->children)
            if (episode && episode->master && episode->master->QuestType() == PageTypeOf(tab) && episode->IsVisible())
                episodes.push_back(episode);
    SortEpisodes(episodes);
    if (tab == EpisodeListTab::Event) page->SetupEpisodeListForEvent(episodes, tab);
    else page->SetupEpisodeList(episodes, tab);
    return page;
}

// Reads master unguarded, so each entry must be non-null and have one; Create's filter sees to
// that. The key is compared left to right with the larger first: (2, 0, 1, 7) comes before (1, 0,
// 9, 30), because the section decides before the chapter is looked at.
void EpisodeListPage::SortEpisodes(Episodes& episodes) {
    const auto key = [](const SaveQuestEpisode& e) {
        return std::make_tuple(e.master->section_no(), e.GetCharaId(), e.master->chapter_no(), e.master->id());
    };
    std::stable_sort(episodes.begin(), episodes.end(), [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
}

engine::Object& EpisodeListPage::AddRow() {
    engine::Object& row = GetRuntime().CreateObject("Row");
    row.AddComponent<engine::RectTransform>();
    row.SetParent(m_NodeGroup.ScrollContent.Get(), false);
    return row;
}

void EpisodeListPage::ResetRows(const Episodes& episodes) {
    // Forgetting the buttons first keeps ReusableButton from handing out one whose row is being
    // destroyed.
    m_ListItemInstances.clear();
    bannerRows_.clear();
    if (engine::Object* content = m_NodeGroup.ScrollContent.Get())
        for (engine::Object* child : content->Children()) {
            // Detached before the destroy call, so that child counts and indexes read later cover
            // the new rows alone, whenever the destruction itself takes place.
            child->SetParent(nullptr, false);
            GetRuntime().Destroy(*child);
        }
    m_Episodes = episodes;
    for (size_t i = 0; i < m_Episodes.size(); ++i) AddRow();
}

void EpisodeListPage::SetupEpisodeList(const Episodes& episodes, EpisodeListTab tab) {
    ResetRows(episodes);
    if (engine::Object* empty = m_NodeGroup.EmptyTextNodes[tab].Get()) empty->SetActive(m_Episodes.empty());
}

void EpisodeListPage::SetupEpisodeListForEvent(const Episodes& episodes, EpisodeListTab tab) {
    ResetRows(episodes);
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    // The map puts the banners in ascending sort_no order. A period numbered 0 gets no banner, and
    // of two open periods with the same number the one met later in the list stays.
    std::map<int32_t, int32_t> openBySortNo;
    for (const auto& period : TemporaryEventData::QuestEventPeriodList())
        if (period.sort_no != 0 && PageGateOpen(period.id, now)) openBySortNo[period.sort_no] = period.id;
    std::vector<int32_t> banners;
    for (const auto& [sortNo, id] : openBySortNo) banners.push_back(id);
    const auto periodOf = [](const auto& episode) { return episode->GetQuestEventPeriodId(); };
    // Banners are all or nothing: one episode whose period is not among them leaves the page as a
    // plain list. An empty episode list passes the test, so open periods can show their banners
    // alone.
    const bool allOpen = std::all_of(m_Episodes.begin(), m_Episodes.end(), [&](const auto& episode) {
        return std::find(banners.begin(), banners.end(), periodOf(episode)) != banners.end();
    });
    if (allOpen && content) {
        for (size_t i = 0; i < banners.size(); ++i) AddRow();
        size_t row = 0;
        for (const int32_t id : banners) {
            if (row >= content->ChildCount()) break;
            engine::Object& place = content->Child(row);
            // Recorded whether or not a banner gets made, because FillRows subtracts these rows by
            // position.
            bannerRows_.push_back(&place);
            if (ViewBase* banner = GetQuestEvents().CreateBannerSmall(id, false)) {
                banner->Appear();
                banner->GetObject().SetParent(&place, true);
                // Position and scale are set after the parent change, so the banner sits at the
                // row's origin at scale one whatever that change left in them.
                banner->GetObject().SetLocalPosition({});
                banner->GetObject().SetLocalScale(engine::Vector3::One());
            }
            // Skips this banner's own row and one row per episode of its period. With 3 episodes
            // in the first period and 2 in the second, the 7 rows have banners at 0 and 4.
            row += static_cast<size_t>(std::count_if(m_Episodes.begin(), m_Episodes.end(), [&](const auto& e) { return periodOf(e) == id; })) + 1;
        }
    }
    // Rows are counted here rather than episodes, so a page with nothing but banners does not show
    // the empty text.
    if (engine::Object* empty = m_NodeGroup.EmptyTextNodes[tab].Get()) empty->SetActive(!content || content->ChildCount() == 0);
}

bool EpisodeListPage::IsWithinScrollViewport(const engine::Object& row) const {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    // The viewport is the content's parent. If it, the content or a rect transform is missing, the
    // row counts as out of view and gets no button.
    const auto viewport = PageWorldRect(content ? content->Parent() : nullptr);
    const auto rect = PageWorldRect(&row);
    return viewport && rect && RectTransformExtentions::Overlaps(*rect, *viewport);
}

bool EpisodeListPage::ShouldPutListItemAt(const engine::Object& row) const {
    // A row kept for a banner stays one even when no banner was made for it.
    const bool bannerRow = std::any_of(bannerRows_.begin(), bannerRows_.end(), [&row](const auto& r) { return r.Get() == &row; });
    return !bannerRow && row.ChildCount() == 0 && IsWithinScrollViewport(row);
}

std::vector<EpisodeListButton*> EpisodeListPage::ListItems() const {
    std::vector<EpisodeListButton*> items;
    for (const auto& item : m_ListItemInstances)
        if (EpisodeListButton* button = item.Get()) items.push_back(button);
    return items;
}

EpisodeListButton* EpisodeListPage::ReusableButton() const {
    for (EpisodeListButton* button : ListItems()) {
        const engine::Object* row = button->GetObject().Parent();
        // A button without a row counts as free too.
        if (!row || !IsWithinScrollViewport(*row)) return button;
    }
    return nullptr;
}

void EpisodeListPage::CreateListItem(engine::Object& row, const std::shared_ptr<SaveQuestEpisode>& episode) {
    if (!episode || !episode->master) return;
    if (EpisodeListButton* reused = ReusableButton()) {
        reused->SetEpisode(*episode->master);
        // The move also marks the button as taken: FillRows passes rows that are in view, so the
        // next ReusableButton call skips it.
        reused->GetObject().SetParent(&row, false);
        return;
    }
    EpisodeListButton* button = EpisodeListButton::Create(*episode->master, EpisodeCatalogForm::ChallengeableList, &row);
    if (!button) return;
    const engine::Ref<EpisodeListPage> self = this;
    const engine::Ref<EpisodeListButton> tapped = button;
    // Set once and kept through every re-use: OnListItemClick asks the button which episode it
    // shows at the time of the tap, so the action must not capture an episode.
    button->SetClickAction([self, tapped] {
        if (self && tapped) self->OnListItemClick(*tapped);
    });
    button->Appear();
    m_ListItemInstances.push_back(button);
}

void EpisodeListPage::FillRows() {
    const engine::Object* content = m_NodeGroup.ScrollContent.Get();
    if (!content) return;
    const std::vector<engine::Object*> rows = content->Children();
    std::vector<size_t> targets;
    for (size_t i = 0; i < rows.size(); ++i)
        if (ShouldPutListItemAt(*rows[i])) targets.push_back(i);
    // Spreads the cost of new buttons over frames: with 10 empty rows in view and no free button,
    // the frames fill 4, 4 and 2. A single free button lifts the cap for that frame, and rows
    // beyond the free buttons then get new ones at once.
    if (!ReusableButton() && targets.size() > NewButtonsPerFrame) targets.resize(NewButtonsPerFrame);
    for (const size_t k : targets) {
        // Counts the banner rows above row k to turn a row index into an episode index. With
        // banners at rows 0 and 4, row 5 has two above it and takes episode 3.
        const auto banners = static_cast<size_t>(std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(k), [this](const engine::Object* r) {
            return std::any_of(bannerRows_.begin(), bannerRows_.end(), [r](const auto& b) { return b.Get() == r; });
        }));
        if (k - banners >= m_Episodes.size()) continue;
        CreateListItem(*rows[k], m_Episodes[k - banners]);
    }
}

void EpisodeListPage::Update() {
    ViewBase::Update();
    FillRows();
}

void EpisodeListPage::OnListItemClick(EpisodeListButton& button) {
    const std::shared_ptr<const MasterQuestEpisode> master = button.MasterQuestEpisode();
    if (master && EpisodeChoice::Playable(*master)) {
        if (EpisodeList* list = GetObject().GetComponentInParent<EpisodeList>()) {
            list->SetCloseSoundOff(true);
            list->Disappear();
        }
        EpisodeChoice::OpenRouteMap(*master, button.GetObject());
    }
    // Reached for an episode that cannot be played as well, so a tap on a button ends this
    // tutorial wait either way.
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf)) GetTutorialWait().Release();
}
