#include "roster/detail/ItemDetail.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "roster/detail/DetailInputListeners.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"

#include <string>

namespace {

/// The row of the id, or nullptr (logged) when the table lacks it.
template <typename Table>
auto RowOf(const Table& table, int32_t id, const char* kind) -> typename Table::mapped_type {
    const auto found = table.find(id);
    if (found != table.end() && found->second) return found->second;
    engine::Log(engine::LogLevel::Warning, std::string("item detail: no ") + kind + " row " + std::to_string(id) + "; no popup");
    return nullptr;
}

}  // namespace

ItemDetail_NodeGroup::ItemDetail_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_CloseButton")),
      NameText(root.Find("Ref_NameText")),
      DescriptionText(root.Find("Ref_Profile/Ref_ProfileText")),
      Thum205x115Position(root.Find("Ref_Thum205x115Position")) {}

ItemDetail* ItemDetail::Create() {
    ItemDetail* popup = CreateView<ItemDetail>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = ItemDetail_NodeGroup(popup->GetObject());
    return popup;
}

template <typename Row>
ItemDetail* ItemDetail::CreateFor(const Row& row) {
    ItemDetail* popup = Create();
    if (!popup) return nullptr;
    thumbnail::SetText(popup->m_NodeGroup.NameText, row.name());
    thumbnail::SetText(popup->m_NodeGroup.DescriptionText, row.description());
    if (Thum205x115* thum = Thum205x115::Create(row, popup->m_NodeGroup.Thum205x115Position.Get())) {
        thum->OverwriteLongPressAction(nullptr);
        thum->Appear();
    }
    return popup;
}

ItemDetail* ItemDetail::Create(const MasterItem& masterItem) { return CreateFor(masterItem); }

ItemDetail* ItemDetail::Create(const SaveItem& saveItem) {
    const auto row = RowOf(MasterData::itemList(), saveItem.ItemId, "item");
    return row ? CreateFor(*row) : nullptr;
}

ItemDetail* ItemDetail::Create(const MasterMaterial& masterMaterial) { return CreateFor(masterMaterial); }

ItemDetail* ItemDetail::Create(const SaveMaterial& saveMaterial) {
    const auto row = RowOf(MasterData::materialList(), saveMaterial.MaterialId, "material");
    return row ? CreateFor(*row) : nullptr;
}

std::optional<InputListenerClass> ItemDetail::InputListenerType() const {
    return InputListenerClass::Of<ItemDetail_InputListener>();
}
