/*
 * Shows the treasure road as a scrolling list that needs only a few row objects. Init works out
 * the row of the step reached, copies the row template for the following rows and fills them with
 * step views. While the list scrolls, Update finds rows that have left the viewport and
 * ChangeListItem moves them to the other end, where they are laid out and numbered again. minRoad
 * and maxRoad hold the first and last row shown and must move together; shownRows_ records which
 * row each object stands for.
 */
#include "gacha/TreasureDetailPage.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "gacha/TreasureDetailItem.h"
#include "gacha/TreasureHunt_RoadLine.h"
#include "ui/extensions/RectTransformExtentions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr float ContentRowHeight = 160;
constexpr float ContentMargin = 10;
constexpr float ScrollLimitPerRow = 150;

TreasureHunt_RoadLine* Line(engine::Object& road, const char* path) {
    engine::Object* node = road.Find(path);
    return node ? node->GetComponent<TreasureHunt_RoadLine>() : nullptr;
}

// The views come in child order, so the index of a view is also its place in the row, 0 to 4.
std::vector<TreasureDetailItem*> StepViews(engine::Object& road) {
    std::vector<TreasureDetailItem*> views;
    if (engine::Object* parent = road.Find(TreasureDetailPage::RoadPath))
        for (engine::Object* child : parent->Children())
            if (auto* view = child->GetComponent<TreasureDetailItem>()) views.push_back(view);
    return views;
}

}  // namespace

TreasureDetailPage_NodeGroup::TreasureDetailPage_NodeGroup(const engine::Object& root)
    : ScrollView(root.Find("Ref_Scroll View")),
      Viewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ViewSpace(root.Find("Ref_Scroll View/Ref_ViewSpace")),
      ScrollBG(root.Find("Ref_Scroll View/Ref_Viewport/BG")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      TreasureDetailRoad(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content/TreasureDetail_Road")),
      HorizontalStartPos(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content/TreasureDetail_Road/Lines/HorizontalStartPos")) {}

TreasureDetailPage* TreasureDetailPage::Create(std::vector<net::wire::TreasuresItemList> roadList, engine::Object& parent,
                                               int moveNum) {
    auto* page = CreateView<TreasureDetailPage>(BundlePath, TemplatePath, &parent);
    if (!page) return nullptr;
    page->m_ListItem = std::move(roadList);
    // A list without its start row still has the start of the road.
    if (page->m_ListItem.empty()) page->m_ListItem.emplace_back(std::string("0"), 0, std::string("0"), 0, 0, 0);
    // The step reached lies on the road: from the start to the last reward.
    page->currentStep = std::clamp(moveNum, 0, page->L() - 1);
    // Init reads the list and the step reached, so both must be set before it runs.
    page->Init();
    return page;
}

void TreasureDetailPage::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = TreasureDetailPage_NodeGroup(GetObject());
    if (engine::Object* view = m_NodeGroup.ScrollView.Get()) m_scrollRect = view->GetComponent<engine::ScrollRect>();
}

const net::wire::TreasuresItemList& TreasureDetailPage::RowAt(int step) const {
    return m_ListItem[static_cast<std::size_t>(std::clamp(step, 0, L() - 1))];
}

void TreasureDetailPage::Init() {
    const int l = L();
    maxStep = l - currentStep;
    treasureComplete = l == currentStep + 1;
    currentRoadStep = currentStep;
    int a = currentStep / 5;
    // A step divisible by five closes its row instead of opening the next: step 10 gives 10 / 5 =
    // 2 but lies in row 1, which holds steps 6 to 10. Step 11 gives row 2 without a correction.
    if (currentStep != 0 && currentStep % 5 == 0) --a;
    // The start has no place of its own in a row, so the rows are counted from step 1. From 0 the
    // countdown below would never meet a remainder of 1 or 6.
    if (currentStep == 0) {
        a = 0;
        currentRoadStep = 1;
        --maxStep;
    }
    currentRoad = minRoad = maxRoad = a;
    // Rows of five steps for every reward: a last row may hold fewer than five.
    roadNum = (l - 1 + generateStep - 1) / generateStep;
    remainder = maxStep % 5;
    engine::Object* road = m_NodeGroup.TreasureDetailRoad.Get();
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    if (!road || !content) {
        engine::Log(engine::LogLevel::Error, GetObject().Path() + ": the reward list has no row template or content");
        return;
    }
    if (auto* rect = road->GetComponent<engine::RectTransform>()) roadY = rect->Size().y;
    while (currentRoadStep % 10 != 1 && currentRoadStep % 10 != 6) --currentRoadStep;
    minStep = currentRoadStep;
    SetBackGroundPosition(currentStep);
    scrollHeight = static_cast<float>(roadNum) * ContentRowHeight + ContentMargin;
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, scrollHeight});
    content->SetLocalPosition(
        {0, std::min(static_cast<float>(a) * roadY, static_cast<float>(roadNum) * ScrollLimitPerRow), 0});
    if (maxRoad + generateRoad > roadNum) {
        // Fewer than five rows from the row reached to the end: the window holds the last five rows,
        // or every row of a shorter road.
        const int w = std::max(0, roadNum - generateRoad);
        // The first step moves back with the window. With 10 rows and step 37 reached, row 7 would
        // need rows up to 11, so w is 5 and the first step goes from 36 to 36 - 2 * 5 = 26, the
        // first step of row 5.
        currentRoadStep = minStep = currentRoadStep - (minRoad - w) * generateStep;
        minRoad = maxRoad = currentRoad = w;
    }
    // The template itself serves as the first row, so one copy fewer is needed than there are rows
    // in the window.
    MoveRoad(*road, RowY(currentRoad), true);
    m_RoadList.push_back(road);
    shownRows_.emplace_back(road, currentRoad);
    // Copies are taken before the template is laid out, so that each line keeps the template's markers
    // as its defaults.
    std::vector<std::pair<engine::Object*, int>> copies;
    // Afterwards maxRoad is the last row shown. On a short road the loop stops at its last row, so
    // fewer objects exist than the window allows.
    for (int i = 1; i < generateRoad; ++i) {
        if (maxRoad >= roadNum - 1) break;
        ++maxRoad;
        engine::Object* copy = CopyRoad(maxRoad);
        copies.emplace_back(copy, minStep + generateStep * i);
    }
    LayoutLocation(*road, minStep);
    for (const auto& [copy, first] : copies) LayoutLocation(*copy, first);
    // The rows were listed from first to last, so currentRoadStep can simply run on from one row
    // to the next. The step views are made only now: a copy taken later would bring the template's
    // views along with it.
    for (const engine::Ref<engine::Object>& row : m_RoadList) {
        engine::Object* steps = row ? row->Find(RoadPath) : nullptr;
        for (int i = 0; i < generateStep; ++i) {
            if (currentRoadStep >= l) break;
            if (currentRoadStep == 0) {
                ++currentRoadStep;
                --i;
                continue;
            }
            if (steps)
                if (TreasureDetailItem* view = TreasureDetailItem::Create(*steps)) {
                    view->SetNumber(RowAt(currentRoadStep), currentRoadStep, currentStep, treasureComplete);
                    m_ListItemInstances.emplace_back(view);
                }
            // Counts on even when no view could be made, so a failure does not shift the numbers
            // of the steps after it.
            ++currentRoadStep;
        }
    }
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        const engine::Ref<TreasureDetailPage> self = this;
        scroll->OnValueChanged().Add(this, [self](engine::Vector2 value) {
            if (self) self->OnSlide(value);
        });
    }
}

