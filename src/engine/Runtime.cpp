/*
 * Runs a scene frame by frame through a fixed order of phases, and owns its objects, running
 * routines and component registry. Started components also stand in a step order that points into
 * the registry by index, so a destroyed component leaves a null slot that is closed only in the
 * Destroy phase. Destroy queues its target for that phase, while DestroyImmediate acts at once.
 * Component callbacks and routine steps run through Guard, so an exception is logged and the frame
 * goes on.
 */
#include "engine/Runtime.h"

#include "engine/Log.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

// Held by pointer, so an entry keeps its address when the list grows while its routine runs.
// Stopping only sets the flag; the coroutine is freed at the end of an AdvanceRoutines pass.
struct Runtime::RoutineEntry {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    std::int64_t startFrame;
    bool stopped = false;
};

// The last frame time begins at construction, so the first frame's delta covers the time since
// then, up to MaxFrameDelta.
Runtime::Runtime(Clock& clock, Renderer& renderer)
    : clock_(clock), renderer_(renderer), startTime_(clock.Now()), lastFrameTime_(startTime_) {
    current = this;
}

// Roots are destroyed until none are left, which includes those that a destruction step creates.
// Meanwhile Current still answers for code called from those steps.
Runtime::~Runtime() {
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
    routines_.clear();
    // A runtime built later has taken the place already and must keep it.
    if (current == this) current = nullptr;
}

Runtime* Runtime::Current() { return current; }

// ---- Frames

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

// A maxFrames of zero or less means no limit. The quit request is looked at between frames, so the
// frame that asks for it still runs to its end.
void Runtime::Run(int maxFrames) {
    for (int frame = 0; !quitRequested_ && (maxFrames <= 0 || frame < maxFrames); ++frame) StepFrame();
}

void Runtime::AddLoadHook(std::function<void()> hook) { loadHooks_.push_back(std::move(hook)); }

void Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    phaseHooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

// Only the difference between two readings of the same clock has a meaning.
double Runtime::PhaseClockSeconds(PhaseClock clock) {
    if (clock == PhaseClock::ThreadProcessor) return ThreadProcessorSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The phase's hooks run after its own work and count towards its time. The current phase is
// visible to both and goes back to Idle afterwards; the seconds add up over the frames.
template <typename Work>
void Runtime::RunPhase(FramePhase phase, Work&& work) {
    // The clock of the phase's start also ends it, should a step change the timing meanwhile.
    const bool timed = timePhases_;
    const PhaseClock clock = phaseClock_;
    const double started = timed ? PhaseClockSeconds(clock) : 0;
    phase_ = phase;
    work();
    RunHooks(phase);
    phase_ = FramePhase::Idle;
    if (timed) phaseSeconds_[static_cast<int>(phase)] += PhaseClockSeconds(clock) - started;
}

void Runtime::RunHooks(FramePhase phase) {
    auto& hooks = phaseHooks_[static_cast<int>(phase)];
    // The size is read again each round, so a hook added to this phase by another hook still runs
    // in the same pass.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        try {
            // A copy: the hook may add hooks, which can move the list.
            const auto hook = hooks[i];
            hook();
        } catch (const std::exception& e) {
            Log(LogLevel::Error, std::string(FramePhaseName(phase)) + " hook: " + e.what());
        }
    }
}

void Runtime::StepFrame() {
    if (!loaded_) {
        loaded_ = true;
        RunPhase(FramePhase::Load, [&] {
            // The list is taken out before the walk, so a hook that adds a load hook cannot
            // disturb it.
            for (auto& hook : std::exchange(loadHooks_, {})) hook();
        });
    }
    // The wait comes before all the per-frame phases, so they share one set of times. A target
    // rate of 50 asks for 0.02 seconds, and a rate of zero or less for no interval.
    AdvanceTime(clock_.WaitForNextFrame(targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0));
    RunPhase(FramePhase::Input, [&] { messages_.Deliver(*this); });
    // Starting comes before updating, so a component started here gets its first update in this
    // same frame.
    RunPhase(FramePhase::Start, [&] { StartComponents(); });
    RunPhase(FramePhase::Update, [&] { UpdateComponents(false); });
    RunPhase(FramePhase::Routines, [&] { AdvanceRoutines(false); });
    RunPhase(FramePhase::Tweens, [&] { tweens_.Step(deltaTime_, unscaledDeltaTime_); });
    RunPhase(FramePhase::Animators, [] {});
    RunPhase(FramePhase::Late, [&] { UpdateComponents(true); });
    // Destruction sits between the last update and rendering, so what was queued up to here is
    // gone before the frame is drawn.
    RunPhase(FramePhase::Destroy, [&] {
        FlushDestroyQueue();
        CompactRegistry();
    });
    RunPhase(FramePhase::Render, [&] { renderer_.Render(*this); });
    RunPhase(FramePhase::EndOfFrame, [&] { AdvanceRoutines(true); });
}

