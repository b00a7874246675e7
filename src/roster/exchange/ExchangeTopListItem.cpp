/*
 * Builds a shop's entry from a copy of its table row and draws its badge from the server notices.
 * Create loads the template, stores the row, looks up the pictures and only then calls Refresh,
 * which does nothing but drop expired notices until both the row and the badge position are there.
 * A tap runs from the click listener to OpenList, and the list's disappearing leads back to
 * Refresh.
 */
#include "roster/exchange/ExchangeTopListItem.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/request/ServerNotices.h"
#include "roster/exchange/ExchangeList.h"
#include "shell/Badge.h"

#include <cstdio>
#include <string>

namespace {

// Pads the id with zeros to at least five digits: 12 gives "Ref_Exchange00012". A longer id is not
// cut, 123456 giving "Ref_Exchange123456".
std::string ExchangeImageName(int32_t exchangeId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", exchangeId);
    return ExchangeTopListItem::ImagePrefix + std::string(digits);
}

}  // namespace

ExchangeTopListItem_NodeGroup::ExchangeTopListItem_NodeGroup(const engine::Object& root)
    : BadgePosition(root.FindDescendant("Ref_BadgePosition")) {
    for (const auto& row : MasterData::exchange()) {
        if (!row) continue;
        if (engine::Object* picture = root.FindDescendant(ExchangeImageName(row->id()))) Images[row->id()] = picture;
    }
}

ExchangeTopListItem* ExchangeTopListItem::Create(const ::MasterExchange& masterExchange) {
    ExchangeTopListItem* item = CreateView<ExchangeTopListItem>(BundlePath, TemplatePath);
    if (!item) return nullptr;
    item->m_MasterExchange = std::make_shared<const ::MasterExchange>(masterExchange);
    item->m_NodeGroup = ExchangeTopListItem_NodeGroup(item->GetObject());
    // Each picture found is switched, not just the matching one, so the outcome does not depend on
    // which the template leaves active. A shop without a picture of its own shows none.
    for (const auto& [id, picture] : item->m_NodeGroup.Images)
        if (engine::Object* node = picture.Get()) node->SetActive(id == masterExchange.id());
    item->Refresh();
    return item;
}

void ExchangeTopListItem::Refresh() {
    ServerNotices::RemoveExpiredBadges();
    engine::Object* position = m_NodeGroup.BadgePosition.Get();
    if (!position || !m_MasterExchange) return;
    // Taken out of the position at once, so that a second call in the same frame finds none.
    for (engine::Object* child : position->Children()) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        GetRuntime().Destroy(*child);
    }
    if (!ServerNotices::ExchangeShouldPutBadge(m_MasterExchange->id())) return;
    if (Badge* badge = Badge::Create("!")) badge->GetObject().SetParent(position, false);
}

void ExchangeTopListItem::OpenList() {
    if (!m_MasterExchange) return;
    ExchangeList* list = ExchangeList::Create(*m_MasterExchange);
    if (!list) return;
    // The entry can be destroyed while its list is open, so the callback keeps a Ref and tests it
    // instead of capturing this.
    const engine::Ref<ExchangeTopListItem> self = this;
    list->AddAfterDisappearAction([self](ViewBase&) {
        if (self) self->Refresh();
    });
    list->Appear();
}

std::optional<InputListenerClass> ExchangeTopListItem::InputListenerType() const {
    return InputListenerClass::Of<ExchangeTopListItem_InputListener>();
}

void ExchangeTopListItem_InputListener::SetUp() {
    const engine::Ref<ExchangeTopListItem> item = GetComponent<ExchangeTopListItem>();
    if (!item) return;
    if (engine::Button* button = GetComponent<engine::Button>())
        AddClickListener(*button, [item] {
            if (item) item->OpenList();
        });
}
