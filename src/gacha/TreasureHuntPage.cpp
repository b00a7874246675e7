/*
 * Runs the walk along the road as a chain of timed routines and tweens. Create stores two counts
 * and calls Init, which fits them to the road, builds up to five views and starts StartStepWeit
 * when there are new steps. StepItween then moves the content one slot and ends in MoveCheck,
 * which starts either ThumZoom for the next move or AnimBright, which leads to StepMoveEnd. Update
 * works alongside, refilling views and keeping the road line on the last step. The skip flag
 * breaks this chain, and StepSkip sets up the end state instead.
 */
#include "gacha/TreasureHuntPage.h"

#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "gacha/TreasureDetail.h"
#include "gacha/TreasureHuntHowToPopUp.h"
#include "gacha/TreasureHunt_ClearEffect.h"
#include "gacha/TreasureHunt_RoadLine.h"
#include "gacha/TreasureHunt_WipeAction.h"
#include "gacha/TreasuresPageItem.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"
#include "ui/extensions/RectTransformExtentions.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* ViewportPath = "Ref_Scroll View/Ref_Viewport";

std::string UnderViewport(const char* inner) { return std::string(ViewportPath) + "/" + inner; }

// A missing node is passed over, so a template without it loses that element and not the whole
// page.
void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

// nullptr stands for a missing node as well as for a node without a button; callers test it before
// use.
engine::Button* ButtonOf(const engine::Ref<engine::Object>& node) {
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

void SetLocalX(engine::Object& object, float x) {
    const engine::Vector3 at = object.LocalPosition();
    object.SetLocalPosition({x, at.y, at.z});
}

}  // namespace

TreasureHuntPage_NodeGroup::TreasureHuntPage_NodeGroup(const engine::Object& root)
    : Viewport(root.Find(ViewportPath)),
      ScrollContent(root.Find(UnderViewport("Ref_Content"))),
      ViewSpace(root.Find(UnderViewport("Ref_ViewSpace"))),
      RoadLineEndPos(root.Find(UnderViewport("Ref_RoadLine/EndPos"))),
      ProgressGauge(root.Find(UnderViewport("TeasureProgress/Progress_Base/gauge_ViewSpace/Progress_Gauge"))),
      ItemGetPosition(root.Find(UnderViewport("ItemGetPosition"))),
      PlayerPosition(root.Find(UnderViewport("Ref_PlayerPosition"))),
      Clear(root.Find(UnderViewport("Clear"))),
      Finish(root.Find(UnderViewport("Finish"))),
      BgImageFrontArea(root.Find(UnderViewport("BgImageFrontArea"))),
      TreasureSkipButton(root.Find(UnderViewport("TreasureSkipButton"))),
      TreasureHawToButton(root.Find(UnderViewport("TreasureHawToButton"))),
      TreasureDetailButton(root.Find(UnderViewport("TreasureDetailButton"))) {
    // Kept as the component, since UpdateRoadLine calls it directly; it stays empty if the node is
    // missing.
    if (engine::Object* line = root.Find(UnderViewport("Ref_RoadLine/HorizontalRoadLine")))
        HorizontalRoadLine = engine::Ref<TreasureHunt_RoadLine>(line->GetComponent<TreasureHunt_RoadLine>());
}

// Both counts go in before Init, which reads them from the fields and then overwrites
// treasurePoint with the step the walk starts on. Without a stored period the table is asked for
// campaign 0.
TreasureHuntPage* TreasureHuntPage::Create(engine::Object* parent, int point, int itemNum) {
    auto* page = CreateView<TreasureHuntPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->treasurePoint = point;
    page->movenum = itemNum;
    const auto& period = TemporaryData::TreasureHunt();
    page->Init(TreasureRoadTable::Load(period ? period->id() : 0));
    return page;
}

TreasureHuntPage* TreasureHuntPage::Create(engine::Object* parent, int point, int itemNum, TreasureRoad road) {
    auto* page = CreateView<TreasureHuntPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    page->treasurePoint = point;
    page->movenum = itemNum;
    page->Init(std::move(road));
    return page;
}

// Init, the walk and the input listener reach the template's nodes through this group, so it has
// to be filled before they run.
void TreasureHuntPage::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = TreasureHuntPage_NodeGroup(GetObject());
}

std::optional<InputListenerClass> TreasureHuntPage::InputListenerType() const {
    return InputListenerClass::Of<TreasureHuntPage_InputListener>();
}

