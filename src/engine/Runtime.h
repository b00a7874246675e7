#pragma once
// The frame loop: owns the scene roots and steps components, routines and tweens once a frame.

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/FramePhase.h"
#include "engine/MessageRouter.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TweenRunner.h"
#include "engine/TypeId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

class Runtime {
public:
    /// Longest frame time a step sees (seconds), however long the frame really took.
    static constexpr double MaxFrameDelta = 1.0 / 3.0;
    static constexpr int DefaultFrameRate = 30;

    /// The clock and renderer must outlive the runtime. The runtime becomes Current().
    Runtime(Clock& clock, Renderer& renderer);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this process (the last one constructed), or nullptr.
    static Runtime* Current();

    // Frames.
    void Step(int frames = 1);
    /// Steps until RequestQuit, or until maxFrames frames when positive.
    void Run(int maxFrames = 0);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    FramePhase Phase() const { return phase_; }
    /// Runs once, at the start of the first frame, before any component starts.
    void AddLoadHook(std::function<void()> hook);
    /// Work of another subsystem (input, animators, rendering) run in a phase, in the order added.
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    /// Total seconds spent in each phase while timed. Phases are timed only when asked, so that an
    /// untimed frame reads no clock but its own.
    double PhaseSeconds(FramePhase phase) const { return phaseSeconds_[static_cast<int>(phase)]; }
    /// Wall: the steady clock. ThreadProcessor: the processor time of the thread that steps the
    /// frames (ThreadProcessorSeconds), which leaves out other threads, sleeps and a shared core's waits.
    enum class PhaseClock { Wall, ThreadProcessor };
    void SetPhaseTiming(bool timed, PhaseClock clock = PhaseClock::Wall) {
        timePhases_ = timed;
        phaseClock_ = clock;
    }

    // Time.
    int TargetFrameRate() const { return targetFrameRate_; }
    /// -1 leaves the rate unset (frames run as fast as the clock allows).
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return clock_.Now() - startTime_; }
    std::int64_t FrameCount() const { return frameCount_; }

    // Objects.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    std::vector<Object*> Roots() const;
    /// An active object by name, or by "/"-separated path starting at an active object of that name:
    /// the first in depth-first order. The runtime keeps its objects by name for it.
    Object* Find(std::string_view nameOrPath) const;
    /// Whether a comes before b in depth-first order (the roots in order, each object before its
    /// descendants).
    bool Precedes(const Object& a, const Object& b) const;
    /// The first T on an active object, the roots taken in order; nullptr when there is none. The
    /// answer is kept until the scene changes.
    template <typename T> T* FindObjectOfType() const;
    /// Counts the changes that can move or resize a rectangle: its own geometry, parents, components.
    std::uint64_t LayoutVersion() const { return layoutVersion_; }
    void LayoutChanged() { ++layoutVersion_; }
    /// Counts the changes of the scene that FindObjectOfType and the layouts see: objects and
    /// components made or destroyed, activity, enabled flags, parents, sibling order, names, tags.
    std::uint64_t SceneVersion() const { return sceneVersion_; }
    /// Counts the changes of what layouts read besides the scene and the rectangles: the sizes that
    /// layout sources tell (a text, a sprite) and the settings of layout controllers.
    std::uint64_t LayoutInputsVersion() const { return layoutInputsVersion_; }
    void LayoutInputsChanged() { ++layoutInputsVersion_; }
    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(Object& object);
    /// Destroys every root not marked persistent (at the end of the frame).
    void UnloadScene();
    /// While a batch is open, new components get their set-up and enable steps when the outermost
    /// batch closes, so that a whole template is built before any of its components sets itself up.
    class CreationBatch {
    public:
        explicit CreationBatch(Runtime& runtime);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Runtime& runtime_;
    };

    // Application notifications.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    // Services.
    TweenRunner& Tweens() { return tweens_; }
    MessageRouter& Messages() { return messages_; }
    ComponentRegistry& Registry() { return registry_; }
    const ComponentRegistry& Registry() const { return registry_; }
    Random& GetRandom() { return random_; }
    Renderer& GetRenderer() const { return renderer_; }
    /// A per-runtime service of another subsystem (2D physics, animators): made from this runtime on
    /// first use, destroyed with it after its objects.
    template <typename T> T& Service();
    /// The service when it has been made; nullptr otherwise.
    template <typename T> T* ExistingService() const;

