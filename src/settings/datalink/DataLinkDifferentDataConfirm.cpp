/*
 * Sets two accounts side by side and runs exactly one of three actions for the player's choice.
 * Create looks up the nodes, hides what depends on the data, then turns on one header, the footer
 * and both sides. Index 0 is this device's account and index 1 the other one, in the page array,
 * the button array and ShowSide alike. The three button handlers all end in Choose, which drops
 * the actions not taken and closes the popup.
 */
#include "settings/datalink/DataLinkDifferentDataConfirm.h"

#include "engine/Button.h"
#include "settings/datalink/DataLinkDifferentDataConfirm_InputListener.h"
#include "settings/datalink/DataLinkListItem.h"
#include "shell/ViewNodeLookup.h"

#include <string>
#include <utility>

namespace {

using net::wire::DataLinkServiceType;

// The names are appended directly, so the trailing slash is part of the path.
constexpr const char* TextGroup = "Ref_DifferentDataConfirmText/";

// Sides count from 0 in the code and from 1 in the template: side 0 with
// "Ref_DatalinkListItemPage" gives "Ref_DifferentData_1/Ref_DatalinkListItemPage".
std::string Side(std::size_t side, const char* child) {
    return "Ref_DifferentData_" + std::to_string(side + 1) + "/" + child;
}

void Hide(const engine::Ref<engine::Object>& node) {
    if (engine::Object* target = node.Get()) target->SetActive(false);
}

}  // namespace

DataLinkDifferentDataConfirm_NodeGroup::DataLinkDifferentDataConfirm_NodeGroup(const engine::Object& root)
    : HeaderOrvik(root.Find(std::string(TextGroup) + "Ref_DifferentDataConfirmText_Header_Orvik")),
      HeaderFB(root.Find(std::string(TextGroup) + "Ref_DifferentDataConfirmText_Header_FB")),
      HeaderGC(root.Find(std::string(TextGroup) + "Ref_DifferentDataConfirmText_Header_GC")),
      HeaderGPGS(root.Find(std::string(TextGroup) + "Ref_DifferentDataConfirmText_Header_GPGS")),
      Footer(root.Find(std::string(TextGroup) + "Ref_Datalink_ConfirmText_Footer")),
      CancelButton(FindNodeComponent<engine::Button>(root, "button_cancel")) {
    for (std::size_t side = 0; side < Pages.size(); ++side) {
        Pages[side] = root.Find(Side(side, "Ref_DatalinkListItemPage"));
        SideButtons[side] = FindNodeComponent<engine::Button>(root, Side(side, "Ref_button_play_datalink"));
    }
}

DataLinkDifferentDataConfirm* DataLinkDifferentDataConfirm::Create(const net::wire::MigrateConfirmData& data,
                                                                   std::function<void()> selfAction,
                                                                   std::function<void()> otherAction,
                                                                   std::function<void()> cancelAction) {
    auto* popup = CreateView<DataLinkDifferentDataConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = DataLinkDifferentDataConfirm_NodeGroup(popup->GetObject());
    // The records are kept as members so that Self() and Other() can be read after Create has
    // returned. data.Self is a plain record, so self_ holds a value from here on.
    popup->self_ = data.Self;
    popup->other_ = data.Other;
    popup->selfAction_ = std::move(selfAction);
    popup->otherAction_ = std::move(otherAction);
    popup->cancelAction_ = std::move(cancelAction);
    const DataLinkDifferentDataConfirm_NodeGroup& nodes = popup->m_NodeGroup;
    // Hiding has to come before the header choice and the ShowSide calls below, which only turn
    // nodes on. The cancel button is left as the template has it.
    for (const auto* node : {&nodes.HeaderOrvik, &nodes.HeaderFB, &nodes.HeaderGC, &nodes.HeaderGPGS, &nodes.Footer,
                             &nodes.Pages[0], &nodes.Pages[1]})
        Hide(*node);
    for (const auto& button : nodes.SideButtons)
        if (button) button->GetObject().SetActive(false);
    const engine::Ref<engine::Object>* header = nullptr;
    // The header follows the service of this device's record; for GPGS only HeaderGPGS is turned
    // on. A value outside the four cases leaves the pointer null, and no header is shown.
    switch (data.Self.ServiceType) {
        case DataLinkServiceType::GC: header = &nodes.HeaderGC; break;
        case DataLinkServiceType::GPGS: header = &nodes.HeaderGPGS; break;
        case DataLinkServiceType::ORVIK_ID: header = &nodes.HeaderOrvik; break;
        case DataLinkServiceType::FACEBOOK: header = &nodes.HeaderFB; break;
    }
    // Two tests are needed: the pointer says whether a case matched, the reference whether the
    // template has that node.
    if (header && *header) (*header)->SetActive(true);
    if (nodes.Footer) nodes.Footer->SetActive(true);
    popup->ShowSide(0, popup->self_);
    popup->ShowSide(1, popup->other_);
    return popup;
}

// The index is not checked, so side must be 0 or 1. The page and the button are handled
// separately: a side with an empty account, or without a page, still gets its button.
void DataLinkDifferentDataConfirm::ShowSide(std::size_t side, const std::optional<net::wire::DataLinkUserData>& account) {
    if (engine::Object* page = m_NodeGroup.Pages[side].Get()) {
        page->SetActive(true);
        if (DataLinkListItem* item = DataLinkListItem::Create(account, *page)) item->GetObject().SetActive(true);
    }
    if (engine::Button* button = m_NodeGroup.SideButtons[side].Get()) button->GetObject().SetActive(true);
}

// The member pointer picks which action to run. Pressing side 2 moves otherAction_ into the local,
// empties all three members, runs the local and then closes; a cancel pressed after that finds
// nothing to run.
void DataLinkDifferentDataConfirm::Choose(std::function<void()> DataLinkDifferentDataConfirm::*chosen) {
    // One answer: the other actions go with it.
    const std::function<void()> action = std::exchange(this->*chosen, {});
    selfAction_ = otherAction_ = cancelAction_ = {};
    if (action) action();
    Disappear();
}

void DataLinkDifferentDataConfirm::OnSelfButton() { Choose(&DataLinkDifferentDataConfirm::selfAction_); }
void DataLinkDifferentDataConfirm::OnOtherButton() { Choose(&DataLinkDifferentDataConfirm::otherAction_); }
void DataLinkDifferentDataConfirm::OnCancelButton() { Choose(&DataLinkDifferentDataConfirm::cancelAction_); }

std::optional<InputListenerClass> DataLinkDifferentDataConfirm::InputListenerType() const {
    return InputListenerClass::Of<DataLinkDifferentDataConfirm_InputListener>();
}
