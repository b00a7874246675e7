#pragma once
// A picture row for one main-story section in the episode catalog: the template holds one picture
// per section number, and the item shows only its own.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <map>

struct SectionListItem_NodeGroup {
    SectionListItem_NodeGroup() = default;
    /// "Ref_section_1", "Ref_section_2" and so on, up to the first missing number.
    explicit SectionListItem_NodeGroup(const engine::Object& root);

    std::map<int32_t, engine::Ref<engine::Object>> Images;
};

/// Main thread only. No input of its own: the section page takes its taps.
class SectionListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_SectionListItem";
    static constexpr const char* TemplatePath = "SectionListItem.prefab";

    /// The item of the section at the scene root, not shown yet; a section without a picture shows
    /// none. nullptr (logged) when the template cannot be loaded.
    static SectionListItem* Create(int32_t sectionNum);

    int32_t SectionNum() const { return m_SectionNum; }
    const SectionListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    SectionListItem_NodeGroup m_NodeGroup;
    int32_t m_SectionNum = 0;
};
