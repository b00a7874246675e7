/*
 * Runs tagged groups of routines, one step per group and frame. New groups collect in m_Next_ and
 * join m_groupList_ at the next Update, which steps a copy of that list and then calls TvUpdate.
 * m_currentGroup_ is set only while a group is stepped; child routines and waits go on that
 * group's stack, and without it they are ignored.
 */
#include "script/TvBehaviour.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <utility>

namespace {

std::unique_ptr<PlayEnumerator> RoutineEntry(std::string tag, engine::Routine routine) {
    auto entry = std::make_unique<PlayEnumerator>();
    entry->tag = std::move(tag);
    entry->player = std::move(routine);
    return entry;
}

}  // namespace

void TvBehaviour::StartRootEnumerator(engine::Routine routine, std::string tag) {
    Queue(std::move(routine), std::move(tag));
}

void TvBehaviour::StartRootEnumeratorImmediately(engine::Routine routine, std::string tag) {
    Queue(std::move(routine), std::move(tag));
}

void TvBehaviour::Queue(engine::Routine routine, std::string tag) {
    auto group = std::make_shared<PlayEnumeratorGroup>();
    // The tag is copied here before the next line moves it into the entry; the other way round,
    // the group's tag could end up empty.
    group->tag = tag;
    group->stack.push_back(RoutineEntry(std::move(tag), std::move(routine)));
    m_Next_.push_back(std::move(group));
}

engine::NextFrame TvBehaviour::StartChildEnumerator(engine::Routine routine, std::string tag) {
    if (m_currentGroup_) m_currentGroup_->stack.push_back(RoutineEntry(std::move(tag), std::move(routine)));
    return {};
}

bool TvBehaviour::IsExistsEnumerator(std::string_view tag) const {
    const auto tagged = [&](const auto& group) { return group->tag == tag; };
    return std::any_of(m_groupList_.begin(), m_groupList_.end(), tagged) ||
           std::any_of(m_Next_.begin(), m_Next_.end(), tagged);
}

void TvBehaviour::RemoveEnumeratorGroup(std::string_view tag) {
    std::erase_if(m_groupList_, [&](const auto& group) { return group->tag == tag; });
}

void TvBehaviour::RemoveAllEnumerator() {
    // While a group is being stepped, the drop is only noted and Update carries it out at its end,
    // so the running routine is not destroyed under itself. TvUpdate runs with no current group,
    // so a call from there drops at once.
    if (m_currentGroup_) m_EndRemoveAll_ = true;
    else DropAllGroups();
}

void TvBehaviour::DropAllGroups() {
    m_groupList_.clear();
    m_Next_.clear();
}

engine::NextFrame TvBehaviour::Wait(float seconds) { return CountDown(seconds, nullptr); }

engine::NextFrame TvBehaviour::CountDown(float seconds, Func callback) {
    if (!m_currentGroup_) return {};
    // Only a bad stored battle speed gives a scale of 0 or below.
    if (const float scale = TimeUtil::AnimationTimeScale(); scale <= 0 && !std::exchange(badScaleLogged_, true))
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": animation time scale " + std::to_string(scale) +
                                                   ", waits count at scale 1");
    // The time is kept on the group, while the entry pushed below only marks the wait. One second
    // at a scale of 2 becomes 0.5.
    m_currentGroup_->waitTime = seconds / PlayEnumerator::WaitTimeScale();
    auto wait = std::make_unique<PlayEnumerator>();
    wait->tag = "Wait";
    wait->isWait = true;
    wait->callback = std::move(callback);
    m_currentGroup_->stack.push_back(std::move(wait));
    return {};
}

void TvBehaviour::Start() { TvStart(); }

void TvBehaviour::Update() {
    m_currentGroup_ = nullptr;
    if (!m_Next_.empty()) {
        std::move(m_Next_.begin(), m_Next_.end(), std::back_inserter(m_groupList_));
        m_Next_.clear();
    }
    // Over the list as it stands now: groups started meanwhile wait for the next frame step, and groups
    // removed meanwhile are still stepped.
    stepping_ = m_groupList_;
    try {
        for (const auto& group : stepping_) {
            m_currentGroup_ = group.get();
            group->Step();
        }
    } catch (...) {
        // A routine's failure goes on to the frame loop, which logs it; the next frame step goes on.
        m_currentGroup_ = nullptr;
        stepping_.clear();
        throw;
    }
    m_currentGroup_ = nullptr;
    stepping_.clear();
    // Groups leave only after the loop, once their stack is empty, so TvUpdate already sees
    // finished tags as gone.
    std::erase_if(m_groupList_, [](const auto& group) { return group->stack.empty(); });
    TvUpdate();
    if (std::exchange(m_EndRemoveAll_, false)) DropAllGroups();
}

void TvBehaviour::OnDestroy() {
    TvDestroy();
    m_currentGroup_ = nullptr;
    // A frame step in progress may still share these groups through stepping_, so emptying the
    // lists alone would not end them; each group is cleared first.
    for (const auto& group : m_groupList_) group->Clear();
    DropAllGroups();
}
