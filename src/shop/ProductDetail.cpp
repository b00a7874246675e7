/*
 * Builds one row from its template, looks up its two labels once, then writes the content's name
 * and amount into them. A label the template lacks is skipped and the row is still returned.
 */
#include "shop/ProductDetail.h"

#include "content/MasterShopProductContent.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"

#include <string>

ProductDetail_NodeGroup::ProductDetail_NodeGroup(const engine::Object& root)
    : ProductNameText(FindNodeComponent<engine::Text>(root, "Ref_ProductName")),
      ProductAmounText(FindNodeComponent<engine::Text>(root, "Ref_ProductAmount")) {}

ProductDetail* ProductDetail::Create(const MasterShopProductContent& content, engine::Object* parent) {
    auto* row = CreateView<ProductDetail>(BundlePath, TemplatePath, parent);
    if (!row) return nullptr;
    // The labels must be looked up before the writes below, which do nothing through empty
    // references.
    row->m_NodeGroup = ProductDetail_NodeGroup(row->GetObject());
    if (engine::Text* name = row->m_NodeGroup.ProductNameText.Get()) name->SetText(content.name());
    if (engine::Text* amount = row->m_NodeGroup.ProductAmounText.Get()) amount->SetText(std::to_string(content.amount()));
    return row;
}
