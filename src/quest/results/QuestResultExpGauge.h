#pragma once
// One own member's level gauge on the results popup: it fills through every level the quest brought,
// pops a label per level and queues the member's level-up voice once.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class SaveCharacter;

struct QuestResultExpGauge_NodeGroup {
    QuestResultExpGauge_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestResultExpGauge_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Arrow;
    engine::Ref<engine::Text> OldLvText;
    engine::Ref<engine::Text> NewLvText;
    engine::Ref<engine::Image> Gauge;
    engine::Ref<engine::Object> MaxLabel;
    /// Owner of the level-up label scripts.
    engine::Ref<engine::Object> LevelUpLabelPosition;
};

/// Main thread only.
class QuestResultExpGauge final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResult";
    static constexpr const char* TemplatePath = "QuestResultExpGauge.prefab";
    static constexpr const char* LabelScript = "questresult_levelup";

    /// Without parent, not shown; nullptr (logged) when either record is missing or has no master row,
    /// or when the template cannot be loaded.
    static QuestResultExpGauge* Create(std::shared_ptr<const SaveCharacter> before,
                                       std::shared_ptr<const SaveCharacter> after, engine::Object& member);

    /// The fill from the record before through every level gained to the record after.
    engine::Routine GaugeAnimationEnumerator();
    /// Starts the fill in the gauge's routine list.
    void StartGaugeAnimation();
    /// Ends a running fill at the record after, with at most one more level label; nothing otherwise.
    void SkipGaugeAnimation();
    void SetNewLevel(int32_t level);
    /// The label, the sound and, at the first level gained, the member's voice in the popup's queue.
    void StartLevelupEffect();
    void PopupLevelUpLabel();

    const QuestResultExpGauge_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    int32_t NewLevel() const { return m_NewLevel; }

private:
    int32_t MaxLevel() const;
    float FinalRate() const;

    QuestResultExpGauge_NodeGroup m_NodeGroup;
    std::shared_ptr<const SaveCharacter> m_CharacterAfterBattle;
    int32_t m_NewLevel = 0;
    engine::Ref<engine::Object> m_LevelUpIn;
    engine::Ref<engine::Object> m_LevelUpLoop;
    bool m_levelupVoiceHasPlayed = false;
    engine::Ref<engine::Object> m_CharacterObject;
};
