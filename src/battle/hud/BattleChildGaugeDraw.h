#pragma once
// A whole number drawn as a row of digit objects inside a gauge view, popping when it changes.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <vector>

namespace engine {
class Object;
}

/// Built once by StartNum; ChangeNum redraws the digits it built and never adds one. Once the
/// number shown has reached 0 or less, nothing changes it any more.
class BattleChildGaugeDraw final : public TvBehaviour {
public:
    /// Least significant digit first; destroyed digits stay as empty entries.
    std::vector<engine::Ref<engine::Object>> NumList;

    /// Builds a digit per decimal digit of a positive hp and fades them in over 0.1 s.
    void StartNum(int hp, float size, float x, float y, float interval);
    /// Redraws the digits for a new hp (below 1: the single digit 0), destroys those past its digits
    /// and pops them to 3.5 and back.
    void ChangeNum(int hp, float size, float x, float y, float interval);
    /// After 0.3 s, fades the digits out over 0.3 s; they go with the gauge view.
    void CleanNum();

    int DrawHp() const { return drawHp_; }

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
    /// The digits' places follow their current scale, after every update of the frame.
    void LateUpdate() override;

private:
    void Store(int hp, float size, float x, float y, float interval);
    /// Scales every digit to (scale, scale) over 0.1 s, replacing a scale tween still running.
    void ScaleDigits(float scale);
    engine::Routine ChangeAnimation();
    engine::Routine Removal();

    int drawHp_ = 0;
    float size_ = 1;
    float x_ = 0;
    float y_ = 0;
    float interval_ = 0;
};
