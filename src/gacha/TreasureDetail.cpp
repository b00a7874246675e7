/*
 * Shows the treasure-hunt reward list in a popup. Create stores the road and the step reached,
 * SetUp finds the nodes, and OnAfterAppear builds the page from the stored values. The listener,
 * which the popup names as its input class, closes it from the close button.
 */
#include "gacha/TreasureDetail.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "gacha/TreasureDetailPage.h"

#include <utility>

TreasureDetail_NodeGroup::TreasureDetail_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_PopFrame/Ref_CloseButton")), PagePosition(root.Find("Ref_PopFrame/Ref_PagePosition")) {}

TreasureDetail* TreasureDetail::Create(std::vector<net::wire::TreasuresItemList> roadList, int moveNum) {
    auto* popup = CreateView<TreasureDetail>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_ListItem = std::move(roadList);
    popup->m_MoveNum = moveNum;
    return popup;
}

std::optional<InputListenerClass> TreasureDetail::InputListenerType() const {
    return InputListenerClass::Of<TreasureDetail_InputListener>();
}

void TreasureDetail::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = TreasureDetail_NodeGroup(GetObject());
}

void TreasureDetail::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    // A repeated call builds no second page while the first one lives.
    if (page_) return;
    engine::Object* parent = m_NodeGroup.PagePosition.Get();
    // The list is passed as a copy, so ListItem still answers afterwards. Without its position
    // node the page goes directly under the popup.
    page_ = TreasureDetailPage::Create(m_ListItem, parent ? *parent : GetObject(), m_MoveNum);
}

void TreasureDetail_InputListener::SetUp() {
    const engine::Ref<TreasureDetail> popup = GetComponent<TreasureDetail>();
    if (!popup) return;
    if (engine::Object* node = popup->NodeGroup().CloseButton.Get())
        if (auto* button = node->GetComponent<engine::Button>())
            AddClickListener(*button, [popup] {
                // A tap while the popup is already closing is ignored, so Disappear is not started
                // twice.
                if (popup && !popup->IsRunningDisappearEnumeartor()) popup->Disappear();
            });
}
