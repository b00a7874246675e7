#pragma once
// The full-screen tap area of a draw's opening: each tap moves the opening on to its next beat, and
// during the change stages skips one stage. It goes once the opening has ended.

#include "engine/Component.h"

class GachaTapSkip final : public engine::Component {
public:
    /// The beats of the opening, in seconds of its animator state.
    static constexpr float FirstBeat = 2;
    static constexpr float SecondBeat = 3.1f;
    static constexpr float ChangeBeat = 4;

    void OnTap();

protected:
    void Start() override;
    void Update() override;
};