// nullptr for an index past the views built, as on a short road, and for a view that no longer
// exists.
TreasuresPageItem* TreasureHuntPage::View(std::size_t index) const {
    return index < m_ListItemInstances.size() ? m_ListItemInstances[index].Get() : nullptr;
}

// Expects treasurePoint and movenum to hold the steps reached and newly reached. Runs once per
// page: it adds views to m_ListItemInstances without emptying it first.
void TreasureHuntPage::Init(TreasureRoad road) {
    m_ListItem = std::move(road.rows);
    // One row has to exist, because the length divides the gauge's width and length - 1 serves as
    // the last step.
    if (m_ListItem.empty()) m_ListItem.push_back(TreasureRoadTable::StartRow());
    m_TreasureCharactor = std::move(road.character);
    const int length = RoadLength();

    // Steps are indices into m_ListItem. With 10 rows, point 6 and 2 new steps give a walk from 4
    // to 6; point 12 and 3 new steps are held to the road's end and give 6 to 9.
    const int point = std::max(0, treasurePoint);
    movenum = std::max(0, movenum);
    endStep = point;
    int start = 0;
    if (point < length) {
        start = point - movenum;
    } else {
        endStep = length - 1;
        start = length - 1 - movenum;
    }
    // More new steps than steps behind the one reached would start the walk before the road: it starts
    // at the road's start instead and still ends on the step reached.
    if (start < 0) {
        // Point 2 with 5 new steps would start at -3; it becomes a walk from 0 to 2 with movenum
        // 2.
        start = 0;
        movenum = endStep;
    }
    // From here on minNumber is the step under the walker and maxNumber the next step to get a
    // view, one past the last one shown.
    startStep = minNumber = maxNumber = treasurePoint = start;

    if (engine::Object* gauge = m_NodeGroup.ProgressGauge.Get())
        if (auto* rect = gauge->GetComponent<engine::RectTransform>()) progressStart = rect->Size().x;
    progressMove = progressStart / static_cast<float>(length);
    MoveGauge(startStep);

    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    // Views take consecutive steps from the start, at x 95, 285, 475, 665 and 855. On a road of 10
    // from step 4 they show 4 to 8, and maxNumber ends at 9.
    for (int i = 0; i < generateNum && content; ++i) {
        if (maxNumber >= length) break;
        engine::Object& holder = GetRuntime().CreateObject("TreasureStep" + std::to_string(i), content);
        auto& rect = holder.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({SlotPitch, SlotPitch});
        holder.SetAsFirstSibling();
        holder.SetLocalPosition({SlotStart + SlotPitch * static_cast<float>(i), 0, 0});
        TreasuresPageItem* view = TreasuresPageItem::Create(&holder);
        if (!view) break;
        view->Appear();
        view->SetNumber(m_ListItem[static_cast<std::size_t>(maxNumber)], maxNumber, startStep);
        m_ListItemInstances.emplace_back(view);
        ++maxNumber;
        // The last step already has its view, so the line can end there now; lastStepMove makes
        // Update follow it while the content moves.
        if (maxNumber == length) {
            lastStepObject = engine::Ref<engine::Object>(&holder);
            lastStepMove = true;
            UpdateRoadLine();
        }
    }

    // True with at least two views, so that a step lies ahead of the walker. Opened on step 9 of
    // 10 rows, the page has one view and maxNumber 10, and shows the finish at once without
    // loading a walker.
    if (minNumber < maxNumber - 1) {
        if (CharacterManager* characters = CharacterManager::getInstance())
            walker_ = engine::Ref<engine::Object>(characters->LoadCharacterEx(
                "c", 1, std::string(CharacterManager::CharaMaterial), "wait", m_NodeGroup.PlayerPosition.Get()));
        if (movenum != 0) {
            StartEnumerator(StartStepWeit());
        } else {
            SetTreasureButtonsInteractable(true);
            walkEnded_ = true;
        }
    } else {
        SetActive(m_NodeGroup.Finish, true);
        SetTreasureButtonsInteractable(true);
        walkEnded_ = true;
    }
}

// The gauge slides in from the left by an equal share per step. At width 500 and 10 steps a share
// is 50, so step 4 gives 200 - 500 = -300.
void TreasureHuntPage::MoveGauge(int step) {
    if (engine::Object* gauge = m_NodeGroup.ProgressGauge.Get())
        gauge->SetLocalPosition({progressMove * static_cast<float>(step) - progressStart, 0, 0});
}

