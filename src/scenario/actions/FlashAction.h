#pragma once
// The flash of a story scene: "<flash=" shows a full-screen coloured panel for one frame at a time,
// at a regular interval or at random ones, a number of times or until stopped.

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Result.h"
#include "engine/Routine.h"
#include "scenario/ScenarioUtility.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

/// On the scenario view's root; the panel is made under the flash parent of the view template and
/// takes the size of "MainCanvas". Main thread only.
class FlashAction : public engine::Component {
public:
    enum class FlashMode : std::int32_t { PlayMode = 0, RandomMode = 1, StopMode = 2 };

    static constexpr const char* PanelName = "FlashPanel";
    /// The shortest interval between two flashes, in seconds.
    static constexpr float MinInterval = 0.15f;

    /// The "<flash=" piece. A malformed colour or number abandons the command (logged).
    void DoAction(const std::string& cmdMessage);

    FlashMode Mode() const { return m_FlashMode_; }
    bool IsFlashing() const { return m_IsFlashAction_; }
    /// The flash panel; nullptr when none is built.
    engine::Object* FlashPanel() const { return m_FlashPanel_.Get(); }
    std::int32_t Counter() const { return m_Counter_; }
    float Interval() const { return m_FlashTimer_; }
    float MinTimer() const { return m_FlashMinTimer_; }
    float MaxTimer() const { return m_FlashMaxTimer_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    using engine::Component::Start;
    void Update() override;

private:
    engine::Result<void> Run(const std::string& cmdMessage);
    /// Reads the count and the colour, builds the panel and flashes once; interval comes from the mode.
    engine::Result<void> Start(FlashMode mode);
    void Stop();
    void BuildPanel();
    void Flash();
    engine::Routine FlashRoutine(engine::Ref<engine::Object> panel);

    engine::Ref<engine::Object> m_MiddleParents_;
    ScenarioUtility::Params m_commands_;
    engine::Ref<engine::Object> m_FlashPanel_;
    float m_Timer_ = 0;
    std::int32_t m_Counter_ = 0;
    float m_FlashTimer_ = 0.5f;
    float m_FlashMinTimer_ = 0.5f;
    float m_FlashMaxTimer_ = 1;
    std::int32_t m_FlashCount_ = -1;
    bool m_IsFlashAction_ = false;
    FlashMode m_FlashMode_ = FlashMode::StopMode;
    engine::Random random_;
};
