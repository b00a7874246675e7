#pragma once
// The treasure-hunt reward list popup: every reward of the campaign as a road of rows of five steps,
// stamped up to the step reached.

#include "engine/Ref.h"
#include "net/GachaStoreRecords.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <optional>
#include <vector>

class TreasureDetailPage;

struct TreasureDetail_NodeGroup {
    TreasureDetail_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit TreasureDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;   ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> PagePosition;  ///< "Ref_PopFrame/Ref_PagePosition": the page's parent
};

class TreasureDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureDetail.prefab";

    /// The popup for the road list (element 0 the start row) and the step reached, not yet appeared;
    /// nullptr (logged) without its template. The page is built once the appear sequence has ended.
    static TreasureDetail* Create(std::vector<net::wire::TreasuresItemList> roadList, int moveNum);

    const TreasureDetail_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::vector<net::wire::TreasuresItemList>& ListItem() const { return m_ListItem; }
    int MoveNum() const { return m_MoveNum; }
    /// nullptr before the appear sequence has ended (or without the page's template).
    TreasureDetailPage* Page() const { return page_.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void OnAfterAppear() override;

private:
    TreasureDetail_NodeGroup m_NodeGroup;
    std::vector<net::wire::TreasuresItemList> m_ListItem;
    int m_MoveNum = 0;
    engine::Ref<TreasureDetailPage> page_;
};

/// The close button closes the popup.
class TreasureDetail_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
