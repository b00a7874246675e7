#pragma once
// The popup of one item or material: its name, its description and its small thumbnail, whose long
// press opens nothing.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine
class MasterItem;
class MasterMaterial;
class SaveItem;
class SaveMaterial;

struct ItemDetail_NodeGroup {
    ItemDetail_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit ItemDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;          ///< "Ref_CloseButton"
    engine::Ref<engine::Object> NameText;             ///< "Ref_NameText"
    engine::Ref<engine::Object> DescriptionText;      ///< "Ref_Profile/Ref_ProfileText"
    engine::Ref<engine::Object> Thum205x115Position;  ///< "Ref_Thum205x115Position"
};

/// Main thread only.
class ItemDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ItemDetail";
    static constexpr const char* TemplatePath = "ItemDetail.prefab";

    // Each builds the popup under the popup root, not shown yet; nullptr (logged) when the template
    // cannot be loaded or the master data lacks the owned stack's row.
    /// The empty popup, its nodes resolved.
    static ItemDetail* Create();
    static ItemDetail* Create(const MasterItem& masterItem);
    static ItemDetail* Create(const SaveItem& saveItem);
    static ItemDetail* Create(const MasterMaterial& masterMaterial);
    static ItemDetail* Create(const SaveMaterial& saveMaterial);

    ItemDetail_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    /// The row's name and description, and its thumbnail without long press.
    template <typename Row>
    static ItemDetail* CreateFor(const Row& row);

    ItemDetail_NodeGroup m_NodeGroup;
};
