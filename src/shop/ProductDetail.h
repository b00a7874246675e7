#pragma once
// One content row of a limited pack's offer: what the pack grants and how many.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Text;
}
class MasterShopProductContent;

struct ProductDetail_NodeGroup {
    ProductDetail_NodeGroup() = default;
    explicit ProductDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> ProductNameText;   ///< "Ref_ProductName"
    engine::Ref<engine::Text> ProductAmounText;  ///< "Ref_ProductAmount"
};

class ProductDetail final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_LimitedPackConfirm";
    static constexpr const char* TemplatePath = "ProductDetail.prefab";

    /// Under parent, filled; nullptr (logged) when the template cannot be loaded.
    static ProductDetail* Create(const MasterShopProductContent& content, engine::Object* parent = nullptr);
    const ProductDetail_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    ProductDetail_NodeGroup m_NodeGroup;
};
