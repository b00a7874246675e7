/*
 * Builds the notice popup of an event period and closes it along one path. Create finds the
 * period's row, makes the view, collects its nodes and starts the page in the page area. The close
 * button, the back key and a page that fails to load all end in CloseExec.
 */
#include "events/top/EventInfo.h"

#include "content/MasterEventTop.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "events/top/EventInfo_InputListener.h"
#include "events/top/EventTopRules.h"
#include "shell/ViewNodeLookup.h"

EventInfo_NodeGroup::EventInfo_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Offset/Ref_Button_Close")),
      WebView(root.Find("Ref_Offset/Ref_WebView")) {}

EventInfo* EventInfo::Create(int32_t eventPeriodId) {
    // The row is looked up before the view is made, so a period without one leaves no half-built
    // popup behind.
    const auto row = EventTopRules::FindEventTop(eventPeriodId);
    if (!row) {
        engine::Log(engine::LogLevel::Warning,
                    "EventInfo: no event_top.csv row for period " + std::to_string(eventPeriodId) + "; no notice");
        return nullptr;
    }
    EventInfo* info = CreateView<EventInfo>(BundlePath, TemplatePath);
    if (!info) return nullptr;
    info->m_NodeGroup = EventInfo_NodeGroup(info->GetObject());
    info->m_Link = EventTopRules::RuleLink(*row, eventPeriodId);
    if (engine::Object* area = info->m_NodeGroup.WebView.Get()) {
        info->m_PopupWebView = PopupWebView::Create(*area, WebViewType::EVENT_INFO, info->m_Link);
        // The action may run after the popup is gone; the Ref is tested again at that moment.
        const engine::Ref<EventInfo> self = info;
        info->m_PopupWebView->SetFailureAction([self] {
            if (self) self->CloseExec();
        });
    } else {
        engine::Log(engine::LogLevel::Error, "EventInfo: the template has no Ref_Offset/Ref_WebView for its page");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(OpenSe);
    return info;
}

void EventInfo::CloseExec() {
    if (m_PopupWebView) m_PopupWebView->Close();
    // A second call during the closing animation, say from the button and then a page failure,
    // does not start Disappear again.
    if (!IsRunningDisappearEnumeartor()) Disappear();
}

void EventInfo::OnBackKey() {
    // The key acts only while this popup counts as the nearest one.
    if (IsNeareset()) CloseExec();
}

std::optional<InputListenerClass> EventInfo::InputListenerType() const {
    return InputListenerClass::Of<EventInfo_InputListener>();
}
