#pragma once
// The recipe list of one exchange shop, a popup over the screen that opens it. Once it has appeared it
// asks the server for the shop's offers and lists them, the exchangeable ones first; the rows are built
// lazily as the list scrolls and taken over by the slots that scroll into view.

#include "content/MasterExchange.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "state/SaveData.h"
#include "ui/ExchangeListPresence.h"
#include "ui/LazyThumbnailFill.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Object;
}
class ExchangeListItem;
class SaveExchangeReward;

/// Children of the list's root; a child the template lacks stays none.
struct ExchangeList_NodeGroup {
    ExchangeList_NodeGroup() = default;
    explicit ExchangeList_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ExchangeListTitle;  ///< "Ref_TitleLabel_ExchangeList"
    engine::Ref<engine::Object> AlchemyListTitle;   ///< "Ref_TitleLabel_ExchangeList_Alchemy"
    engine::Ref<engine::Object> CloseButton;        ///< "Ref_button_common_close"
    engine::Ref<engine::Object> ScrollViewport;     ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;      ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only.
class ExchangeList final : public PopupBase {
public:
    static constexpr const char* ClassName = "ExchangeList";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ExchangeList";
    static constexpr const char* TemplatePath = "ExchangeList.prefab";
    static constexpr const char* Path = "exchange/list";
    /// Rows built in one frame while every built row lies in view.
    static constexpr int32_t FillCap = 1;

    /// The shop's list under the popup root, unshown and without rows; the caller makes it appear. The
    /// shop's "!" entries are gone from then on. nullptr (logged) when the template cannot be loaded.
    static ExchangeList* Create(const ::MasterExchange& exchange);
    /// The open list (not disappearing), nullptr for none.
    static ExchangeList* Find();

    /// The offers that are listed, in their order: those whose total limit is not used up, the ones
    /// exchangeable this month and today first, then by id.
    static SaveData::List<SaveExchangeReward> ListedRewards();

    /// Whether a reveal on screen keeps the back key from closing the list: the one of three
    /// ingredients.
    static bool BackKeyHeld();

    /// Lists the offers of SaveData::ExchangeRewardList afresh; the rows built stay and show the
    /// offers of their slots (LazyThumbnailFill::Refill), the others come as their slots scroll into view.
    void Refresh();

    /// The shop's row (Create sets it).
    const ::MasterExchange& MasterExchange() const { return *m_Exchange; }
    /// The listed offers, in display order.
    const SaveData::List<SaveExchangeReward>& ExchangeRewards() const { return m_ExchangeRewards; }
    /// Every row under the scroll content.
    std::vector<ExchangeListItem*> GetListItems() const;
    /// The rows built since the last Refresh, in build order.
    std::vector<ExchangeListItem*> ListItemInstances() const;
    const ExchangeList_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The slot of the listed offer at index; nullptr outside the list.
    engine::Object* Slot(int32_t index) const { return m_Fill.Slot(index); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;
    /// The lazy fill of the rows, every frame.
    void Update() override;

private:
    engine::Object* CreateRow(engine::Object& slot, int32_t index);
    void PointRow(engine::Object& row, int32_t index);

    std::shared_ptr<const ::MasterExchange> m_Exchange;
    SaveData::List<SaveExchangeReward> m_ExchangeRewards;
    ExchangeList_NodeGroup m_NodeGroup;
    LazyThumbnailFill m_Fill;
};

/// The close button, and the back key while the list is topmost.
class ExchangeList_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

/// An exchange list under the popup root, disappearing or not: equipment cells then count whole groups.
class ExchangeListInScene final : public ExchangeListPresence {
public:
    bool IsExchangeListActive() const override;
};
