#pragma once
// The paged intro effect inside an environment effect: its animation holds at the end of each page
// until the button is tapped, and the effect's view closes when the animation has played out.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// Works on its object's animator and its children "Button" and "Cursor". Times are seconds of the
/// animator's playing time.
class EnvEp01 final : public engine::Component {
public:
    static constexpr float FirstPageHold = 11.1f;
    static constexpr float FirstPageEnd = 11.15f;
    static constexpr float SecondPageHold = 26.25f;
    static constexpr float SecondPageEnd = 26.3f;

    engine::Ref<engine::Animator> anim;
    int32_t page = 0;

    /// The button's action: turns the page the animation holds on; nothing before the first hold.
    void Page();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCursor(bool shown) const;

    engine::Ref<engine::Object> cursor_;
};
