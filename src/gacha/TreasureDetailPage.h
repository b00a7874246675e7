#pragma once
// The page of the treasure-hunt reward list: a vertical road of rows of five steps that snakes down,
// with five row objects at most, moved to the other end of their window and refilled as the list
// scrolls, and a background that scrolls at its own rate.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "net/GachaStoreRecords.h"
#include "shell/ViewBase.h"

#include <vector>

namespace engine {
class ScrollRect;
}
class TreasureDetailItem;

struct TreasureDetailPage_NodeGroup {
    TreasureDetailPage_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit TreasureDetailPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollView;          ///< "Ref_Scroll View"
    engine::Ref<engine::Object> Viewport;            ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ViewSpace;           ///< "Ref_Scroll View/Ref_ViewSpace"
    engine::Ref<engine::Object> ScrollBG;            ///< "Ref_Scroll View/Ref_Viewport/BG"
    engine::Ref<engine::Object> ScrollContent;       ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> TreasureDetailRoad;  ///< ".../Ref_Content/TreasureDetail_Road": the row template
    engine::Ref<engine::Object> TreasureGroundLine;  ///< not resolved
    engine::Ref<engine::Object> HorizontalStartPos;  ///< ".../TreasureDetail_Road/Lines/HorizontalStartPos"
};

class TreasureDetailPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureDetail_Page.prefab";
    /// The parent of a row's step views, and its two road lines.
    static constexpr const char* RoadPath = "Road";
    static constexpr const char* RoadLinePath = "RoadLine";
    static constexpr const char* HorizontalLinePath = "RoadLine/Lines/HorizontalDrawLine";
    static constexpr const char* VerticalLinePath = "RoadLine/Lines/VerticalDrawLine";

    /// The page under the parent for the road list and the step reached, laid out; nullptr (logged)
    /// without its template.
    static TreasureDetailPage* Create(std::vector<net::wire::TreasuresItemList> roadList, engine::Object& parent,
                                      int moveNum);
    void Init();

    void LayoutLocation(engine::Object& road, int roadNumber);
    void SetTrasureHuntDatailItem(engine::Object& road, int roadNumber);
    void ChangeListItem(engine::Object& road, bool upDown);
    void RoadChackUp();
    void RoadChackDown();
    /// Whether the viewport's world rectangle overlaps the object's.
    bool IsHightScrollViewSpace(const engine::Object& target) const;
    bool NotShouldPutListItemAt(const engine::Object& target) const { return !IsHightScrollViewSpace(target); }
    /// Whether the object lies below the viewport (the viewport's bottom edge above its top edge).
    bool RectUpDown(const engine::Object& target) const;
    /// The scroll view's value-changed handler: the background follows by maxStep times the change.
    void OnSlide(engine::Vector2 value);
    void ScrollBackGround(float amount);
    void SetBackGroundPosition(int step);
    static int GetRoadStep(int row) { return 5 * row + 1; }

    const TreasureDetailPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    engine::ScrollRect* ScrollRect() const { return m_scrollRect.Get(); }
    /// The row objects, at most five; destroyed ones are left out.
    std::vector<engine::Object*> RoadList() const;
    const std::vector<engine::Ref<TreasureDetailItem>>& ListItemInstances() const { return m_ListItemInstances; }
    int CurrentStep() const { return currentStep; }
    int MaxStep() const { return maxStep; }
    int MinStep() const { return minStep; }
    int RoadNum() const { return roadNum; }
    int MinRoad() const { return minRoad; }
    int MaxRoad() const { return maxRoad; }
    float RoadY() const { return roadY; }
    float ScrollHeight() const { return scrollHeight; }
    bool TreasureComplete() const { return treasureComplete; }
    bool RoadChack() const { return roadChack; }
    float DifferenceSlideValue() const { return differenceSlideValue; }
    /// The row a row object shows, -1 for an object that is not one.
    int RowOf(const engine::Object& road) const;

protected:
    void SetUp() override;
    void Update() override;

private:
    engine::Object* CopyRoad(int row);
    float RowY(int row) const { return -roadY / 2 - roadY * static_cast<float>(row); }
    void MoveRoad(engine::Object& road, float y, bool keepZ);
    const net::wire::TreasuresItemList& RowAt(int step) const;
    int L() const { return static_cast<int>(m_ListItem.size()); }

    TreasureDetailPage_NodeGroup m_NodeGroup;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    std::vector<engine::Ref<engine::Object>> m_RoadList;
    std::vector<net::wire::TreasuresItemList> m_ListItem;
    std::vector<engine::Ref<TreasureDetailItem>> m_ListItemInstances;
    /// The row each row object shows, by object.
    std::vector<std::pair<engine::Ref<engine::Object>, int>> shownRows_;
    int currentStep = 0;
    int currentRoad = 0;
    int currentRoadStep = 0;
    int maxStep = 0;
    int minStep = 0;
    int roadNum = 0;
    int generateRoad = 5;
    int generateStep = 5;
    int minRoad = 0;
    int maxRoad = 0;
    int remainder = 0;
    int maxRemainder = 0;
    float roadY = 0;
    float scrollHeight = 0;
    bool treasureComplete = false;
    bool roadChack = false;
    engine::Vector2 prevSliderValue{1, 1};
    engine::Vector2 currentSliderValue{1, 1};
    float differenceSlideValue = 0;
};