// Needs the row template and the content to exist; Init checks both before it calls this. The copy
// is entered in both lists, which have to name the same objects.
engine::Object* TreasureDetailPage::CopyRoad(int row) {
    engine::Object* road = m_NodeGroup.TreasureDetailRoad.Get();
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    engine::Object& copy = engine::Instantiate(*road, content);
    MoveRoad(copy, RowY(row), true);
    m_RoadList.emplace_back(&copy);
    shownRows_.emplace_back(&copy, row);
    return &copy;
}

void TreasureDetailPage::MoveRoad(engine::Object& road, float y, bool keepZ) {
    const engine::Vector3 at = road.LocalPosition();
    road.SetLocalPosition({at.x, y, keepZ ? at.z : 0});
}

// Here roadNumber is the number of the row's first step, such as 1, 6 or 11, whereas
// SetTrasureHuntDatailItem takes a row index under the same name. Rows starting at 1, 11 or 21 run
// from the left, those starting at 6 or 16 from the right, which makes the road wind.
void TreasureDetailPage::LayoutLocation(engine::Object& road, int roadNumber) {
    auto* grid = road.GetComponentInChildren<engine::GridLayoutGroup>(true);
    engine::Object* line = road.Find(RoadLinePath);
    engine::Quaternion turn = line ? line->LocalRotation() : engine::Quaternion{};
    if (roadNumber % 10 == 1) {
        if (grid) grid->SetStartCorner(engine::GridCorner::UpperLeft);
        // This sets a raw quaternion component, not an angle. An unturned line (0, 0, 0, 1)
        // becomes (0, 180, 0, 1), which after the division below is almost exactly a half turn
        // about y.
        turn.y = 180;
    } else {
        if (grid) {
            grid->SetStartCorner(engine::GridCorner::UpperRight);
            grid->SetChildAlignment(engine::TextAnchor::UpperRight);
            engine::RectOffset padding = grid->Padding();
            padding.left = 0;
            padding.right = 50;
            grid->SetPadding(padding);
        }
        turn.y = 0;
    }
    if (line) {
        // The engine takes the components as they are set and makes them a unit rotation.
        const float length = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w);
        // With y set to 0 nothing may be left to divide by, as for an exact half turn (0, 1, 0,
        // 0); the line then keeps its rotation.
        if (length > 0) line->SetLocalRotation({turn.x / length, turn.y / length, turn.z / length, turn.w / length});
    }
    TreasureHunt_RoadLine* horizontal = Line(road, HorizontalLinePath);
    TreasureHunt_RoadLine* vertical = Line(road, VerticalLinePath);
    // Each layout starts from the default ends, whichever row the object showed before.
    if (horizontal) horizontal->ResetPos();
    // True for the last row only: with L() at 23 the bound is 18, so the row starting at 21 passes
    // and the one starting at 16 does not. This is tested before the first-row case because the
    // row of a one-row road is both; it gets the final end and, starting at 1, still has its
    // vertical line cleared.
    if (roadNumber >= L() - 5) {
        if (horizontal) horizontal->SetFinalStepPos();
        if (vertical) {
            if (roadNumber > 5) vertical->ResetPos();
            else vertical->VerticalWidthClear();
        }
    } else if (roadNumber > 5) {
        if (vertical) vertical->ResetPos();
    } else {
        if (vertical) vertical->VerticalWidthClear();
        if (horizontal) horizontal->SetStartRoadPos();
    }
}

