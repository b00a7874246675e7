#pragma once
// One chapter entry of a chapter select: the base of its quest type and the label of its number.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <map>

enum class QuestType : int32_t;

struct ChapterListItem_NodeGroup {
    ChapterListItem_NodeGroup() = default;
    explicit ChapterListItem_NodeGroup(const engine::Object& root);

    /// Main "Ref_Base/Ref_Main", Chara "Ref_Base/Ref_Chara", Event "Ref_Base/Ref_Event".
    std::map<QuestType, engine::Ref<engine::Object>> Bases;
    /// "Ref_ChapterCount/Ref_ChapterList_Text_" + n for n = 1, 2, ... up to the first missing one.
    std::map<int32_t, engine::Ref<engine::Object>> Labels;
};

/// Main thread only. The root carries the entry's button; the chapter select takes its taps.
class ChapterListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ChapterListItem";
    static constexpr const char* TemplatePath = "ChapterListItem.prefab";

    /// The entry with exactly the base of the type and the label of the number shown (none when the
    /// template has no label for it); no parent, not shown yet. nullptr (logged) when the template
    /// cannot be loaded.
    static ChapterListItem* Create(QuestType questType, int32_t chapterNum);

    int32_t ChapterNum() const { return m_ChapterNum; }
    const ChapterListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    ChapterListItem_NodeGroup m_NodeGroup;
    int32_t m_ChapterNum = 0;
};
