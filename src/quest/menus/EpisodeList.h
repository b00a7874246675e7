#pragma once
// The panel a tapped world-map symbol opens: it grows out of the symbol, keeps a line drawn back to
// it, and shows the symbol's visible episodes on three tabs with counts of the quests left to play.

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "quest/map/Map.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <map>

namespace engine {
class RectTransform;
}
class SaveMapSymbol;

using EpisodeListTab = Map::EpisodeListTab;

struct EpisodeList_NodeGroup {
    EpisodeList_NodeGroup() = default;
    explicit EpisodeList_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PagePosition;                        ///< "Ref_PagePosition"
    std::map<EpisodeListTab, engine::Ref<engine::Object>> ActiveTabs;  ///< "Ref_common_front/Ref_tab_pos/Ref_tab_*"
    /// The tab buttons: "Ref_common_front/Ref_tab_pos/Ref_tab_*_InActive".
    std::map<EpisodeListTab, engine::Ref<engine::Object>> InactiveTabs;
    engine::Ref<engine::Object> MainTabBadge;                 ///< "Ref_common_front/Ref_tab_pos/Ref_tab_main_badge"
    engine::Ref<engine::Object> CharaTabBadge;                ///< "Ref_common_front/Ref_tab_pos/Ref_tab_chara_badge"
    engine::Ref<engine::Object> EventTabBadge;                ///< "Ref_common_front/Ref_tab_pos/Ref_tab_event_badge"
    engine::Ref<engine::Object> CloseButton;                  ///< "Ref_common_front/Ref_button_close"
    engine::Ref<engine::Object> SymbolIndicatingLine;         ///< "Ref_common_back/Ref_line"
    engine::Ref<engine::Object> IndicatingLineStartPosition;  ///< "Ref_common_back/Ref_line_start_pos"
};

/// Main thread only. The map parents it under its "EpisodeListNode" and starts Appear; the
/// disappear sequence ends with the view destroyed.
class EpisodeList final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "EpisodeList/EpisodeList.prefab";
    /// Where the open list stands in its parent.
    static constexpr engine::Vector2 OpenPosition{250, -30};
    /// Seconds of the grow and shrink.
    static constexpr float ScaleTime = 0.15f;

    /// The list of the symbol ("sym" + id, with a child "Icon") on the tab, or on the tab of
    /// DefaultTab for NotSelected; at the scene root, not shown yet. nullptr (logged) when the
    /// template cannot be loaded or the progress tree lacks the symbol.
    static EpisodeList* Create(engine::Object& symbol, EpisodeListTab defaultTab);
    /// The tab a list of the symbol opens on when none is asked for.
    static EpisodeListTab DefaultTab(const SaveMapSymbol& symbol);

    /// The attached symbol's id; 0 when its name does not carry one.
    int32_t GetSymbolId() const;
    engine::Object* AttachedSymbol() const { return m_AttachedSymbol.Get(); }
    /// The first switch shows the page at once; later ones slide pages with a sound; the shown tab
    /// does nothing.
    void SwitchTab(EpisodeListTab tab);
    engine::Routine SwitchTabEnumerator(EpisodeListTab tab);
    /// The grow and shrink step: scale v, from the symbol's icon (v = 0) to OpenPosition (v = 1).
    void OnValueTo(float v);
    /// Draws the line from its start point to the symbol's icon.
    void CorrectIndicatingLine();
    /// The symbol's child "Icon"; nullptr when it is gone.
    engine::RectTransform* GetSymbolRectTransform() const;
    void SetCloseSoundOff(bool off) { m_CloseSoundOff = off; }
    EpisodeListTab Tab() const { return m_Tab; }
    EpisodeList_NodeGroup NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    engine::Routine AppearEnumerator() override;
    engine::Routine DisappearEnumerator() override;
    void Update() override;

private:
    /// Counts once the quests left to play per quest type and badges the tabs.
    void CreateTabBadges(const SaveMapSymbol& symbol);
    /// The symbol's icon in the local units of the object's parent, through the main camera.
    engine::Vector2 IconPointIn(const engine::Object& object) const;
    engine::Routine Scale(float from, float to, engine::Ease ease);

    EpisodeList_NodeGroup m_NodeGroup;
    EpisodeListTab m_Tab = EpisodeListTab::NotSelected;
    engine::Ref<engine::Object> m_AttachedSymbol;
    bool m_CloseSoundOff = false;
};