void Runtime::AdvanceTime(double now) {
    // A clock that steps back gives 0, and a long stall counts as MaxFrameDelta at most. The rest
    // of the stall is dropped, not caught up, since the next delta is measured from the real time.
    const double unscaled = std::clamp(now - lastFrameTime_, 0.0, MaxFrameDelta);
    lastFrameTime_ = now;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(unscaled * timeScale_);
    unscaledTime_ += unscaled;
    // The totals are summed in double from the unrounded step, so they don't gather the rounding
    // of the float deltas. At a time scale of 0.5, a frame of 0.02 seconds adds 0.01 here.
    time_ += unscaled * timeScale_;
    ++frameCount_;
}

template <typename Call>
void Runtime::Guard(Component& component, const char* step, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log(LogLevel::Error, component.GetObject().Path() + ": " + step + ": " + e.what());
    } catch (...) {
        Log(LogLevel::Error, component.GetObject().Path() + ": " + step + ": unknown exception");
    }
}

void Runtime::StartComponents() {
    // Walking by index lets a start step add components; they land at the end and are reached in
    // this same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (!component || component->started_ || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so a component whose start throws is not started again. An inactive
        // one is passed over and tried again next frame.
        component->started_ = true;
        // The execution order is read once, here; a later change doesn't move the component.
        started_.push_back({component->ExecutionOrder(), i});
        Guard(*component, "start", [&] { component->Start(); });
    }
}

void Runtime::MergeStarted() {
    // Both lists are in step order (the started ones once sorted by order: they came in creation
    // order), so that the merge gives what sorting them all would.
    std::stable_sort(started_.begin(), started_.end(),
                     [](const StepEntry& a, const StepEntry& b) { return a.order < b.order; });
    // Entries of equal order keep the older ones first: orders 0, 10 merged with started 10, 5
    // give 0, 5, 10 (old), 10 (new).
    std::vector<StepEntry> merged;
    merged.reserve(stepOrder_.size() + started_.size());
    std::merge(stepOrder_.begin(), stepOrder_.end(), started_.begin(), started_.end(), std::back_inserter(merged));
    stepOrder_ = std::move(merged);
    started_.clear();
}

void Runtime::UpdateComponents(bool late) {
    // Only started components step: those added during the pass step from the next frame on.
    if (!started_.empty()) MergeStarted();
    // A component destroyed during the pass leaves a null slot; the slots move only after the pass.
    for (const StepEntry& entry : stepOrder_) {
        Component* component = components_[entry.index];
        // Asked at the component's own turn, so one that an earlier step of this pass disabled is
        // already skipped.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (late) Guard(*component, "late update", [&] { component->LateUpdate(); });
        else Guard(*component, "update", [&] { component->Update(); });
    }
}

// ---- Component lifecycle

void Runtime::Register(Component& component) {
    // Taken before the push, so it names the slot the component is about to get;
    // DestroyComponentNow clears that slot through it.
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
}

void Runtime::Attach(Component& component) {
    Register(component);
    if (openBatches_ > 0) {
        component.batched_ = true;
        batchedComponents_.emplace_back(component);
    } else if (component.GetObject().ActiveInHierarchy()) {
        Activate(component);
    }
}

// Set-up runs once per component, at its first activation, even while it is disabled. The flags
// are set before the callbacks, so a callback that leads back here doesn't repeat them.
void Runtime::Activate(Component& component) {
    if (component.batched_ || component.destroying_) return;
    if (!component.setUpDone_) {
        component.setUpDone_ = true;
        Guard(component, "set-up", [&] { component.SetUp(); });
    }
    // The state is asked again because set-up may have disabled the component or deactivated its
    // object. The live flag pairs each enable with one disable.
    if (component.enabled_ && !component.live_ && component.IsActiveAndEnabled()) {
        component.live_ = true;
        Guard(component, "enable", [&] { component.OnEnable(); });
    }
}

