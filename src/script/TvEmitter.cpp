/*
 * Loads an emitter record and spawns bursts of particles from it. Setup fills m_Data_ and
 * effectId_, without which no particle appears. Each TvUpdate asks BurstDue, lets Burst draw a
 * count and the next interval, and only then advances m_Time_. Spawn places one particle, gives it
 * a direction and hands it to a TvParticle, which gets its values from the record at that moment.
 * Random numbers come from the runtime's shared generator, so the order of the draws affects the
 * results.
 */
#include "script/TvEmitter.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvParticle.h"
#include "shell/TimeUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float FirstStepTime = 1.401298e-45f;

/// The number after the first "e", up to the next "e".
std::optional<int32_t> EffectIdOf(std::string_view effect) {
    // "e12e3" gives 12, and "fire7" gives 7. "effect5" gives none, because the piece between its
    // first two e's is "ff". The whole piece must be a number that fits 32 bits, so "e12x" gives
    // none as well.
    const auto e = effect.find('e');
    if (e == std::string_view::npos) return std::nullopt;
    std::string_view piece = effect.substr(e + 1);
    piece = piece.substr(0, piece.find('e'));
    int32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    if (error != std::errc() || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    return id;
}

/// A rate of 0 or less sets the start colour; any other the end colour and its rate.
void SetColour(engine::Color& start, engine::Color& end, float& endRate, engine::Color color, float rate) {
    if (rate <= 0) {
        start = color;
    } else {
        end = color;
        endRate = rate;
    }
}

}  // namespace

engine::Object* TvEmitter::LayerObject(engine::Runtime& runtime, std::string_view priority) {
    if (priority == "back" || priority == "front") return runtime.Find("Effects");
    if (priority == "all_back") return runtime.Find("CanvasBackEffect");
    if (priority == "all_front") return runtime.Find("EffectRoot");
    if (priority == "full_burst") return runtime.Find("CanvasUI/FullBurstEffect");
    if (priority == "ui_after") return runtime.Find("CanvasAfterUI");
    return nullptr;
}

// The old record goes first, so a failed set-up leaves the emitter without one. m_Time_ is not
// touched; starting the time again is up to ResetTime.
engine::Result<ParticleEmitterData*> TvEmitter::Setup(const std::string& path, engine::Object* root) {
    m_Pause_ = false;
    m_Data_.reset();
    const std::string file = std::string(ParticleEmitterData::Folder) + path + std::string(ParticleEmitterData::Extension);
    const auto text = AssetBundleCache::GetTextAsset(file);
    auto data = text ? ParticleEmitterData::Parse(text->bytes, path)
                     : engine::Result<ParticleEmitterData>(engine::Fail(fmt::format("emitter file \"{}\": no text {}", path, file)));
    if (!data) {
        engine::Log(engine::LogLevel::Error, data.Error());
        return engine::Fail(data.Error());
    }
    // A fresh emitter bursts at its first step whatever the span is, and draws a new one there.
    // This draw therefore decides a burst only when the emitter's time is already past 0.
    m_ProductSpan_ = GetRuntime().GetRandom().Range(data->EmitterProductSpanTimeMin, data->EmitterProductSpanTimeMax);
    // A named layer that cannot be found gives a null parent; root is used only when the record
    // names no layer.
    data->Root = data->ParticlePriority.empty() ? root : LayerObject(GetRuntime(), data->ParticlePriority);
    data->Emitter = &GetObject();
    // Must come before the record is moved into m_Data_ below.
    effectId_ = EffectIdOf(data->ParticleMainEffect);
    m_Data_ = std::move(data).Value();
    return &*m_Data_;
}

void TvEmitter::setColorTo(engine::Color color, float rate) {
    if (m_Data_) SetColour(m_Data_->StartColor, m_Data_->EndColor, m_Data_->ColorToEndRate, color, rate);
}

void TvEmitter::setColorAddTo(engine::Color color, float rate) {
    if (m_Data_) SetColour(m_Data_->StartAddive, m_Data_->EndAddive, m_Data_->ColorAddToEndRate, color, rate);
}

void TvEmitter::ResetTime() {
    m_Time_ = 0;
    m_PrevProductTime_ = 0;
}

void TvEmitter::TvUpdate() {
    if (m_Pause_) return;
    if (m_Data_ && BurstDue()) Burst();
    // Added after the burst check, so the first step still sees a time of 0.
    m_Time_ += TimeUtil::AnimationTimestep();
}

// A duration of -1 runs without end, and the limit of -0.999 leaves room for rounding. Otherwise
// bursts stop once the time is past the duration: with 2, a step at 2.0 may still burst. A time of
// 0 is due at once; later, with a span of 0.5 and the last burst at 1.0, a step at 1.4 waits and
// one at 1.5 bursts. A step makes one burst at most, however short the span.
bool TvEmitter::BurstDue() const {
    const float duration = m_Data_->EmitterProductDuration;
    const bool running = duration < -0.999f || m_Time_ <= duration;
    return running && (m_Time_ <= FirstStepTime || m_Time_ - m_PrevProductTime_ >= m_ProductSpan_);
}

