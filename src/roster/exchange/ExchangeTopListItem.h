#pragma once
// One shop on the exchange top scene: the shop's own picture, and a "!" badge while the shop has new
// offers. Tapping it opens the shop's recipe list.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class MasterExchange;
namespace engine {
class Button;
class Object;
}  // namespace engine

struct ExchangeTopListItem_NodeGroup {
    ExchangeTopListItem_NodeGroup() = default;
    /// A picture for each shop of the exchange table the template has one for: "Ref_Exchange00001"...
    explicit ExchangeTopListItem_NodeGroup(const engine::Object& root);

    std::map<int32_t, engine::Ref<engine::Object>> Images;
    engine::Ref<engine::Object> BadgePosition;  ///< "Ref_BadgePosition"
};

/// Main thread only.
class ExchangeTopListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ExchangeTopListItem";
    static constexpr const char* TemplatePath = "ExchangeTopListItem.prefab";
    static constexpr const char* ImagePrefix = "Ref_Exchange";

    /// At the scene root, not shown yet, with only the shop's picture shown and its badge drawn;
    /// nullptr (logged) when the template cannot be loaded.
    static ExchangeTopListItem* Create(const ::MasterExchange& masterExchange);

    /// The badge rebuilt from the shop's new offers: none or one.
    void Refresh();
    /// The shop's recipe list over the scene, the badge redrawn once it has gone. Nothing (logged)
    /// while the list cannot open.
    void OpenList();

    /// The shop's row; Create sets it.
    const ::MasterExchange& MasterExchange() const { return *m_MasterExchange; }
    ExchangeTopListItem_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    std::shared_ptr<const ::MasterExchange> m_MasterExchange;
    ExchangeTopListItem_NodeGroup m_NodeGroup;
};

/// The entry's own button opens its list.
class ExchangeTopListItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
