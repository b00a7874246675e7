/*
 * Adapts the two character growth views to the ports through which other code opens and inspects
 * them. Opening creates a view, while the queries search the running scene for an existing one and
 * copy out a few of its values.
 */
#include "roster/growth/GrowthViewPorts.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/growth/CharaExtend.h"
#include "roster/growth/CharaExtendForSkill.h"

#include <utility>

void RosterSkillGrowthView::Open(engine::Object& parent, const Request& request, std::function<void()> onOk) {
    ::CharaExtendForSkill* view = ::CharaExtendForSkill::Create(request.type, request.resourceId, request.before, request.after);
    if (!view) {
        // If the view cannot be created, the callback runs at once, so a caller waiting for OK is
        // not left hanging.
        onOk();
        return;
    }
    view->GetObject().SetParent(&parent, false);
    // Parent, mode and OK action are all set before Appear, so the view starts fully configured.
    view->m_Mode = request.mode;
    view->AddOkButtonClickAction([onOk = std::move(onOk)](::CharaExtendForSkill&) { onOk(); });
    view->Appear();
}

ViewBase* RosterCharacterView::Create(int32_t charaId) { return ::CharaExtend::Create(charaId); }

std::optional<GrowthPort::CharaExtendView> RosterGrowthPort::CharaExtend() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    // The leading colons are needed: inside this class the plain name means the member function,
    // not the view type.
    const auto* view = runtime ? runtime->FindObjectOfType<::CharaExtend>() : nullptr;
    if (!view) return std::nullopt;
    return CharaExtendView{view->charaId, view->cueIndex};
}

std::optional<GrowthPort::CharaExtendForSkillView> RosterGrowthPort::CharaExtendForSkill() const {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const auto* view = runtime ? runtime->FindObjectOfType<::CharaExtendForSkill>() : nullptr;
    // An empty result covers both cases, no current runtime and no such view in it.
    if (!view) return std::nullopt;
    return CharaExtendForSkillView{view->m_ResID, view->m_Rank};
}
