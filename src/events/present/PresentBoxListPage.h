#pragma once
// A page of the present box: the tab's presents in display order, one empty slot each under the scroll
// content, and rows made lazily for the slots in view.

#include "engine/Ref.h"
#include "events/present/PresentBoxRules.h"
#include "shell/ViewBase.h"
#include "ui/LazyThumbnailFill.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PresentListItem;
class SavePresent;
namespace engine {
class Object;
}

struct PresentBoxListPage_NodeGroup {
    PresentBoxListPage_NodeGroup() = default;
    explicit PresentBoxListPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;     ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;      ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> ReceivedNoDataText; ///< "Ref_Scroll View/Ref_text_to_receive_present_nodata"
    engine::Ref<engine::Object> NoDataText;         ///< "Ref_Scroll View/Ref_text_to_present_nodata"
};

/// Main thread only.
class PresentBoxListPage final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "PresentBoxListPage.prefab";
    /// New rows in one frame while every row made lies in view.
    static constexpr int32_t RowCap = 1;
    using ReceiveAction = std::function<void(const std::shared_ptr<SavePresent>&)>;

    /// Under parent, not shown yet; nullptr (logged) when the template cannot be loaded. The rows of
    /// the server tabs run receive on a tap; the received tab's rows get no click action.
    static PresentBoxListPage* Create(PresentBoxTab tab, int32_t limit, int32_t offset, engine::Object* parent,
                                      ReceiveAction receive);

    /// Reads the tab's presents again and lays out their slots.
    void Refresh();
    /// The presents that would pass no holding cap, in page order.
    SaveData::List<SavePresent> GetSelectableItems() const;
    /// One slot a present, in page order.
    std::vector<engine::Object*> GetListItems() const;
    /// The rows made so far, in the order made.
    std::vector<PresentListItem*> ListItemInstances() const;
    const SaveData::List<SavePresent>& Presents() const { return m_Present; }
    PresentBoxTab Tab() const { return m_Tab; }
    const PresentBoxListPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

protected:
    void Update() override;

private:
    engine::Object* MakeRow(engine::Object& slot, int32_t index);
    std::shared_ptr<SavePresent> PresentAt(int32_t index) const;

    PresentBoxListPage_NodeGroup m_NodeGroup;
    PresentBoxTab m_Tab = PresentBoxTab::LimitlessList;
    int32_t m_Limit = 0;
    int32_t m_Offset = 0;
    SaveData::List<SavePresent> m_Present;
    LazyThumbnailFill m_Fill;
    ReceiveAction m_Receive;
};