private:
    friend class Object;
    friend class Component;
    struct RoutineEntry;

    /// The answer of FindObjectOfType for a type, kept until the scene changes.
    struct KeptAnswer {
        TypeId type;
        const void* found;
    };
    /// A started component in step order: lower orders first, then creation order.
    struct StepEntry {
        int order;
        std::size_t index;  // into components_
        friend bool operator<(const StepEntry& a, const StepEntry& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        }
    };

    void StepFrame();
    void AdvanceTime(double now);
    void SceneChanged() { ++sceneVersion_; }
    /// Forgets the kept answers when the scene changed since they were found.
    void KeepAnswersCurrent() const;
    /// Takes the components started since the last step pass into the step order.
    void MergeStarted();
    void Rename(Object& object, std::string name);
    /// Forgets the names of the object and its descendants.
    void ForgetNames(const Object& object);
    Object* FindByWalking(std::string_view first, std::string_view rest) const;
    template <typename Work> void RunPhase(FramePhase phase, Work&& work);
    static double PhaseClockSeconds(PhaseClock clock);
    void RunHooks(FramePhase phase);
    void StartComponents();
    void UpdateComponents(bool late);
    /// Advances the routines paused on WaitForEndOfFrame at the end of the frame, the others before.
    void AdvanceRoutines(bool endOfFrame);
    void FlushDestroyQueue();
    void CompactRegistry();

    void Register(Component& component);
    void Attach(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void DestroyTree(Object& object);
    void DestroyComponentNow(Component& component);
    void Erase(Object& object);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    template <typename Call> void Guard(Component& component, const char* step, Call&& call);

    Clock& clock_;
    Renderer& renderer_;
    Random random_;
    TweenRunner tweens_{random_};
    MessageRouter messages_;
    ComponentRegistry registry_;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // every live component in creation order; null when gone
    std::vector<StepEntry> stepOrder_;     // the started components, in step order
    std::vector<StepEntry> started_;       // started since the last step pass, in creation order
    std::vector<Ref<Object>> objectDestroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId lastRoutineId_ = 0;
    int openBatches_ = 0;
    std::vector<Ref<Component>> batchedComponents_;

    std::vector<std::function<void()>> loadHooks_;
    std::array<std::vector<std::function<void()>>, FramePhaseCount> phaseHooks_;
    std::array<double, FramePhaseCount> phaseSeconds_{};
    bool timePhases_ = false;
    PhaseClock phaseClock_ = PhaseClock::Wall;
    FramePhase phase_ = FramePhase::Idle;
    bool loaded_ = false;
    bool quitRequested_ = false;

    int targetFrameRate_ = DefaultFrameRate;
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double startTime_;
    double lastFrameTime_;
    std::int64_t frameCount_ = 0;
    std::uint64_t sceneVersion_ = 0;
    std::uint64_t layoutVersion_ = 0;
    std::uint64_t layoutInputsVersion_ = 0;
    mutable std::uint64_t answersVersion_ = 0;
    mutable std::vector<KeptAnswer> keptAnswers_;
    std::unordered_multimap<std::string_view, Object*> named_;  // keys view the objects' own names
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> services_;  // last: destroyed first
};

template <typename T>
T& Runtime::Service() {
    const TypeId type = TypeIdOf<T>();
    for (auto& [id, service] : services_)
        if (id == type) return *static_cast<T*>(service.get());
    auto made = std::make_shared<T>(*this);
    T& service = *made;
    services_.emplace_back(type, std::move(made));
    return service;
}

template <typename T>
T* Runtime::ExistingService() const {
    const TypeId type = TypeIdOf<T>();
    for (const auto& [id, service] : services_)
        if (id == type) return static_cast<T*>(service.get());
    return nullptr;
}

template <typename T>
T* Runtime::FindObjectOfType() const {
    KeepAnswersCurrent();
    const TypeId type = TypeIdOf<T>();
    for (const KeptAnswer& answer : keptAnswers_)
        if (answer.type == type) return static_cast<T*>(const_cast<void*>(answer.found));
    T* found = nullptr;
    for (const auto& root : roots_)
        if ((found = root->GetComponentInChildren<T>())) break;
    keptAnswers_.push_back({type, found});
    return found;
}

}  // namespace engine
