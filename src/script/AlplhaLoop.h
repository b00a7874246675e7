#pragma once
// Fades an object out and in without end, one alpha animation at a time.

#include "script/TvBehaviour.h"

/// Each fade starts in the frame after no alpha animation is left on the object, so a fade of its
/// own or of anyone else's is never overlapped.
class AlplhaLoop final : public TvBehaviour {
public:
    /// Seconds to alpha 0 and back to 1; starts the loop under the tag "NoName".
    void Setup(float outTime, float inTime);

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Loop();
    bool HasAlphaAnimation() const;

    float m_InTime_ = 0;
    float m_OutTime_ = 0;
};