void Runtime::Deactivate(Component& component) {
    if (component.live_) {
        component.live_ = false;
        Guard(component, "disable", [&] { component.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; they stop when its object is no
    // longer active.
    if (!component.GetObject().ActiveInHierarchy()) StopRoutines(component);
}

// Batches may nest: the count lets only the outermost one release the waiting components.
Runtime::CreationBatch::CreationBatch(Runtime& runtime) : runtime_(runtime) { ++runtime_.openBatches_; }

Runtime::CreationBatch::~CreationBatch() {
    if (--runtime_.openBatches_ > 0) return;
    // Taken out first, so a batch opened by a set-up step below fills a list of its own.
    auto batched = std::exchange(runtime_.batchedComponents_, {});
    // All flags are cleared before the first activation, because Activate ignores batched
    // components and a set-up step may activate another member of the batch.
    for (auto& ref : batched)
        if (Component* component = ref.Get()) component->batched_ = false;
    for (auto& ref : batched)
        if (Component* component = ref.Get(); component && component->GetObject().ActiveInHierarchy())
            runtime_.Activate(*component);
}

// ---- Objects

Object& Runtime::CreateObject(std::string name, Object* parent) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& created = *object;
    created.parent_ = parent;
    created.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    named_.emplace(created.name_, &created);
    SceneChanged();
    return created;
}

std::vector<Object*> Runtime::Roots() const {
    std::vector<Object*> roots;
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

// Kept answers hold for one scene version and are dropped at the next question after it changed,
// not at the change itself.
void Runtime::KeepAnswersCurrent() const {
    if (answersVersion_ == sceneVersion_) return;
    answersVersion_ = sceneVersion_;
    keptAnswers_.clear();
}

void Runtime::Rename(Object& object, std::string name) {
    // Several objects may share a name, so the entry is picked by its object. This must come
    // before the name changes, as the old name is the key.
    const auto [first, last] = named_.equal_range(object.name_);
    const auto entry = std::find_if(first, last, [&](const auto& named) { return named.second == &object; });
    if (entry != last) named_.erase(entry);
    object.name_ = std::move(name);
    named_.emplace(object.name_, &object);
}

void Runtime::ForgetNames(const Object& object) {
    // One pass over each name's entries for the whole subtree: a list's thousands of equally named
    // slots would otherwise each scan all the others.
    std::unordered_set<const Object*> doomed;
    // The views point into the objects' own strings, so the subtree must still be alive while this
    // runs; Erase therefore calls it before freeing anything.
    std::unordered_set<std::string_view> names;
    std::vector<const Object*> pending{&object};
    while (!pending.empty()) {
        const Object* next = pending.back();
        pending.pop_back();
        doomed.insert(next);
        names.insert(next->name_);
        for (const auto& child : next->children_) pending.push_back(child.get());
    }
    // Runs of entries are erased at once: erasing one entry of a long run looks for its predecessor.
    for (const std::string_view name : names) {
        auto [entry, last] = named_.equal_range(name);
        while (entry != last) {
            if (!doomed.count(entry->second)) {
                ++entry;
                continue;
            }
            // With entries A, B, C, D under one name and B and C doomed, the two go in a single
            // erase and the walk continues at D.
            auto end = std::next(entry);
            while (end != last && doomed.count(end->second)) ++end;
            entry = named_.erase(entry, end);
        }
    }
}

// Answers whether a comes before b in depth-first order, where a parent precedes its children. If
// a is the second child of a root and b lies below the third, the paths part at those siblings and
// 1 < 2 decides. An object doesn't precede itself.
bool Runtime::Precedes(const Object& a, const Object& b) const {
    // The paths from the roots down part at a pair of siblings, or one path holds the other.
    std::vector<const Object*> pathA, pathB;
    for (const Object* node = &a; node; node = node->parent_) pathA.push_back(node);
    for (const Object* node = &b; node; node = node->parent_) pathB.push_back(node);
    auto upA = pathA.rbegin(), upB = pathB.rbegin();
    for (; upA != pathA.rend() && upB != pathB.rend() && *upA == *upB; ++upA, ++upB) {}
    if (upA == pathA.rend()) return upB != pathB.rend();  // a is b or holds it
    if (upB == pathB.rend()) return false;                // b holds a
    return (*upA)->SiblingIndex() < (*upB)->SiblingIndex();
}

Object* Runtime::Find(std::string_view nameOrPath) const {
    // Common names stand on too many objects to put in depth-first order one by one.
    constexpr std::size_t MostCandidates = 8;
    // The path a/b/c splits into a and b/c. Without a slash the whole text is the first name and
    // the rest is empty.
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    const auto [begin, end] = named_.equal_range(first);
    if (static_cast<std::size_t>(std::distance(begin, end)) > MostCandidates) return FindByWalking(first, rest);
    Object* found = nullptr;
    const Object* foundAt = nullptr;
    for (auto named = begin; named != end; ++named) {
        const Object* node = named->second;
        // A node that comes after the best one so far is dropped before the costlier search below
        // it.
        if (!node->ActiveInHierarchy() || (foundAt && !Precedes(*node, *foundAt))) continue;
        Object* candidate = rest.empty() ? const_cast<Object*>(node) : node->Find(rest);
        if (!candidate || !candidate->ActiveInHierarchy()) continue;
        found = candidate;
        // Remembered only when the rest of the path was found too, so an earlier node without that
        // descendant doesn't hide a later one that has it.
        foundAt = node;
    }
    return found;
}

// Gives the first active match in depth-first order, for names with many bearers. Once one is
// found, the visitor passes over whatever it is still shown.
Object* Runtime::FindByWalking(std::string_view first, std::string_view rest) const {
    Object* found = nullptr;
    auto visit = [&](const Object& node) {
        if (found) return false;
        if (node.Name() == first) {
            Object* candidate = rest.empty() ? const_cast<Object*>(&node) : node.Find(rest);
            if (candidate && candidate->ActiveInHierarchy()) found = candidate;
        }
        return !found;
    };
    for (const auto& root : roots_) root->VisitDepthFirst(false, visit);
    return found;
}

void Runtime::Destroy(Object& object) { objectDestroyQueue_.emplace_back(object); }

void Runtime::Destroy(Component& component) {
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(component);
}

// The destruction steps run while the tree is still linked and whole; only then is the object
// taken from its siblings and freed.
void Runtime::DestroyImmediate(Object& object) {
    DestroyTree(object);
    Erase(object);
}

void Runtime::DestroyImmediate(Component& component) {
    if (component.destroying_) return;
    DestroyComponentNow(component);
    // Fetched before the erase below, which frees the component.
    Object& object = component.GetObject();
    std::erase_if(object.components_, [&](const auto& c) { return c.get() == &component; });
    object.ComponentsChanged();
}

void Runtime::DestroyTree(Object& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    // An object's own components go before its children. Both loops use indices because a
    // destruction step may add to these lists.
    for (std::size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTree(*object.children_[i]);
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component.destroying_) return;
    if (component.live_) {
        component.live_ = false;
        Guard(component, "disable", [&] { component.OnDisable(); });
    }
    // Set after the disable step and before the destroy step, so from here on Activate and
    // StartRoutine refuse the component.
    component.destroying_ = true;
    component.GetObject().ComponentsChanged();
    SceneChanged();
    LayoutChanged();
    // A component that was never set up, for example on an object that was never active, gets no
    // destroy step.
    if (component.setUpDone_) Guard(component, "destroy", [&] { component.OnDestroy(); });
    StopRoutines(component);
    // The slot is emptied but not removed, so indices in the step order and in loops under way
    // stay right until CompactRegistry.
    components_[component.registryIndex_] = nullptr;
}

void Runtime::Erase(Object& object) {
    auto& siblings = object.SiblingList();
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    // A destruction step may have removed the object already; then there is nothing left to do.
    if (found == siblings.end()) return;
    ForgetNames(object);
    auto doomed = std::move(*found);  // freed after it left the list, so the list is valid meanwhile
    siblings.erase(found);
    SceneChanged();
}

void Runtime::FlushDestroyQueue() {
    // Destruction steps may queue more destruction; it is carried out in this same pass.
    while (!objectDestroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Components go before objects, and each list is taken out first, so that whatever the
        // steps queue lands in a fresh list for the next round.
        for (auto& ref : std::exchange(componentDestroyQueue_, {}))
            if (Component* component = ref.Get()) DestroyImmediate(*component);
        for (auto& ref : std::exchange(objectDestroyQueue_, {}))
            if (Object* object = ref.Get()) DestroyImmediate(*object);
    }
}

void Runtime::CompactRegistry() {
    if (std::find(components_.begin(), components_.end(), nullptr) == components_.end()) return;
    // Newly started entries hold slot indices too, so they must join the step order before the
    // slots move.
    if (!started_.empty()) MergeStarted();
    // The step order keeps its order; only the indices of the components still there move.
    std::vector<std::pair<int, Component*>> stepping;
    stepping.reserve(stepOrder_.size());
    for (const StepEntry& entry : stepOrder_)
        if (Component* component = components_[entry.index]) stepping.emplace_back(entry.order, component);
    std::erase(components_, nullptr);
    // After the null slots are gone, each component learns its new place: in A, null, C the last
    // one moves from 2 to 1, and the step order is rebuilt from these numbers.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    stepOrder_.clear();
    for (const auto& [order, component] : stepping) stepOrder_.push_back({order, component->registryIndex_});
}

// The mark goes on the root, since UnloadScene looks only at roots; the whole tree around the
// object stays.
void Runtime::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

// The roots are only queued, so the list isn't changed while it is walked, and they live on until
// the next Destroy phase.
void Runtime::UnloadScene() {
    for (const auto& root : roots_)
        if (!root->persistent_) Destroy(*root);
}

// ---- Routines

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy() || owner.destroying_) {
        Log(LogLevel::Warning, owner.GetObject().Path() + ": routine not started: the object is inactive");
        return 0;
    }
    bool paused = false;
    Guard(owner, "routine", [&] { paused = routine.Advance(); });
    if (!paused) return 0;
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{++lastRoutineId_, Ref<Component>(owner),
                                                             std::move(routine), frameCount_});
    routines_.push_back(std::move(entry));
    // The count lets StopRoutines return early for an owner without routines, so each place that
    // stops an entry must keep it in step.
    ++owner.runningRoutines_;
    return lastRoutineId_;
}

