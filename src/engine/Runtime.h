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
    void SetPhaseTiming(bool timed) { timePhases_ = timed; }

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
    /// An active object by name, or by "/"-separated path starting at an active object of that name.
    Object* Find(std::string_view nameOrPath) const;
    /// The first T on an active object, the roots taken in order; nullptr when there is none. The
    /// answer is kept until the scene changes.
    template <typename T> T* FindObjectOfType() const;
    /// Counts the changes of the scene that queries by name, tag, type or activity see: objects and
    /// components made or destroyed, activity, enabled flags, parents, sibling order, names, tags.
    std::uint64_t SceneVersion() const { return sceneVersion_; }
    /// Counts the changes that can move or resize a rectangle: its own geometry, parents, components.
    std::uint64_t LayoutVersion() const { return layoutVersion_; }
    void LayoutChanged() { ++layoutVersion_; }
    /// The answer of a scene query, kept until the scene changes: `find` runs on the first ask after a
    /// change. `key` names the query (TypeIdOf a type that stands for it).
    template <typename T, typename Query> T* KeptQuery(TypeId key, Query&& find) const;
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

private:
    friend class Object;
    friend class Component;
    struct RoutineEntry;

    /// The answer of a query by type, kept until the scene changes.
    struct KeptAnswer {
        TypeId key;
        const void* found;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void StepFrame();
    void AdvanceTime();
    void SceneChanged() { ++sceneVersion_; }
    /// Forgets the kept answers when the scene changed since they were found.
    void KeepAnswersCurrent() const;
    void RebuildStepOrder();
    template <typename Work> void RunPhase(FramePhase phase, Work&& work);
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
    std::vector<std::size_t> stepOrder_;   // indices into components_ of the started ones, in step order
    bool stepOrderStale_ = true;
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
    mutable std::uint64_t answersVersion_ = 0;
    mutable std::vector<KeptAnswer> keptAnswers_;
    mutable std::unordered_map<std::string, Object*, NameHash, std::equal_to<>> foundByName_;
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

template <typename T, typename Query>
T* Runtime::KeptQuery(TypeId key, Query&& find) const {
    KeepAnswersCurrent();
    for (const KeptAnswer& answer : keptAnswers_)
        if (answer.key == key) return static_cast<T*>(const_cast<void*>(answer.found));
    T* found = find();
    // The query may have changed the scene (a lazily made service); its answer holds from here.
    KeepAnswersCurrent();
    keptAnswers_.push_back({key, found});
    return found;
}

template <typename T>
T* Runtime::FindObjectOfType() const {
    return KeptQuery<T>(TypeIdOf<T>(), [this]() -> T* {
        for (const auto& root : roots_)
            if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    });
}

}  // namespace engine
