#pragma once
// The small figure on the quest map: the party leader, an episode's display character or, once a
// configured quest is cleared, the carriage; with its fades and the carriage's walking motions.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Object;
}

class SaveQuestEpisode;

/// Lives on the scene object "MiniChara"; its figures are its children "c" + five digits, each with
/// "Body/Image", and its child "CanvasCharaShadow" holds the figures' shadows.
class MiniChara final : public engine::Component {
public:
    static constexpr const char* ObjectName = "MiniChara";
    static constexpr const char* ShadowName = "CanvasCharaShadow";
    static constexpr const char* CarriageConstant = "QUESTMAP_MINICHARA_CHANGE";
    static constexpr int32_t CarriageId = 99999;
    static constexpr const char* CarriageName = "c99999";
    /// Seconds of a figure's fade in or out.
    static constexpr float FadeTime = 0.2f;
    /// Moves of this length or less in a frame count as standing still.
    static constexpr float StillDistance = 0.01f;

    /// The MiniChara of the object named "MiniChara"; nullptr when that object is absent.
    static MiniChara* Instance();
    /// Fades the object's canvas group (else body or image) from its alpha now, replacing a running fade.
    static void Fade(engine::Object& object, float alpha, float time);

    engine::Ref<engine::Object> InSymbol;
    engine::Ref<engine::Object> Shadow;
    bool CheckBGMInSymbol = false;
    engine::Vector3 prevPosition;
    std::string MotionName;
    float CarrageScale = 1;
    bool ScaleRev = false;

    /// The carriage when _IsCarriage and the constant's quest is cleared, else the party leader. When
    /// the party has no members, the constant or its quest is missing, this is logged and the shown
    /// figure stays. Returns the shown figure; nullptr when there is none.
    engine::Object* SetLeader(bool _IsCarriage);
    /// Shows character id, fading the other figures out; the figure already shown stays untouched.
    /// nullptr (logged) when the figure cannot be built.
    engine::Object* SetCharacter(int32_t id);
    /// Whether a shown figure is the current party's leader; a figure whose name is no number is not.
    bool IsLeader() const;
    /// "Body" of the first shown figure that is not the carriage; nullptr when there is none.
    engine::Object* GetCharacterBody() const;
    /// Plays the motion from its start on every shown figure but the carriage.
    void setMotion(const std::string& name);
    /// The current local position becomes the reference for movement; the figure faces the default way.
    void UpdatePrevPos();
    /// Stands on the point from which the walk to the session's selected group starts, on the open
    /// route map, and records that group as the session's quest_group_id. Without a route map or with
    /// a selected group the progress does not know, this is logged and nothing changes.
    void SetQuestGroupPos();
    /// The group of the episode whose point the walk to the selected group starts from (0: the start),
    /// given the group the session recorded last; routes of groups are the progress tree's.
    static int32_t QuestGroupPosOf(const ::SaveQuestEpisode& episode, int32_t selectedGroupId, int32_t recordedGroupId);

    /// The master id of the current party's leader; none when the party has no members.
    static std::optional<int32_t> LeaderCharacterId();

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine deleteChara(engine::Ref<engine::Object> figure);
    engine::Routine startChara(engine::Ref<engine::Object> figure);
    /// The carriage's walking and resting motions and facing follow its movement.
    void MoveCarriage(engine::Object& carriage);
    /// While a route map is open the party figure faces the way it moves; moves of StillDistance or
    /// less keep the reference position, so that slow drifts add up.
    void TurnFigure();
    /// Whether the constant's quest is cleared; none (logged) when the constant or quest is missing.
    static std::optional<bool> CarriageQuestCleared();
    void SetShadows(engine::Vector3 scale, engine::Vector3 offset) const;

    /// The figure shown last; nullptr before the first.
    engine::Ref<engine::Object> figure_;
};
