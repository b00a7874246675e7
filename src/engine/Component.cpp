/*
 * Links a component to its runtime, to which it forwards activation, routines and layout notices.
 * All of that goes through the owning object, which is null during construction, so constructors
 * must not use it.
 */
#include "engine/Component.h"

#include "engine/Runtime.h"

namespace engine {

Component::~Component() = default;

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetRuntime().SceneChanged();
    // Under an inactive object just the flag changes, and no enable or disable step is requested
    // here.
    if (!object_->ActiveInHierarchy()) return;
    if (enabled) GetRuntime().Activate(*this);
    else GetRuntime().Deactivate(*this);
}

void Component::LayoutInputChanged() const { GetRuntime().LayoutInputsChanged(); }

RoutineId Component::StartRoutine(Routine routine) { return GetRuntime().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { GetRuntime().StopRoutine(id); }

void Component::StopAllRoutines() { GetRuntime().StopRoutines(*this); }

}  // namespace engine
