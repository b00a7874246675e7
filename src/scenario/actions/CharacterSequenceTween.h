#pragma once
// The per-object motion queue of the scenario actions: queued motions run one after the other, the
// next starting in the frame in which the one before has ended.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <deque>
#include <functional>

namespace engine {
class Object;
}  // namespace engine

namespace ScenarioScript {

/// One queued motion.
class CharacterTweenMove {
public:
    CharacterTweenMove(engine::Object& obj, std::function<void()> play, std::function<void()> end);

    /// No tween of any kind runs on the object any more (also when it is gone).
    bool IsEnd() const;
    bool IsStart() const { return m_start; }

    engine::Ref<engine::Object> m_Obj;
    std::function<void()> m_Play;  ///< starts the motion
    std::function<void()> m_End;   ///< runs once the motion has ended
    bool m_start = false;
};

/// Steps the queue once a frame: starts the head, and when it has ended runs its end, drops it and
/// starts the next one at once. Any tween on the object (a fade too) holds the queue.
class CharacterSequenceTween : public engine::Component {
public:
    void AddMove(std::function<void()> action, std::function<void()> end);
    const std::deque<CharacterTweenMove>& tweenMoveList() const { return tweenMoveList_; }

protected:
    void Update() override;

private:
    void StartHead();

    std::deque<CharacterTweenMove> tweenMoveList_;
};

}  // namespace ScenarioScript
