/*
 * Builds a treasure icon from a material id and fills it once, at creation. The material row is
 * read first, then the template is instantiated, its nodes are looked up, and the thumbnail,
 * rarity frame and owned count are set. Only the id is kept, so the long press looks the row up
 * again.
 */
#include "events/top/EventTreasureIcon.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMaterial.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/top/EventTopRules.h"
#include "events/top/EventTreasureIcon_InputListener.h"
#include "shell/ButtonExtra.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "ui/DetailPopups.h"

#include <string>

namespace {

// Order matters: index + 1 is the rarity that shows the frame.
constexpr std::array<const char*, 4> EventTreasureFramePaths{"Ref_Icon/Ref_Icon_R", "Ref_Icon/Ref_Icon_SR",
                                                             "Ref_Icon/Ref_Icon_UR", "Ref_Icon/Ref_Icon_LE"};

std::shared_ptr<const MasterMaterial> EventTreasureMaterial(int32_t materialId) {
    const auto& materials = MasterData::materialList();
    const auto found = materials.find(materialId);
    return found == materials.end() ? nullptr : found->second;
}

}  // namespace

EventTreasureIcon_NodeGroup::EventTreasureIcon_NodeGroup(const engine::Object& root)
    : Icon(FindNodeComponent<ButtonExtra>(root, "Ref_Icon")),
      Thum(root.Find("Ref_Thum")),
      Count(FindNodeComponent<engine::Text>(root, "Ref_Count")) {
    for (std::size_t i = 0; i < EventTreasureFramePaths.size(); ++i) RarityFrames[i] = root.Find(EventTreasureFramePaths[i]);
}

// The row is checked before the view is created, so an unknown id leaves no half-filled icon in
// the scene.
EventTreasureIcon* EventTreasureIcon::Create(int32_t materialId) {
    const auto material = EventTreasureMaterial(materialId);
    if (!material) {
        engine::Log(engine::LogLevel::Warning, "EventTreasureIcon: no material " + std::to_string(materialId));
        return nullptr;
    }
    EventTreasureIcon* icon = CreateView<EventTreasureIcon>(BundlePath, TemplatePath);
    if (!icon) return nullptr;
    icon->m_MaterialId = materialId;
    icon->m_NodeGroup = EventTreasureIcon_NodeGroup(icon->GetObject());
    const EventTreasureIcon_NodeGroup& nodes = icon->m_NodeGroup;
    if (engine::Image* image = nodes.Thum ? nodes.Thum->GetComponent<engine::Image>() : nullptr) {
        // The picture takes its native size; the icon keeps the template's.
        auto* rect = nodes.Thum->GetComponent<engine::RectTransform>();
        // Read before the sprite is set, because setting it changes the size; written back
        // afterwards.
        const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
        AssetBundleCache::SetThumSprite256x256(*image, ThumSource::Material, material->GetResourceId());
        if (rect) rect->SetSizeDelta(size);
    }
    // Exactly one frame stays on for rarity 1 to 4: rarity 3 turns on index 2,
    // "Ref_Icon/Ref_Icon_UR", and turns the others off. A rarity outside that range hides all
    // four.
    const auto rarity = static_cast<int32_t>(material->rarity());
    for (std::size_t i = 0; i < nodes.RarityFrames.size(); ++i)
        if (engine::Object* frame = nodes.RarityFrames[i].Get()) frame->SetActive(static_cast<int32_t>(i) + 1 == rarity);
    // The owned count goes through the event top's rule before display, so the text can differ
    // from the stored number.
    if (engine::Text* count = nodes.Count.Get())
        count->SetText(std::to_string(EventTopRules::TreasureCount(SaveData::GetMaterialCount(materialId))));
    return icon;
}

// Does nothing when the id has no row, as on an icon that did not come from Create.
void EventTreasureIcon::OnLongPress() {
    if (const auto material = EventTreasureMaterial(m_MaterialId)) GetDetailPopups().ItemDetail(material);
}

std::optional<InputListenerClass> EventTreasureIcon::InputListenerType() const {
    return InputListenerClass::Of<EventTreasureIcon_InputListener>();
}
