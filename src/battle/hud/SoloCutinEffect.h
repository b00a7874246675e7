#pragma once
// The prism burst's solo cut-in with the member's large portrait.

namespace engine {
class Object;
class Runtime;
}

/// No cut-in is drawn yet: playing shows nothing and none is ever playing.
class SoloCutinEffect {
public:
    static void Play(engine::Object& /*member*/) {}
    static bool IsPlaying(engine::Runtime& /*runtime*/) { return false; }
};