void TvEmitter::Burst() {
    ParticleEmitterData& data = *m_Data_;
    engine::Random& random = GetRuntime().GetRandom();
    // Time and span are settled before the early returns, so a burst that spawns nothing still
    // uses up its interval and is not tried again on the next step.
    m_PrevProductTime_ = m_Time_;
    m_ProductSpan_ = random.Range(data.EmitterProductSpanTimeMin, data.EmitterProductSpanTimeMax);
    int32_t count = random.Range(data.EmitterProductCountMin, data.EmitterProductCountMax);
    if (count < 1) return;
    if (count > MaxBurstCount) {
        // Logged once per emitter, whereas the errors below come with every burst that fails.
        if (!std::exchange(countCutLogged_, true))
            engine::Log(engine::LogLevel::Warning, fmt::format("{}: a burst of {} particles of \"{}\" cut to {}", GetObject().Path(),
                                                               count, data.Name, MaxBurstCount));
        count = MaxBurstCount;
    }
    if (!effectId_) {
        engine::Log(engine::LogLevel::Error,
                    fmt::format("{}: the main effect \"{}\" of \"{}\" has no number after its e", GetObject().Path(),
                                data.ParticleMainEffect, data.Name));
        return;
    }
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) {
        engine::Log(engine::LogLevel::Error, GetObject().Path() + ": no character manager for the particles of \"" + data.Name + "\"");
        return;
    }
    for (int32_t i = 0; i < count; ++i) Spawn(data, *effectId_, *manager);
}

void TvEmitter::Spawn(ParticleEmitterData& data, int32_t effectId, CharacterManager& manager) {
    engine::Random& random = GetRuntime().GetRandom();
    const float degrees = random.Range(data.EmitterProductMinDegree, data.EmitterProductMaxDegree);
    // The offset is drawn from a rectangle around the emitter, not from an ellipse.
    float x = random.Range(-data.EmitterProductRadiusX, data.EmitterProductRadiusX);
    float y = random.Range(-data.EmitterProductRadiusY, data.EmitterProductRadiusY);
    const float cavity = data.EmitterProductCavityRadius;
    // An offset inside the cavity is pushed out along its own direction onto the circle. With a
    // cavity of 10, (3, 4) has length 5 and is doubled to (6, 8). The push may carry it outside
    // the rectangle.
    if (const float square = x * x + y * y; square < cavity * cavity) {
        if (square > 0) {
            const float scale = cavity / std::sqrt(square);
            x *= scale;
            y *= scale;
        } else {
            // The exact centre has no direction to push along and would divide by zero, so a fixed
            // vector of length 1 stands in for it.
            x = 0.29552022f * cavity;
            y = 0.9553365f * cavity;
        }
    }
    const engine::Vector3 emitter = GetObject().LocalPosition();
    const engine::Vector3 position{emitter.x + x, emitter.y + y, 0};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    engine::Vector3 direction{std::cos(radians), std::sin(radians), 0};
    // Flies straight away from the emitter instead of at the drawn angle: an offset of (6, 8)
    // gives (0.6, 0.8). With no offset the direction is zero, which avoids a division by 0.
    if (data.ParticleDirectionOrigin) {
        const float length = std::sqrt(x * x + y * y);
        direction = length > 0 ? engine::Vector3{x / length, y / length, 0} : engine::Vector3{};
    }

    engine::Object* particle = manager.LoadCharacterEx("e", effectId, data.ParticleMaterial, data.ParticleMainEffect, data.Root.Get());
    if (!particle) return;
    particle->SetLocalEulerZ(random.Range(data.ParticleRotateMin, data.ParticleRotateMax));
    auto* body = particle->GetComponent<CharacterBodyImage>();
    if (body) body->SetMotionSpanFrame(data.ParticleEffectAnimSpan);
    // One factor serves both axes, so the proportions stay: 1.5 turns a scale of 2 by 1 into 3 by
    // 1.5.
    const float factor = random.Range(data.ParticleScaleMulRandMin, data.ParticleScaleMulRandMax);
    auto& behaviour = particle->AddComponent<TvParticle>();
    behaviour.Setup(data, position, direction, factor * data.ParticleScaleX, factor * data.ParticleScaleY);
    behaviour.ParticleGravity = data.Gravity;
    // A rate of 0 or less means no end colour, the same rule by which SetColour chooses its
    // target.
    if (data.ColorToEndRate > 0) behaviour.SetColorTo(data.EndColor, data.ColorToEndRate);
    if (data.ColorAddToEndRate > 0) behaviour.SetColorAddTo(data.EndAddive, data.ColorAddToEndRate);
    if (body) {
        // The alpha comes from ParticleStartAlpha; the start colour's own alpha is not used.
        body->SetMaterialColor({data.StartColor.r, data.StartColor.g, data.StartColor.b, data.ParticleStartAlpha});
        body->SetMaterialAddiveColor(data.StartAddive);
    }
}
