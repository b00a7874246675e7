#pragma once
// One route of an episode's route map: its start, points and end, the point sprites by group state,
// the arcs between them (at once or one by one with a travelling spark), the battle and talk icons and
// the next marker on the frontier.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Material;
class Object;
}
class Badge;
class DrawSymbolToSymbol;
class MasterQuestGroup;
class SaveQuestGroup;

/// A component on a route object ("route" + number). The route map sets QuestGroupList, FullOpen and
/// EndDraw before its first frame. Main thread only.
class EpisodeRoute final : public engine::Component {
public:
    static constexpr const char* PackPath = "Download/UiScene/Pack_QuestMap/";
    static constexpr const char* ArchTemplate = "Download/UiScene/Pack_QuestMap/DrawArch.prefab";
    static constexpr const char* BattleIconTemplate = "Download/UiScene/Pack_QuestMap/icon_battle/icon_battle.prefab";
    static constexpr const char* TalkIconTemplate = "Download/UiScene/Pack_QuestMap/icon_scenario/icon_scenario.prefab";
    static constexpr const char* NextIconTemplate = "Download/UiScene/Pack_QuestMap/NextIcon/NextIcon.prefab";
    static constexpr const char* DefaultMaterialPath = "Download/Other/Pack_Material/DefaultUIMaterial.mat";
    static constexpr const char* ArchSound = "se_mnu_questmap_archeffect_01";
    static constexpr const char* NextIconPrefix = "NextIcon_";

    engine::Ref<engine::Object> StartSymbol;
    engine::Ref<engine::Object> EndSymbol;
    /// The route's groups in order, the route-0 group last.
    std::vector<std::shared_ptr<SaveQuestGroup>> QuestGroupList;
    /// Start, the points that carry a group (in group order), end.
    std::vector<engine::Ref<engine::Object>> SymbolList;
    engine::Ref<DrawSymbolToSymbol> CurrentArtch;
    engine::Ref<engine::Object> effect;
    std::vector<engine::Ref<engine::Object>> NextIcons;
    /// Only the first route decorates the shared end (its resting marker and its pulse).
    bool EndDraw = true;
    /// Draw the whole route at once.
    bool FullOpen = false;
    bool EndSymbolActive = true;
    std::string DefaultEndName;
    std::vector<engine::Ref<Badge>> BadgeList;

    /// The route is completely drawn, or its set-up stopped on a content error.
    bool OpenEnd() const { return openEnd_; }

    /// The route's effect set, from the route number of its first group.
    int32_t E80004() const;
    int32_t E80005() const { return E80004() + 1; }
    int32_t E80006() const { return E80004() + 2; }
    int32_t E80007() const { return E80004() + 3; }
    int32_t E80008() const { return E80004() + 4; }
    /// The route number of the first group; 0 without groups.
    int32_t RouteNumber() const;

    /// The route's children between two symbols, for the walk; none when either end is unknown or the
    /// start lies after the end.
    std::optional<std::vector<engine::Object*>> NodeListInSymbolToSymbol(const engine::Object* start,
                                                                         const engine::Object* end, bool all) const;
    /// One arc between two symbols under "Route"; nullptr when the template cannot be had.
    static engine::Object* CreateArtch(engine::Object& a, engine::Object& b, const std::string& textureName, float speed);

    void CreateFullArtch();
    void SetPopUpBattleIcon(engine::Object& obj, int32_t id);
    void SetupTalkIcon(engine::Object& obj, int32_t id);
    void OpenNextIcon(engine::Object& symbol);
    void CloseNextIcon(bool fast);
    void SetEndSymbolActive();
    void FadeEndSymbol();
    void Close();
    /// The centre of the bounding box of the symbols' world positions (z 0).
    engine::Vector3 GetRootMidPos() const;

    /// "Download/UiScene/Pack_QuestMap/" + the point sprite of the group's state.
    static std::string PointSpriteName(const SaveQuestGroup& group);
    /// The arcs' textures; route 0 uses route 1's when substituted.
    std::string BaseTextureName(bool substituteZero) const;
    std::string ArrowTextureName(bool substituteZero) const;

protected:
    void Start() override;
    void Update() override;

private:
    /// Steps 1-7 of the set-up; false on a content error.
    bool SetUpSymbols();
    void PaintPoint(engine::Object& symbol, const SaveQuestGroup& group) const;
    /// Both arcs of segment k; the base arc, or nullptr when it could not be built.
    DrawSymbolToSymbol* CreateSegmentArcs(std::size_t k, const std::vector<engine::Ref<engine::Object>>& list,
                                          bool substituteZero, bool fullyShown, DrawSymbolToSymbol** arrow);
    /// The resting marker, the icon and the next marker of the reached symbol.
    void DecorateSegment(std::size_t k, engine::Object& reached, const SaveQuestGroup& group, DrawSymbolToSymbol* arrow);
    engine::Object* BuildEffect(int32_t id, const char* material, const char* parentName, float scale,
                                engine::Object& at, bool repeat, bool follow);
    engine::Object* BuildSpark(engine::Object& at);
    void ArrivalEffects(engine::Object& reached);
    /// The icon's common part; nullptr when the group or the template is missing.
    engine::Object* PlaceIcon(engine::Object& obj, int32_t id, const char* templatePath, bool talk,
                              std::shared_ptr<const MasterQuestGroup>& master);
    bool ReleasePending() const;
    engine::Routine e();
    engine::Routine restart(std::size_t i, std::size_t count, std::vector<engine::Ref<engine::Object>> list);
    engine::Routine r1(engine::Ref<engine::Object> g);
    engine::Routine CloseNextIconEnumerator(engine::Ref<engine::Object> NextIcon, bool fast);

    bool openEnd_ = false;
    engine::Ref<engine::Object> contentsRoot_;
    std::shared_ptr<engine::Material> material_;
};