// Makes a row object stand for another row: it is laid out again, its record in shownRows_ changes
// so that RowOf answers correctly, and its step views are refilled in place.
void TreasureDetailPage::SetTrasureHuntDatailItem(engine::Object& road, int roadNumber) {
    const int first = GetRoadStep(roadNumber);
    LayoutLocation(road, first);
    for (auto& [object, row] : shownRows_)
        if (object.Get() == &road) row = roadNumber;
    std::vector<TreasureDetailItem*> views = StepViews(road);
    engine::Object* steps = road.Find(RoadPath);
    for (int i = 0; i < generateStep; ++i) {
        const int step = first + i;
        TreasureDetailItem* view = i < static_cast<int>(views.size()) ? views[static_cast<std::size_t>(i)] : nullptr;
        if (step >= L()) {
            // A last row short of five steps.
            if (view) view->GetObject().SetActive(false);
            continue;
        }
        if (!view && steps) {
            // The object had shown a short last row: its missing views are made once.
            view = TreasureDetailItem::Create(*steps);
            if (view) m_ListItemInstances.emplace_back(view);
        }
        if (!view) continue;
        // The view may have been hidden while this object showed a short last row.
        view->GetObject().SetActive(true);
        view->SetNumber(RowAt(step), step, currentStep, treasureComplete);
    }
}

std::vector<engine::Object*> TreasureDetailPage::RoadList() const {
    std::vector<engine::Object*> roads;
    for (const engine::Ref<engine::Object>& road : m_RoadList)
        if (engine::Object* object = road.Get()) roads.push_back(object);
    return roads;
}

int TreasureDetailPage::RowOf(const engine::Object& road) const {
    for (const auto& [object, row] : shownRows_)
        if (object.Get() == &road) return row;
    return -1;
}

bool TreasureDetailPage::IsHightScrollViewSpace(const engine::Object& target) const {
    const engine::Object* viewport = m_NodeGroup.Viewport.Get();
    const auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    const auto* rect = target.GetComponent<engine::RectTransform>();
    // Without both rectangles the row counts as visible, so Update leaves it where it is.
    if (!view || !rect) return true;
    return RectTransformExtentions::Overlaps(RectTransformExtentions::GetWorldRect(*view),
                                             RectTransformExtentions::GetWorldRect(*rect));
}

bool TreasureDetailPage::RectUpDown(const engine::Object& target) const {
    const engine::Object* viewport = m_NodeGroup.Viewport.Get();
    const auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    const auto* rect = target.GetComponent<engine::RectTransform>();
    if (!view || !rect) return false;
    // True when the top of the row lies below the bottom of the viewport; a row that has left at
    // the top gives false. It says which end the row left by and is asked only for rows already
    // found outside.
    return RectTransformExtentions::GetWorldRect(*view).y > RectTransformExtentions::GetWorldRect(*rect).YMax();
}