// Does nothing without a walker or its body, so the walk goes on even if no character was loaded.
void TreasureHuntPage::SetWalkerMotion(const char* motion) {
    engine::Object* walker = walker_.Get();
    if (auto* body = walker ? walker->GetComponentInChildren<CharacterBodyBehaviour>(true) : nullptr)
        body->SetMotion(motion, 0);
}

void TreasureHuntPage::ZoomView(int index) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0) return;
    if (TreasuresPageItem* view = View(static_cast<std::size_t>(index))) view->AnimThumZoom();
}

void TreasureHuntPage::SetTreasureButtonsInteractable(bool onOff) {
    for (const auto* node : {&m_NodeGroup.TreasureHawToButton, &m_NodeGroup.TreasureDetailButton})
        if (engine::Button* button = ButtonOf(*node)) button->SetInteractable(onOff);
}

// View 0 holds the step the walker stands on, so view 1 is the first one to be reached and is
// zoomed before the content moves.
engine::Routine TreasureHuntPage::StartStepWeit() {
    co_await engine::WaitSeconds(0.5f);
    ZoomView(1);
    co_await engine::WaitSeconds(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(StepSe);
    // Each step is zoomed one move ahead, but only if the walk gets there: with movenum 1 the test
    // is 0 < 0 and view 2 is left alone.
    if (moveCount < movenum - 1 && !skip) ZoomView(2);
    SetWalkerMotion("walk");
    SetActive(m_NodeGroup.TreasureSkipButton, true);
    StepItween();
}

// The walker stays in place and the content moves under it. The skip test is needed because
// StartStepWeit or ThumZoom may still be waiting when the skip comes, and a new move would shift
// the content that StepSkip has put back to 0.
void TreasureHuntPage::StepItween() {
    if (skip) return;
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    if (!content) return;
    const float from = content->LocalPosition().x;
    engine::TweenSettings settings;
    settings.duration = 0.5f;
    settings.ease = engine::Ease::linear;
    settings.name = MoveTweenName;
    // The callbacks run later, when the page or its content may be gone, so they hold references
    // and test them.
    const engine::Ref<engine::Object> moved(content);
    const engine::Ref<TreasureHuntPage> self(this);
    GetRuntime().Tweens().Value(
        *content, from, from - SlotPitch, settings,
        [moved](float x) {
            if (moved) SetLocalX(*moved, x);
        },
        [self] {
            if (self) self->MoveCheck();
        });
}

// Runs at the end of each move, with the walker on a new step. After a skip it must neither count
// nor start the end sequence, which StepSkip does itself.
void TreasureHuntPage::MoveCheck() {
    if (skip) return;
    ++moveCount;
    ++minNumber;
    const int n = static_cast<int>(m_ListItemInstances.size());
    // Views are refilled in turn, so they repeat with their number: of five views, the one for
    // moveCount 5 is view 0 again.
    const int index = n > 0 ? moveCount % n : 0;
    MoveGauge(startStep + moveCount);
    // The second test ends the walk on the last step that has a view, even if movenum asks for
    // more.
    if (moveCount < movenum && minNumber < maxNumber - 1) {
        if (TreasuresPageItem* view = View(static_cast<std::size_t>(index))) view->AnimStamp();
        // The next step was zoomed a move earlier, so the one after it is passed on.
        StartEnumerator(ThumZoom(n > 0 ? (moveCount + 2) % n : 0));
        return;
    }
    SetWalkerMotion("wait");
    lastStepMove = false;
    // A skip from here on would run the end sequence a second time.
    if (engine::Button* button = ButtonOf(m_NodeGroup.TreasureSkipButton)) button->SetInteractable(false);
    if (TreasuresPageItem* view = View(static_cast<std::size_t>(index))) view->AnimStepEnd();
    StartEnumerator(AnimBright());
}

engine::Routine TreasureHuntPage::ThumZoom(int id) {
    co_await engine::WaitSeconds(0.5f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(StepSe);
    // With movenum 3 and moveCount 1, step 3 of the walk is zoomed; at moveCount 2 the last one
    // already is.
    if (moveCount < movenum - 1) ZoomView(id);
    StepItween();
}

// The shared end of walk and skip. It reaches StepMoveEnd after a second, with or without an
// animator.
engine::Routine TreasureHuntPage::AnimBright() {
    SetActive(m_NodeGroup.TreasureSkipButton, false);
    co_await engine::WaitSeconds(0.5f);
    if (auto* animator = GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("Bright");
    co_await engine::WaitSeconds(0.5f);
    StepMoveEnd();
}

// The road is complete only when endStep is its last index, such as 9 of 10 rows. Otherwise the
// buttons come on at once; on a complete road they wait for the clear effect to call back.
void TreasureHuntPage::StepMoveEnd() {
    walkEnded_ = true;
    if (endStep + 1 != RoadLength()) {
        SetTreasureButtonsInteractable(true);
        return;
    }
    const engine::Ref<TreasureHuntPage> self(this);
    if (auto* effect = GetRuntime().FindObjectOfType<TreasureHunt_ClearEffect>()) {
        effect->Play([self] {
            if (self) self->TreasureHuntEnd();
        });
    } else {
        // Without the effect its end would never come, and the buttons would stay off.
        engine::Log(engine::LogLevel::Warning, "treasure hunt: no clear effect in the scene");
        TreasureHuntEnd();
    }
    // Runs beside the effect and not after it: the walker's node is hidden 7 seconds from here,
    // whenever the effect ends.
    StartEnumerator(TreasureHuntEndPrevProcess());
}

engine::Routine TreasureHuntPage::TreasureHuntEndPrevProcess() {
    co_await engine::WaitSeconds(7);
    SetActive(m_NodeGroup.PlayerPosition, false);
}

void TreasureHuntPage::TreasureHuntEnd() {
    SetActive(m_NodeGroup.Finish, true);
    SetTreasureButtonsInteractable(true);
}

void TreasureHuntPage::OnClickSkipButton() {
    if (skip) return;
    StartEnumerator(StepSkip());
    if (engine::Button* button = ButtonOf(m_NodeGroup.TreasureSkipButton)) button->SetInteractable(false);
}

engine::Routine TreasureHuntPage::StepSkip() {
    // Set before the pauses below, so that no new move starts and Update stops refilling views
    // during them.
    skip = true;
    engine::Object* front = m_NodeGroup.BgImageFrontArea.Get();
    const engine::Ref<TreasureHunt_WipeAction> wipe(front ? front->GetComponent<TreasureHunt_WipeAction>() : nullptr);
    if (wipe) wipe->WipeIn();
    co_await engine::WaitSeconds(0.5f);
    // The move has to stop before the content is reset, or its next update would write the old x
    // over the 0.
    if (engine::Object* content = m_NodeGroup.ScrollContent.Get()) GetRuntime().Tweens().Stop(*content, MoveTweenName);
    StepSkipChangeItems();
    co_await engine::WaitSeconds(0.5f);
    if (wipe) wipe->WipeOut();
    co_await engine::WaitSeconds(0.5f);
    lastStepMove = false;
    // After the swap view 0 is the one that holds endStep.
    if (TreasuresPageItem* view = View(0)) view->AnimStepEnd();
    StartEnumerator(AnimBright());
}

// Lays the views out as if the page had been opened on endStep: content at 0 and view i in slot i
// with step endStep + i.
void TreasureHuntPage::StepSkipChangeItems() {
    if (engine::Object* content = m_NodeGroup.ScrollContent.Get()) {
        const engine::Vector3 at = content->LocalPosition();
        content->SetLocalPosition({0, at.y, 0});
    }
    MoveGauge(endStep);
    const int length = RoadLength();
    for (std::size_t i = 0; i < m_ListItemInstances.size(); ++i) {
        TreasuresPageItem* view = m_ListItemInstances[i].Get();
        if (!view) continue;
        const int step = endStep + static_cast<int>(i);
        engine::Object& object = view->GetObject();
        // With 10 rows and endStep 8, views 0 and 1 show steps 8 and 9; the other three have no
        // row and are switched off.
        if (step >= length) {
            object.SetActive(false);
            continue;
        }
        // The slot belongs to the holder, the view's parent, which ChangeListItem may have moved
        // further right during the walk.
        if (engine::Object* holder = object.Parent()) SetLocalX(*holder, SlotStart + SlotPitch * static_cast<float>(i));
        view->SetNumber(m_ListItem[static_cast<std::size_t>(step)], step, 0);
        view->AnimDefault();
        if (step + 1 == length) {
            lastStepObject = engine::Ref<engine::Object>(&object);
            lastStepMove = true;
        }
    }
    SetWalkerMotion("wait");
}

bool TreasureHuntPage::IsWithinScrollViewport(const engine::Object& item) const {
    const engine::Object* viewport = m_NodeGroup.Viewport.Get();
    const auto* area = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    const auto* rect = item.GetComponent<engine::RectTransform>();
    // An item that can't be measured counts as visible here and as not passed in RectLeftRight, so
    // it is never moved.
    if (!area || !rect) return true;
    return RectTransformExtentions::Overlaps(RectTransformExtentions::GetWorldRect(*area),
                                             RectTransformExtentions::GetWorldRect(*rect));
}

bool TreasureHuntPage::RectLeftRight(const engine::Object& item) const {
    const engine::Object* viewport = m_NodeGroup.Viewport.Get();
    const auto* area = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    const auto* rect = item.GetComponent<engine::RectTransform>();
    if (!area || !rect) return false;
    const engine::Rect window = RectTransformExtentions::GetWorldRect(*area);
    const engine::Rect shown = RectTransformExtentions::GetWorldRect(*rect);
    // With the window at 0, an item at -200 that is 190 wide ends at -10 and has passed; one
    // ending exactly at 0 has not.
    return window.x > shown.x + shown.width;
}

// Lack of overlap alone would also match views still waiting beyond the right edge.
bool TreasureHuntPage::ShouldPutListItemAt(const engine::Object& holder) const {
    return !IsWithinScrollViewport(holder) && RectLeftRight(holder);
}

void TreasureHuntPage::ChangeListItem(engine::Object& holder) {
    const int length = RoadLength();
    // Checked for each holder, because one pass of Update can move several and an earlier one may
    // have taken the last row.
    if (maxNumber >= length) return;
    // Slots are counted on in the content's own coordinates and not reused. Init fills 0 to 4, so
    // the first view moved goes to slot 5 at 95 + 950 = 1045 and the next to 1235.
    SetLocalX(holder, SlotStart + SlotPitch * static_cast<float>(moveSymbol));
    ++moveSymbol;
    holder.SetAsFirstSibling();
    if (auto* view = holder.GetComponentInChildren<TreasuresPageItem>(true))
        view->SetNumber(m_ListItem[static_cast<std::size_t>(maxNumber)], maxNumber, startStep + 1);
    ++maxNumber;
    if (maxNumber == length) {
        lastStepObject = engine::Ref<engine::Object>(&holder);
        lastStepMove = true;
    }
}

void TreasureHuntPage::UpdateRoadLine() {
    engine::Object* last = lastStepObject.Get();
    engine::Object* end = m_NodeGroup.RoadLineEndPos.Get();
    if (!last || !end) return;
    // Only x follows the last step; the marker keeps its height. It has to be in place before the
    // line is corrected to it.
    end->SetPosition({last->Position().x, end->Position().y, 0});
    if (TreasureHunt_RoadLine* line = m_NodeGroup.HorizontalRoadLine.Get()) line->CorrectIndicatingLine();
}

void TreasureHuntPage::Update() {
    ViewBase::Update();
    engine::Object* content = m_NodeGroup.ScrollContent.Get();
    if (content && maxNumber < RoadLength() && !skip) {
        for (engine::Object* holder : content->Children())
            if (ShouldPutListItemAt(*holder)) ChangeListItem(*holder);
    }
    // Comes after the refill, so a view that has just received the last step is followed in the
    // same frame.
    if (lastStepMove && lastStepObject) UpdateRoadLine();
}

void TreasureHuntPage::OnClickTreasureDetail() {
    // Passes the step reached, not the one the walker is passing at the moment.
    if (TreasureDetail* detail = TreasureDetail::Create(m_ListItem, endStep)) detail->Appear();
}

void TreasureHuntPage::OnClickTreasureHowTo() {
    if (TreasureHuntHowToPopUp* popup = TreasureHuntHowToPopUp::Create(m_TreasureCharactor)) popup->Appear();
}

void TreasureHuntPage_InputListener::SetUp() {
    const engine::Ref<TreasureHuntPage> page = GetComponent<TreasureHuntPage>();
    if (!page) return;
    // Nodes without a button are skipped, and the other buttons still get their listeners.
    const auto on = [&](const engine::Ref<engine::Object>& node, Call call) {
        if (engine::Button* button = ButtonOf(node)) AddClickListener(*button, std::move(call));
    };
    on(page->NodeGroup().TreasureSkipButton, [page] {
        if (page) page->OnClickSkipButton();
    });
    on(page->NodeGroup().TreasureDetailButton, [page] {
        if (page) page->OnClickTreasureDetail();
    });
    on(page->NodeGroup().TreasureHawToButton, [page] {
        if (page) page->OnClickTreasureHowTo();
    });
}
