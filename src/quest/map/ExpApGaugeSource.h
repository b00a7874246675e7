#pragma once
// Makes the experience and action-point gauge the quest map shows. The gauge's folder sits above the
// quest screens and registers itself at start-up; until then no gauge is made.

#include "state/SeamRegistration.h"

namespace engine {
class Object;
}

class ExpApGaugeSource {
public:
    virtual ~ExpApGaugeSource() = default;
    /// A new gauge at the scene's root; nullptr when none is made.
    virtual engine::Object* Create() { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetExpApGaugeSource(ExpApGaugeSource* source) { SeamRegistration<ExpApGaugeSource>::Set(source); }
inline ExpApGaugeSource& GetExpApGaugeSource() { return SeamRegistration<ExpApGaugeSource>::Get(); }
