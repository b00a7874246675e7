#pragma once
// A minimal particle system: particles born at random points of a box around the object, flying
// straight out in a random direction of the x-y plane until their lifetime ends. Stepped by the
// scaled frame time in its per-frame step; positions are local to the object.

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Particle {
    Vector3 position;  ///< local to the emitter's object
    Vector3 velocity;  ///< local units per second
    float age = 0;
    float lifetime = 0;
};

class ParticleEmitter : public Component {
public:
    /// A looping emitter emits until Stop; otherwise for Duration seconds after Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    /// Particles per second.
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float rate) { emissionRate_ = rate; }
    /// The box particles start in, centred on the object, local units.
    Vector3 BoxSize() const { return boxSize_; }
    void SetBoxSize(Vector3 size) { boxSize_ = size; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    /// Emission beyond this many live particles is dropped.
    std::int32_t MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(std::int32_t count) { maxParticles_ = count; }
    /// Whether the emitter plays as soon as it is set up.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts emitting from the beginning of the duration; nothing while already emitting.
    void Play();
    /// Stops emitting; the live particles live out their lifetimes.
    void Stop() { emitting_ = false; }
    /// Removes every live particle.
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    std::vector<Vector3> WorldPositions() const;

    /// Ages and moves the live particles by seconds, drops those whose lifetime ended, then emits.
    void Simulate(float seconds);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override;
    void Update() override;

private:
    void Emit(int count);
    /// Visits the serialised fields by name, for reading and writing alike.
    template <typename Self, typename Visit> static void ForEachField(Self& self, Visit&& visit);

    bool loop_ = true;
    float duration_ = 5;
    float emissionRate_ = 10;
    Vector3 boxSize_{1, 1, 0};
    float startLifetime_ = 5;
    float startSpeed_ = 5;
    std::int32_t maxParticles_ = 1000;
    bool playOnAwake_ = true;

    bool emitting_ = false;
    double time_ = 0;      // seconds into the current duration
    double pending_ = 0;   // particles owed to the emission rate, below one
    std::vector<Particle> particles_;
};

}  // namespace engine
