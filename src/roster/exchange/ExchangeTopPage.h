#pragma once
// One tab of the exchange top scene: an entry per open shop of the tab's kind, in table order, or the
// text that none is open.

#include "content/ExchangeType.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}

struct ExchangeTopPage_NodeGroup {
    ExchangeTopPage_NodeGroup() = default;
    explicit ExchangeTopPage_NodeGroup(const engine::Object& root);

    /// "Ref_Scroll View/Ref_Viewport/Ref_Content", the parent of the entries.
    engine::Ref<engine::Object> ScrollContent;
    engine::Ref<engine::Object> EmptyText;  ///< "Ref_text_to_ExchangeButton_nodata"
};

/// Main thread only.
class ExchangeTopPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_ExchangeTop";
    static constexpr const char* TemplatePath = "ExchangeTopPage.prefab";

    /// At the scene root, not shown yet (its entries are appearing); nullptr (logged) when the template
    /// cannot be loaded.
    static ExchangeTopPage* Create(ExchangeType type);

    ExchangeType Type() const { return m_Type; }
    ExchangeTopPage_NodeGroup NodeGroup() const { return m_NodeGroup; }

private:
    ExchangeTopPage_NodeGroup m_NodeGroup;
    ExchangeType m_Type = ExchangeType::Quest;
};
