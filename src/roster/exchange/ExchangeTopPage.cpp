/*
 * Builds a tab in one pass over the exchange table: each open row of the wanted type becomes a
 * list item under the scroll content, and the empty text is settled after the loop. The items are
 * made to appear here, the page itself is left to the caller.
 */
#include "roster/exchange/ExchangeTopPage.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Object.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "state/session/ExchangeOpening.h"

ExchangeTopPage_NodeGroup::ExchangeTopPage_NodeGroup(const engine::Object& root)
    : ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      EmptyText(root.Find("Ref_text_to_ExchangeButton_nodata")) {}

ExchangeTopPage* ExchangeTopPage::Create(ExchangeType type) {
    ExchangeTopPage* page = CreateView<ExchangeTopPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = ExchangeTopPage_NodeGroup(page->GetObject());
    page->m_Type = type;
    bool any = false;
    for (const auto& row : MasterData::exchange()) {
        if (!row || row->type() != type || !ExchangeOpening::IsOpenExchange(row->id())) continue;
        // Set before the item is created, so an open shop whose entry fails to load still keeps
        // the empty text hidden.
        any = true;
        ExchangeTopListItem* item = ExchangeTopListItem::Create(*row);
        if (!item) continue;
        item->GetObject().SetParent(page->m_NodeGroup.ScrollContent.Get(), false);
        item->Appear();
    }
    if (engine::Object* empty = page->m_NodeGroup.EmptyText.Get()) empty->SetActive(!any);
    return page;
}
