#include "roster/party/PartyPopup.h"

#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/routes/MiniChara.h"
#include "roster/party/Party.h"

#include <utility>

PartyPopup* PartyPopup::Create(int32_t /*questGroupId*/) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) {
        engine::Log(engine::LogLevel::Warning, "party popup: no frame loop runs; no popup");
        return nullptr;
    }
    engine::Object& holder = runtime->CreateObject(ObjectName);
    // Under the popup root before the view is built: the template lays its anchored nodes out on the
    // rectangle its parent has then, which must already be the whole screen.
    if (engine::Object* root = PopupBase::ParentNode()) holder.SetParent(root, false);
    auto& rect = holder.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    Party* party = ViewBase::CreateView<Party>(Party::BundlePath, Party::TemplatePath, &holder);
    if (!party) {
        runtime->DestroyImmediate(holder);
        return nullptr;
    }
    party->GetObject().SetName(PartyName);
    party->GetObject().SetParent(&holder, false);
    // As a popup the holder stays the popup root's last child, where the party view's back key looks for it.
    return &holder.AddComponent<PartyPopup>();
}

engine::Routine PartyPopup::AppearEnumerator() {
    auto* group = GetObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &GetObject().AddComponent<engine::CanvasGroup>();
    const engine::Ref<engine::CanvasGroup> alpha = group;
    group->SetAlpha(0);
    co_await engine::NextFrame{};
    if (engine::CanvasGroup* shown = alpha.Get()) shown->SetAlpha(1);
    co_await PopupBase::AppearEnumerator();
}

void PartyPopup::OnAfterDisappear() {
    if (MiniChara* chara = MiniChara::Instance()) {
        chara->GetObject().SetActive(true);
        if (closed_) std::exchange(closed_, {})();
    }
    PopupBase::OnAfterDisappear();
}
