#pragma once
// The common part of the two pieces of the first run's opening sequence: a background placed behind
// the popups, an end action called once when the piece has played, and closing.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <functional>
#include <string>

class DownloadOpeningView : public ViewBase {
public:
    /// The background's parent, drawn behind the canvas's popups.
    static constexpr const char* BackParentName = "AfterCanvasRoot";
    static constexpr const char* BackTemplate = "Back.prefab";

    /// Whether the view's animation state has played through once; true without an animator.
    bool AnimationPlayedThrough() const;

protected:
    /// Gives the view a canvas group, stores the end action and places the bundle's background.
    void Prepare(const std::string& bundlePath, std::function<void()> endAction);
    /// Calls the end action once, then Disappear.
    void Close();
    /// The background goes with the view.
    void OnDestroy() override;

private:
    std::function<void()> m_EndAction;
    engine::Ref<engine::Object> back_;
};
