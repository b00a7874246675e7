/*
 * Builds the popup for either mode and runs what follows its closing. Both entry points start from
 * Build, which leaves the frames and the page hidden, then turn on one frame and let ShowRow hang
 * a GPGS row on the page. Appear comes last, so the row's after-appear action is already
 * registered when the popup comes in. OnAfterDisappear ends the path for both modes; link mode
 * leaves m_RecoveryCallback empty, so there only the options hub can follow.
 */
#include "settings/datalink/DataLink.h"

#include "engine/Button.h"
#include "quest/menus/QuestOptions.h"
#include "settings/datalink/DataLinkManager.h"
#include "settings/datalink/DataLinkServiceStatus.h"
#include "settings/datalink/DataLink_InputListener.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"

#include <algorithm>
#include <utility>

namespace {

using net::wire::DataLinkServiceType;
using net::wire::DataLinkStatus;

// An empty reference is skipped, so a template that lacks the node does not stop the popup from
// being built.
void SetShown(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* target = node.Get()) target->SetActive(shown);
}

/// The GPGS entry of the list, first of its kind; not linked when there is none.
DataLinkStatus GpgsStatus(const net::wire::List<DataLinkStatus>& statuses) {
    // The list holds the service as a plain number, hence the cast of the enum. With entries GC,
    // GPGS (linked), GPGS (not linked), the second one is returned.
    const auto gpgs = std::find_if(statuses.begin(), statuses.end(), [](const DataLinkStatus& status) {
        return status.ServiceType == static_cast<int32_t>(DataLinkServiceType::GPGS);
    });
    return gpgs != statuses.end() ? *gpgs : DataLinkStatus{static_cast<int32_t>(DataLinkServiceType::GPGS), false};
}

}  // namespace

DataLink_NodeGroup::DataLink_NodeGroup(const engine::Object& root)
    : DataLinkFormat(root.Find("Ref_DataLinkFormat")),
      DataRestorationFormat(root.Find("Ref_DataRestorationFormat")),
      DatalinkServiceStatusPage_01(root.Find("Ref_DatalinkServiceStatusPage_01")),
      DatalinkServiceStatusPage_02(root.Find("Ref_DatalinkServiceStatusPage_02")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_CloseButton")) {}

DataLink* DataLink::Build() {
    DataLink* popup = CreateView<DataLink>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The lookups start at the view's own object, so the group can only be filled once CreateView
    // has succeeded.
    popup->m_NodeGroup = DataLink_NodeGroup(popup->GetObject());
    const DataLink_NodeGroup& nodes = popup->m_NodeGroup;
    SetShown(nodes.DataLinkFormat, false);
    SetShown(nodes.DataRestorationFormat, false);
    SetShown(nodes.DatalinkServiceStatusPage_01, false);
    if (nodes.CloseButton) nodes.CloseButton->GetObject().SetActive(true);
    return popup;
}

void DataLink::AppearLinkView() {
    // A first entry per service counts; a list without GPGS gives a row that is not linked.
    DataLinkManager::GetStatusRequest([](const net::wire::List<DataLinkStatus>& statuses) {
        // Nothing is built until the statuses arrive, so a failed build here just leaves the
        // screen as it was.
        DataLink* popup = Build();
        if (!popup) return;
        SetShown(popup->m_NodeGroup.DataLinkFormat, true);
        if (DataLinkServiceStatus* row = DataLinkServiceStatus::CreateLinkView(GpgsStatus(statuses), *popup))
            popup->ShowRow(*row);
        popup->Appear();
    });
}

DataLink* DataLink::AppearRecoveryView(std::function<void()> afterTakeOver) {
    DataLink* popup = Build();
    // On failure afterTakeOver is dropped without being run; nullptr is the caller's only sign of
    // that.
    if (!popup) return nullptr;
    SetShown(popup->m_NodeGroup.DataRestorationFormat, true);
    if (DataLinkServiceStatus* row = DataLinkServiceStatus::CreateRecoveryView(DataLinkServiceType::GPGS, *popup))
        popup->ShowRow(*row);
    // Stored before Appear, so it is in place however soon the popup closes again.
    popup->m_RecoveryCallback = std::move(afterTakeOver);
    popup->Appear();
    return popup;
}

void DataLink::ShowRow(DataLinkServiceStatus& row) {
    engine::Object* page = m_NodeGroup.DatalinkServiceStatusPage_01.Get();
    // Without a page the row is neither attached nor given its after-appear action.
    if (!page) return;
    row.GetObject().SetParent(page, false);
    page->SetActive(true);
    row.GetObject().SetActive(true);
    // The row's buttons take touches once the popup has come in.
    AddAfterAppearAction([row = engine::Ref<DataLinkServiceStatus>(&row)](ViewBase&) {
        // The action runs later than this call, so the reference is tested again before use.
        if (row) row->AppearImmediately();
    });
}

void DataLink::OnAfterDisappear() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // A missing scene manager counts as being away from the title, so the hub opens then too.
    if (!manager || manager->ActiveScene() != SceneList::Scene::Title)
        if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
    // The exchange empties the member before the call, so the callback runs at most once, even if
    // it leads back here.
    if (const std::function<void()> callback = std::exchange(m_RecoveryCallback, {})) callback();
}

std::optional<InputListenerClass> DataLink::InputListenerType() const {
    return InputListenerClass::Of<DataLink_InputListener>();
}
