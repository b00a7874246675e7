/*
 * Turns a clip and a time into a pose on live nodes. ClipTime first maps the time since a state
 * began into the clip; Sample then evaluates the curves and sprite keys at that time and writes
 * the results through Apply. Nodes are looked up by path on each call, and nothing is remembered
 * between samples.
 */
#include "engine/AnimationClip.h"

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/SpriteTarget.h"
#include "engine/Tintable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A curve drives one axis or channel, so the vector or colour is read, changed in one member and
// written back; the others keep their values.
void Apply(Object& node, AnimatedProperty property, float value) {
    auto setPosition = [&](float Vector3::*axis) {
        Vector3 position = node.LocalPosition();
        position.*axis = value;
        node.SetLocalPosition(position);
    };
    auto setScale = [&](float Vector3::*axis) {
        Vector3 scale = node.LocalScale();
        scale.*axis = value;
        node.SetLocalScale(scale);
    };
    auto setColor = [&](float Color::*channel) {
        if (auto* graphic = node.GetComponent<Graphic>()) {
            Color color = graphic->GetColor();
            color.*channel = value;
            graphic->SetColor(color);
        }
    };
    switch (property) {
        case AnimatedProperty::LocalPositionX: return setPosition(&Vector3::x);
        case AnimatedProperty::LocalPositionY: return setPosition(&Vector3::y);
        case AnimatedProperty::LocalPositionZ: return setPosition(&Vector3::z);
        case AnimatedProperty::LocalScaleX: return setScale(&Vector3::x);
        case AnimatedProperty::LocalScaleY: return setScale(&Vector3::y);
        case AnimatedProperty::LocalScaleZ: return setScale(&Vector3::z);
        case AnimatedProperty::LocalEulerZ: return node.SetLocalEulerZ(value);
        case AnimatedProperty::Active: return node.SetActive(value > 0.5f);
        case AnimatedProperty::ColorR: return setColor(&Color::r);
        case AnimatedProperty::ColorG: return setColor(&Color::g);
        case AnimatedProperty::ColorB: return setColor(&Color::b);
        case AnimatedProperty::ColorA: return setColor(&Color::a);
        case AnimatedProperty::Alpha:
            if (auto* tintable = node.GetComponent<Tintable>()) tintable->SetAlpha(value);
            return;
    }
}

Object* Node(Object& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

// With length 2, a state time of 5 gives 1 when looping and 2 otherwise. A loop at exactly 2 is
// back at 0, and negative times give 0.
float AnimationClip::ClipTime(double stateTime) const {
    if (length <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(std::max(stateTime, 0.0), static_cast<double>(length)));
    return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(length)));
}

void AnimationClip::Sample(Object& root, float clipTime) const {
    for (const CurveBinding& binding : curves)
        if (Object* node = Node(root, binding.path)) Apply(*node, binding.property, binding.curve.Evaluate(clipTime));
    for (const SpriteBinding& binding : sprites) {
        Object* node = Node(root, binding.path);
        if (!node || binding.keys.empty()) continue;
        // Finds the first key after clipTime; the one before it is showing. With keys at 0.5 and
        // 1, time 0.7 shows the first, and so does 0.2, since nothing precedes it.
        auto next = std::upper_bound(binding.keys.begin(), binding.keys.end(), clipTime,
                                     [](float t, const SpriteKeyframe& key) { return t < key.time; });
        const SpriteKeyframe& key = next == binding.keys.begin() ? *next : *std::prev(next);
        if (auto* target = node->GetComponent<SpriteTarget>()) target->SetSprite(key.sprite);
    }
}

}  // namespace engine