// Only marks the entry, so a routine may stop itself while it runs. An unknown or already stopped
// id does nothing.
void Runtime::StopRoutine(RoutineId id) {
    for (auto& entry : routines_) {
        if (entry->id != id || entry->stopped) continue;
        entry->stopped = true;
        if (Component* owner = entry->owner.Get()) --owner->runningRoutines_;
    }
}

void Runtime::StopRoutines(const Component& owner) {
    if (owner.runningRoutines_ == 0) return;
    for (auto& entry : routines_)
        if (!entry->stopped && entry->owner.Get() == &owner) entry->stopped = true;
    const_cast<Component&>(owner).runningRoutines_ = 0;
}

void Runtime::AdvanceRoutines(bool endOfFrame) {
    // Stopped routines are only freed after the pass: one of them may be the one running. Routines
    // started during the pass wait for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives routines started by this one, because the growing list moves only
        // the pointers.
        RoutineEntry& entry = *routines_[i];
        Component* owner = entry.owner.Get();
        if (entry.stopped || !owner) {
            entry.stopped = true;
            continue;
        }
        // The two passes of a frame share one list: each takes the routines that wait for its own
        // moment and leaves the others alone.
        if (entry.routine.WaitsForEndOfFrame() != endOfFrame) continue;
        // The end-of-frame pass is exempt, so a routine that starts and pauses for the end of the
        // frame goes on in the same frame.
        if (!endOfFrame && entry.startFrame == frameCount_) continue;  // started this frame: it already ran once
        bool paused = false;
        Guard(*owner, "routine", [&] { paused = entry.routine.Advance(); });
        // A routine that was stopped during its own step has been taken off the count already and
        // must not be subtracted twice.
        if (!paused && !entry.stopped) {
            entry.stopped = true;
            // The owner is looked up again, because the step may have destroyed it.
            if (Component* stillThere = entry.owner.Get()) --stillThere->runningRoutines_;
        }
    }
    std::erase_if(routines_, [](const auto& entry) { return entry->stopped; });
}

// ---- Application notifications

void Runtime::NotifyApplicationPause(bool paused) {
    // Disabled components on active objects are notified too. The index walk also reaches
    // components that a callback adds.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->GetObject().ActiveInHierarchy())
            Guard(*c, "pause", [&] { c->OnApplicationPause(paused); });
}

void Runtime::NotifyApplicationQuit() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->GetObject().ActiveInHierarchy())
            Guard(*c, "quit", [&] { c->OnApplicationQuit(); });
}

}  // namespace engine
