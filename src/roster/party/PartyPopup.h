#pragma once
// The full-screen popup over the quest entry form that carries the party view; the view inside
// notices the quest map and shows its popup setting. Once gone it shows the map character again and
// runs the action the opener gave, with which the form reloads its teams.

#include "shell/PopupBase.h"

#include <cstdint>
#include <functional>

/// Main thread only.
class PartyPopup final : public PopupBase {
public:
    static constexpr const char* ObjectName = "PartyPopup";
    static constexpr const char* PartyName = "Party";

    /// The holder filling the popup root with the party view in it, not shown yet; nullptr (logged, the
    /// holder gone) when there is no running frame loop or the party template cannot be loaded. The
    /// quest group is taken and not used.
    static PartyPopup* Create(int32_t questGroupId);

    /// Run after the popup has gone, while the quest map's character is there.
    void SetClosedAction(std::function<void()> closed) { closed_ = std::move(closed); }

protected:
    /// The holder shows from the second frame on, then the common in-animation plays; the base keeps
    /// the scroll views still until it has ended.
    engine::Routine AppearEnumerator() override;
    void OnAfterDisappear() override;

private:
    std::function<void()> closed_;
};
