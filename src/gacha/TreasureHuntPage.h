#pragma once
// The treasure hunt's reward road: a horizontal road of steps, one reward each, with a walker, a
// progress gauge and a road line. Opened after new steps were reached, it walks from the step the
// player stood on to the step reached, stamping each; the walk can be skipped. Only five step views
// exist; those that scroll out on the left are moved to the right end and refilled.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gacha/TreasuresItemList.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"

#include <cstddef>
#include <optional>
#include <vector>

class TreasuresPageItem;
class TreasureHunt_RoadLine;

struct TreasureHuntPage_NodeGroup {
    TreasureHuntPage_NodeGroup() = default;
    explicit TreasureHuntPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Viewport;              ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;         ///< ".../Ref_Content": moves left as the walker walks
    engine::Ref<engine::Object> ViewSpace;             ///< ".../Ref_ViewSpace"
    engine::Ref<engine::Object> RoadLineEndPos;        ///< ".../Ref_RoadLine/EndPos"
    engine::Ref<engine::Object> ProgressGauge;         ///< ".../TeasureProgress/Progress_Base/gauge_ViewSpace/Progress_Gauge"
    engine::Ref<engine::Object> ItemGetPosition;       ///< ".../ItemGetPosition"
    engine::Ref<engine::Object> PlayerPosition;        ///< ".../Ref_PlayerPosition": holds the walker
    engine::Ref<engine::Object> Clear;                 ///< ".../Clear"
    engine::Ref<engine::Object> Finish;                ///< ".../Finish"
    engine::Ref<engine::Object> BgImageFrontArea;      ///< ".../BgImageFrontArea": carries the wipe
    engine::Ref<engine::Object> TreasureSkipButton;    ///< ".../TreasureSkipButton"
    engine::Ref<engine::Object> TreasureHawToButton;   ///< ".../TreasureHawToButton"
    engine::Ref<engine::Object> TreasureDetailButton;  ///< ".../TreasureDetailButton"
    engine::Ref<TreasureHunt_RoadLine> HorizontalRoadLine;  ///< ".../Ref_RoadLine/HorizontalRoadLine"
};

class TreasureHuntPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureHunt_Page.prefab";
    static constexpr const char* StepSe = "se_mnu_alchemy_MaterialAbsorb";
    static constexpr const char* MoveTweenName = "TreasureHuntStep";
    /// The content moves this far left per step; slot k sits at SlotStart + SlotPitch·k.
    static constexpr float SlotPitch = 190;
    static constexpr float SlotStart = 95;

    /// Built under parent with the steps reached and newly reached, initialised from the reward table
    /// for the stored period's campaign; not yet appeared. nullptr (logged) without its template.
    static TreasureHuntPage* Create(engine::Object* parent, int point, int itemNum);
    /// The same on a road already read.
    static TreasureHuntPage* Create(engine::Object* parent, int point, int itemNum, TreasureRoad road);

    /// Places the first step views, the gauge and the walker, and starts the walk or enables the buttons.
    void Init(TreasureRoad road);

    void StepItween();
    void MoveCheck();
    void StepSkipChangeItems();
    void StepMoveEnd();
    void TreasureHuntEnd();
    void ChangeListItem(engine::Object& holder);
    bool ShouldPutListItemAt(const engine::Object& holder) const;
    bool IsWithinScrollViewport(const engine::Object& item) const;
    /// Whether the viewport's left edge lies right of the item's right edge.
    bool RectLeftRight(const engine::Object& item) const;
    void UpdateRoadLine();
    void SetTreasureButtonsInteractable(bool onOff);

    void OnClickSkipButton();
    void OnClickTreasureDetail();
    void OnClickTreasureHowTo();

    // Read by tests and the benchmark.
    const TreasureHuntPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::size_t ViewCount() const { return m_ListItemInstances.size(); }
    TreasuresPageItem* View(std::size_t index) const;
    const std::vector<TreasuresItemList>& RoadList() const { return m_ListItem; }
    const std::optional<TreasuresItemList>& TreasureCharactor() const { return m_TreasureCharactor; }
    engine::Object* Walker() const { return walker_.Get(); }
    engine::Object* LastStepObject() const { return lastStepObject.Get(); }
    int moveCount = 0;
    int movenum = 0;
    int treasurePoint = 0;
    int minNumber = 0;
    int maxNumber = 0;
    int startStep = 0;
    int endStep = 0;
    int moveSymbol = 5;
    int generateNum = 5;
    float progressStart = 0;
    float progressMove = 0;
    bool lastStepMove = false;
    bool skip = false;
    /// Whether the walk (or skip) has ended and its last steps have run.
    bool WalkEnded() const { return walkEnded_; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Update() override;

private:
    engine::Routine StartStepWeit();
    engine::Routine ThumZoom(int id);
    engine::Routine AnimBright();
    engine::Routine StepSkip();
    engine::Routine TreasureHuntEndPrevProcess();
    void MoveGauge(int step);
    void SetWalkerMotion(const char* motion);
    void ZoomView(int index);
    int RoadLength() const { return static_cast<int>(m_ListItem.size()); }

    TreasureHuntPage_NodeGroup m_NodeGroup;
    std::vector<engine::Ref<TreasuresPageItem>> m_ListItemInstances;
    std::vector<TreasuresItemList> m_ListItem;
    std::optional<TreasuresItemList> m_TreasureCharactor;
    engine::Ref<engine::Object> lastStepObject;
    engine::Ref<engine::Object> walker_;
    bool walkEnded_ = false;
};

/// The skip, how-to and reward-list buttons.
class TreasureHuntPage_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
