#pragma once
// Keeps an object's depth at another object's depth plus an offset.

#include "engine/Component.h"
#include "engine/Ref.h"

/// Once a frame; removes itself once the traced object is gone, leaving the depth where it was.
class CharaTraceZBehaviour final : public engine::Component {
public:
    engine::Object* Target() const { return m_Target_.Get(); }
    void SetTarget(engine::Object* target) { m_Target_ = target; }
    float Offset() const { return m_OffsetZ_; }
    void SetOffset(float offset) { m_OffsetZ_ = offset; }

protected:
    void Update() override;
    void OnDestroy() override { m_Target_ = nullptr; }

private:
    engine::Ref<engine::Object> m_Target_;
    float m_OffsetZ_ = 0;
};