// Moves a row that has left the view to the opposite end of the window. With rows 2 to 6 shown, a
// row dropping out below becomes row 1 and the window is 1 to 5; one leaving at the top becomes
// row 7 and the window is 3 to 7. At either end of the road no row is left to show, so the spacing
// is checked once instead.
void TreasureDetailPage::ChangeListItem(engine::Object& road, bool upDown) {
    const float velocity = m_scrollRect ? m_scrollRect->Velocity().y : 0;
    if (upDown) {
        if (minRoad < 1) {
            if (roadChack) RoadChackUp();
            return;
        }
        // The window can hold more rows than fit the view, so a row outside it may just be
        // waiting. It moves only when the velocity or the last slide goes its way; otherwise
        // waiting rows would keep changing ends.
        if (!(velocity < 0 || differenceSlideValue < 0)) return;
        --maxRoad;
        --minRoad;
        MoveRoad(road, RowY(minRoad), true);
        SetTrasureHuntDatailItem(road, minRoad);
    } else {
        if (maxRoad >= roadNum - 1) {
            if (roadChack) RoadChackDown();
            return;
        }
        if (!(velocity > 0 || differenceSlideValue > 0)) return;
        ++maxRoad;
        ++minRoad;
        MoveRoad(road, RowY(maxRoad), true);
        SetTrasureHuntDatailItem(road, maxRoad);
    }
    // Asks for one spacing check when the window next reaches an end of the road; the check itself
    // clears the flag.
    roadChack = true;
}

// Closes gaps after a scroll back to the start. The rows are ordered from the top, and one lying
// more than roadY below its predecessor is pulled up and refilled. With roadY at 160, minRoad at 0
// and rows at 0, -160 and -480, the third moves to -320 and becomes row 2.
void TreasureDetailPage::RoadChackUp() {
    // Destroyed rows go first, because the sort and the loop read the position of each entry.
    std::erase_if(m_RoadList, [](const engine::Ref<engine::Object>& road) { return !road; });
    std::stable_sort(m_RoadList.begin(), m_RoadList.end(), [](const auto& a, const auto& b) {
        return a->LocalPosition().y > b->LocalPosition().y;
    });
    for (std::size_t i = 1; i < m_RoadList.size(); ++i) {
        engine::Object& before = *m_RoadList[i - 1];
        engine::Object& road = *m_RoadList[i];
        if (before.LocalPosition().y - road.LocalPosition().y > roadY) {
            road.SetLocalPosition({road.LocalPosition().x, before.LocalPosition().y - roadY, 0});
            SetTrasureHuntDatailItem(road, static_cast<int>(i) + minRoad);
        }
    }
    roadChack = false;
}

// The mirror of RoadChackUp for the end of the road: it counts from the bottom, so with maxRoad at
// 9 the entry at i = 2 is row 7. Each row is compared with a predecessor already corrected, so one
// shift carries on to the rows above.
void TreasureDetailPage::RoadChackDown() {
    std::erase_if(m_RoadList, [](const engine::Ref<engine::Object>& road) { return !road; });
    std::stable_sort(m_RoadList.begin(), m_RoadList.end(), [](const auto& a, const auto& b) {
        return a->LocalPosition().y < b->LocalPosition().y;
    });
    for (std::size_t i = 1; i < m_RoadList.size(); ++i) {
        engine::Object& before = *m_RoadList[i - 1];
        engine::Object& road = *m_RoadList[i];
        if (road.LocalPosition().y - before.LocalPosition().y > roadY) {
            road.SetLocalPosition({road.LocalPosition().x, before.LocalPosition().y + roadY, 0});
            SetTrasureHuntDatailItem(road, maxRoad - static_cast<int>(i));
        }
    }
    roadChack = false;
}

void TreasureDetailPage::OnSlide(engine::Vector2 value) {
    currentSliderValue = value;
    // Positive when the slider value falls. ChangeListItem reads the sign together with the
    // velocity, a positive one letting the window move on towards the last row.
    differenceSlideValue = prevSliderValue.y - value.y;
    prevSliderValue = value;
    // The background drifts in proportion to the slide: with maxStep at 13, a change from 1.0 to
    // 0.9 moves it up by 1.3.
    ScrollBackGround(static_cast<float>(maxStep) * differenceSlideValue);
}

void TreasureDetailPage::ScrollBackGround(float amount) {
    if (engine::Object* bg = m_NodeGroup.ScrollBG.Get()) {
        const engine::Vector3 at = bg->LocalPosition();
        bg->SetLocalPosition({at.x, at.y + amount, at.z});
    }
}

// Adds to the present position instead of setting it, so a second call would shift the background
// further; Init calls it once.
void TreasureDetailPage::SetBackGroundPosition(int step) { ScrollBackGround(static_cast<float>(step)); }

void TreasureDetailPage::Update() {
    ViewBase::Update();
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    if (!content || m_RoadList.empty()) return;
    for (engine::Object* child : std::vector<engine::Object*>(content->Children())) {
        // A row that still touches the viewport stays; only rows wholly outside are offered to
        // ChangeListItem.
        if (IsHightScrollViewSpace(*child)) continue;
        ChangeListItem(*child, RectUpDown(*child));
    }
}
