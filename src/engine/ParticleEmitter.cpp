/*
 * Steps a list of live particles and tops it up at a steady rate. Update passes the frame time to
 * Simulate, which ages, moves and drops particles first and then, while emitting_ is set, hands a
 * whole number of births to Emit. Newborn particles therefore first move in the next step.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::SetUp() {
    if (playOnAwake_) Play();
}

void ParticleEmitter::Update() { Simulate(GetRuntime().DeltaTime()); }

void ParticleEmitter::Play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    pending_ = 0;
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    double emittingFor = seconds;
    if (loop_) {
        // A duration of zero or less pins the clock at 0, since fmod by zero gives NaN.
        time_ = duration_ > 0 ? std::fmod(time_ + seconds, static_cast<double>(duration_)) : 0;
    } else {
        // Just the part of the step inside the duration counts: at time_ 4.9 of 5, a step of 0.2
        // emits for 0.1 seconds, then emission ends.
        emittingFor = std::clamp(duration_ - time_, 0.0, emittingFor);
        time_ += seconds;
        if (time_ >= duration_) emitting_ = false;
    }
    pending_ += emittingFor * std::max(emissionRate_, 0.0f);
    // The fraction carries over, so short frames lose nothing: 10 per second over 0.25 seconds
    // owes 2.5, emits 2 and keeps 0.5.
    const double whole = std::floor(pending_);
    pending_ -= whole;
    Emit(static_cast<int>(std::min(whole, static_cast<double>(maxParticles_))));
}

void ParticleEmitter::Emit(int count) {
    Random& random = GetRuntime().GetRandom();
    // Counted once before the loop, as particles_ grows inside it; births without room are lost,
    // since pending_ no longer holds them.
    const int room = std::max(0, maxParticles_ - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle particle;
        particle.position = {random.Range(-0.5f, 0.5f) * boxSize_.x, random.Range(-0.5f, 0.5f) * boxSize_.y,
                             random.Range(-0.5f, 0.5f) * boxSize_.z};
        const float angle = random.Range(0.0f, 2 * static_cast<float>(M_PI));
        particle.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed_;
        particle.lifetime = startLifetime_;
        particles_.push_back(particle);
    }
}

std::vector<Vector3> ParticleEmitter::WorldPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(particles_.size());
    for (const Particle& particle : particles_) positions.push_back(GetObject().TransformPoint(particle.position));
    return positions;
}

// Self deduces as const from WriteFields, so one list of keys serves both directions; the emission
// state and live particles are left out.
template <typename Self, typename Visit>
void ParticleEmitter::ForEachField(Self& self, Visit&& visit) {
    visit("loop", self.loop_);
    visit("duration", self.duration_);
    visit("emissionRate", self.emissionRate_);
    visit("boxSize", self.boxSize_);
    visit("startLifetime", self.startLifetime_);
    visit("startSpeed", self.startSpeed_);
    visit("maxParticles", self.maxParticles_);
    visit("playOnAwake", self.playOnAwake_);
}

void ParticleEmitter::ReadFields(const FieldReader& fields) {
    ForEachField(*this, [&](const char* key, auto& value) { fields.Read(key, value); });
}

void ParticleEmitter::WriteFields(FieldWriter& fields) const {
    ForEachField(*this, [&](const char* key, const auto& value) { fields.Write(key, value); });
}

}  // namespace engine
