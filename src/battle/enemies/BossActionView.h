#pragma once
// The banner of a boss's gauge: the boss's name image, and the announcement of each boss action (an
// opening effect, the action's name for a while, a closing effect).

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

/// On the body gauge and on each part gauge; only the body gauge has an "ActionLabel".
class BossActionView final : public TvBehaviour {
public:
    static constexpr int32_t OpenEffectId = 50027;
    static constexpr int32_t CloseEffectId = 50028;
    static constexpr float NameTime = 1.5f;
    static constexpr const char* NamePlayerName = "BossNameUIAction";

    /// The gauge object's "ShakeRoot"; none until the banner is set up.
    engine::Object* Gauge() const { return m_Gauge.Get(); }
    /// Binds the banner to the boss body and shows its name image: "BossNameReal" once the quest
    /// group of the battle's first boss's name row is cleared, else "BossName".
    void BossStatus(engine::Object& boss);
    /// Announces the boss's current action; nothing for an empty name or a boss without HP.
    void StartVeiw();
    /// Fades the gauge object out and destroys it.
    void StartEndDestroyUI();

    const std::string& ActionName() const { return m_ActionName; }
    /// The announcement effect shown now; none between announcements.
    engine::Object* Effect() const { return m_Effect.Get(); }
    /// The boss has died and the banner stopped for good.
    bool IsEnd() const { return m_End; }

protected:
    void SetUp() override;
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override;

private:
    /// The boss's HP; 0 once the boss or its record is gone.
    int32_t BossHp() const;
    engine::Object* TextObject() const;
    void ShowText(float alpha) const;
    /// The announcement effect of the id as a child of the banner, placed and scaled for it.
    engine::Object* LoadEffect(int32_t id, bool endDestroy);
    engine::Routine Announce();

    engine::Ref<engine::Object> m_BossObject;
    engine::Ref<engine::Object> m_Effect;
    engine::Ref<engine::Object> m_Gauge;
    std::string m_ActionName;
    bool m_End = false;
};
