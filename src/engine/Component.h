#pragma once
// Behaviour attached to an Object, with the steps the frame loop drives.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

namespace engine {

class FieldReader;
class FieldWriter;
class Object;
class Runtime;

using RoutineId = std::uint64_t;

/// Steps, named by when they run:
/// - SetUp: once, when the component comes into being in an active hierarchy (at once for
///   AddComponent, after the whole tree for a template); deferred until the object first becomes
///   active in its hierarchy otherwise.
/// - OnEnable / OnDisable: whenever it becomes (or stops being) enabled in an active hierarchy.
/// - Start: once, before its first per-frame step.
/// - Update / LateUpdate: every frame while active and enabled; LateUpdate after every Update.
/// - OnDestroy: when it is destroyed, if SetUp ran.
class Component : public Trackable {
public:
    virtual ~Component();

    Object& GetObject() const { return *object_; }
    Runtime& GetRuntime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Runtime::Destroy has queued it: it goes at the end of the frame and counts as gone already.
    bool IsDestroyQueued() const { return destroyQueued_; }

    /// Starts a routine owned by this component: advanced at once up to its first pause, then once
    /// a frame after the per-frame steps. It stops when the component is destroyed or its object
    /// leaves the active hierarchy. Returns 0 when the routine finished at once.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <typename T> T* GetComponent() const;

    /// The per-frame and late steps run lower orders first, equal orders in creation order. A type
    /// gives one order to all its components, and keeps it for their lifetime.
    virtual int ExecutionOrder() const { return 0; }

    /// Serialised fields: read when built from a template or cloned, before SetUp; written to clone.
    virtual void ReadFields(const FieldReader&) {}
    virtual void WriteFields(FieldWriter&) const {}

protected:
    Component() = default;

    /// Something a layout reads of this component changed (a layout source's size or a layout
    /// controller's settings): the layouts are done again (LayoutRebuilder::Rebuild).
    void LayoutInputChanged() const;
    /// Sets a field that a layout reads, telling LayoutInputChanged when its value changes.
    template <typename T> void ChangeLayoutInput(T& field, const T& value) {
        if (field == value) return;
        field = value;
        LayoutInputChanged();
    }

    virtual void SetUp() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Runtime;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool setUpDone_ = false;
    bool live_ = false;      // OnEnable ran and OnDisable has not
    bool batched_ = false;   // waiting for its creation batch to close
    bool started_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    int runningRoutines_ = 0;
    std::size_t registryIndex_ = 0;
};

}  // namespace engine
