#pragma once
// The queue of information banners ("hidden route opened", "difficulty unlocked", ...): one banner at
// a time, in request order, each from the common banner template with one sound.

#include "engine/Ref.h"
#include "engine/SingletonComponent.h"
#include "ui/CutinInfoNode.h"

#include <deque>
#include <string_view>

namespace engine {
class Object;
}  // namespace engine

/// Main thread only; one live instance, reached through Instance().
class CutinInfoManager : public SingletonComponent<CutinInfoManager> {
public:
    static constexpr std::string_view TemplatePath = "Download/UiScene/Pack_Common/CutinInfo/CutinInfo.prefab";
    static constexpr std::string_view NodeParent = "Ref_Node_pos";
    static constexpr std::string_view OutState = "Out";
    static constexpr const char* Sound = "se_cmn_trajectory_01";

    /// Queues a banner; it shows once every earlier one has gone.
    void RequestCutin(CutinInfoNode node);
    /// The kind of the banner on screen; None between banners.
    CutinInfoNode CurrentCutinInfo() const { return currentCutinInfo_; }
    engine::Object* CurrentCutin() const { return m_CurrentCutin_.Get(); }
    std::size_t QueuedCount() const { return m_RequestQueue_.size(); }
    /// Whether a banner of the kind is on screen or waiting; false once the queue has dropped it.
    bool HoldsCutin(CutinInfoNode node) const;

protected:
    void Update() override;

private:
    void ShowNext();
    bool CurrentHasEnded() const;

    std::deque<CutinInfoNode> m_RequestQueue_;
    engine::Ref<engine::Object> m_CurrentCutin_;
    CutinInfoNode currentCutinInfo_ = CutinInfoNode::None;
};
