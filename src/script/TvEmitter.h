#pragma once
// A particle emitter: on its own frame step it spawns bursts of effect characters around its position,
// as its emitter file says, each flown, tinted and ended by its particle behaviour.

#include "engine/Result.h"
#include "script/ParticleEmitterData.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CharacterManager;

/// Times are animation seconds. Particles belong to the root, not to the emitter: destroying the
/// emitter leaves them flying.
class TvEmitter final : public TvBehaviour {
public:
    /// Particles one burst spawns at most: the count comes from a downloaded file.
    static constexpr int32_t MaxBurstCount = 1000;

    /// Reads "Download/Other/Pack_TvParticle/" + path + ".bytes" (its bundle loaded) into the kept
    /// record, draws the first interval and picks the particles' parent: the layer of
    /// "ParticlePriority" when it names one, else root. The record lives until the next set-up or the
    /// emitter's end. A failure is logged; the emitter then keeps no record and never bursts.
    engine::Result<ParticleEmitterData*> Setup(const std::string& path, engine::Object* root);

    /// rate 0 or less: the start colour of later particles; otherwise the colour they go to over rate
    /// times their lifetime. Particles already flying keep theirs.
    void setColorTo(engine::Color color, float rate);
    /// The same for the additive colour.
    void setColorAddTo(engine::Color color, float rate);
    /// The next step bursts, and the duration counts again from 0.
    void ResetTime();

    /// While set, the emitter does nothing and its time stands still.
    bool EmitterPause() const { return m_Pause_; }
    void SetEmitterPause(bool pause) { m_Pause_ = pause; }

    /// None until a set-up has succeeded.
    const ParticleEmitterData* Data() const { return m_Data_ ? &*m_Data_ : nullptr; }
    float Time() const { return m_Time_; }
    float ProductSpan() const { return m_ProductSpan_; }
    float PrevProductTime() const { return m_PrevProductTime_; }

    /// The parent of the particles of a "ParticlePriority" layer; nullptr for an unknown layer or a
    /// layer object that is not in the scene.
    static engine::Object* LayerObject(engine::Runtime& runtime, std::string_view priority);

protected:
    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    bool BurstDue() const;
    void Burst();
    void Spawn(ParticleEmitterData& data, int32_t effectId, CharacterManager& manager);

    std::optional<ParticleEmitterData> m_Data_;
    /// The number after the "e" of the main effect; none makes every burst fail.
    std::optional<int32_t> effectId_;
    float m_Time_ = 0;
    float m_ProductSpan_ = 0;
    float m_PrevProductTime_ = 0;
    bool m_Pause_ = false;
    bool countCutLogged_ = false;
};
