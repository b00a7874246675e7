#pragma once
// The possession scene's item page: the held items (gems and glint left out) or materials by the
// scene's item tab, in master id order, as a lazily filled grid of counts.

#include "roster/possession/PossessionItemTabType.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}
class SaveItem;
class SaveMaterial;
class Thum205x115Extend;

struct PossessionItemPage_NodeGroup {
    PossessionItemPage_NodeGroup() = default;
    explicit PossessionItemPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;      ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;       ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> ItemNoDataText;      ///< "Ref_ItemNoDataText"
    engine::Ref<engine::Object> MaterialNoDataText;  ///< "Ref_MaterialNoDataText"
};

/// Main thread only.
class PossessionItemPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Possession";
    static constexpr const char* TemplatePath = "PossessionItemPage.prefab";
    static constexpr int32_t FillCap = 5;

    /// The page of the tab under parent; the caller makes it appear. nullptr (logged) when the
    /// template cannot be loaded. The empty texts follow the mirror's lists before the page's filter:
    /// rows none of which is listed leave an empty grid and no text.
    static PossessionItemPage* Create(PossessionItemTabType tab, engine::Object* parent);

    PossessionItemTabType ItemTabType() const { return m_ItemTabType; }
    const PossessionItemPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const SaveData::List<SaveItem>& Items() const { return m_Items; }
    const SaveData::List<SaveMaterial>& Materials() const { return m_Materials; }
    std::vector<Thum205x115Extend*> ThumInstances() const;

protected:
    void Update() override;

private:
    void Build();
    engine::Object* MakeThum(engine::Object& slot, int32_t index);
    void PointThum(Thum205x115Extend& thum, int32_t index) const;
    int32_t Count() const;

    PossessionItemTabType m_ItemTabType = PossessionItemTabType::Item;
    PossessionItemPage_NodeGroup m_NodeGroup;
    SaveData::List<SaveItem> m_Items;
    SaveData::List<SaveMaterial> m_Materials;
    LazyThumbnailFill m_Fill;
};
