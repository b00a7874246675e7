/*
 * Leads from a button press to the road page by way of one server request. The button creates the
 * popup, which sends the request once it has appeared and gets the answer in Success. With a
 * campaign, Success brings the stored period up to date and builds the page inside the popup;
 * without one, it closes the popup and opens a message whose handler removes the button. The gacha
 * scene's flag is lowered before the page is built and raised again after the popup has gone.
 */
#include "gacha/TreasureHuntPopUp.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/TreasureHuntPage.h"
#include "net/GachaStoreRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "shell/CommonPopupNodes.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"

#include <memory>

namespace {

// Does nothing when no gacha scene exists.
void SetPagesTurning(bool turning) {
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = turning;
}

}  // namespace

void TreasureHuntButton::Start() {
    engine::Button* button = GetObject().GetComponent<engine::Button>();
    // A button on the object itself comes first; its children are searched only when it has none.
    if (!button) button = GetObject().GetComponentInChildren<engine::Button>(true);
    if (!button) {
        engine::Log(engine::LogLevel::Warning, "treasure hunt: the button's object holds no button");
        return;
    }
    const engine::Ref<TreasureHuntButton> self(this);
    button->OnClick().Add([self] {
        if (self) self->OnClickTrasureHuntButton();
    });
}

void TreasureHuntButton::OnClickTrasureHuntButton() {
    if (TreasureHuntPopUp* popup = TreasureHuntPopUp::Create()) popup->Appear();
}

// Destroys the whole object and not just this component, so the way into the popup goes with it.
void TreasureHuntButton::TreasureHuntPriodError() { GetRuntime().Destroy(GetObject()); }

TreasureHuntPopUp_NodeGroup::TreasureHuntPopUp_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_PopFrame/Ref_CloseButton")), PagePosition(root.Find("Ref_PopFrame/Ref_PagePosition")) {}

TreasureHuntPopUp* TreasureHuntPopUp::Create() { return CreateView<TreasureHuntPopUp>(BundlePath, TemplatePath); }

void TreasureHuntPopUp::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = TreasureHuntPopUp_NodeGroup(GetObject());
}

std::optional<InputListenerClass> TreasureHuntPopUp::InputListenerType() const {
    return InputListenerClass::Of<TreasureHuntPopUp_InputListener>();
}

TreasureHuntPage* TreasureHuntPopUp::Page() const { return page_.Get(); }

void TreasureHuntPopUp::OnAfterAppear() {
    // The appear sequence runs again after nothing; one request per popup.
    if (asked_) return;
    asked_ = true;
    GetTreasuteHuntReward();
}

void TreasureHuntPopUp::GetTreasuteHuntReward() {
    // The catalogue names a body for the call; the server may rely on it.
    auto indicator = NetworkIndicator::Create(InfoPath, net::WriteRecord(net::wire::TreasureHuntRequest{}));
    const engine::Ref<TreasureHuntPopUp> self(this);
    // The action is set before Appear, so it is in place when the answer comes. The popup may be
    // gone by then, hence the tested reference.
    indicator->SetSuccessAction([self](NetworkIndicator& answer) {
        if (self) self->Success(answer);
    });
    indicator->Appear();
}

void TreasureHuntPopUp::Success(NetworkIndicator& indicator) {
    const net::wire::ResponseData* data = indicator.ReceivedData();
    // An answer without data becomes a default record and goes through the same ID test as a real
    // one.
    const net::wire::TreasureInfo info = data ? data->TreasureInfo : net::wire::TreasureInfo{};
    if (info.TreasureHuntID == 0) {
        Disappear();
        CommonPopup::Open(CommonPopupSmallNode::TreasureHuntHoldingError, TreasureEroor);
        return;
    }
    // Each new reward counts as one new step: Point 6 with 2 rewards makes the page walk from step
    // 4 to step 6.
    moveNum = info.Point;
    getItemNum = static_cast<int>(info.UserTreasureHuntGetReward.size());
    // The page reads its rows by the stored period's campaign: without a period of this campaign it
    // would show another campaign's road, or none.
    const auto& stored = TemporaryData::TreasureHunt();
    // Has to happen before the page is created, as its Create looks up the stored id. A period
    // with the same id is kept as it is.
    if (!stored || stored->id() != info.TreasureHuntID)
        TemporaryData::SetTreasureHuntList(std::make_shared<TemporaryTreasureHunt>(
            info.TreasureHuntID, info.start_at.value_or(""), info.end_at.value_or("")));
    SetPagesTurning(false);
    // If no page could be built, page_ stays empty and the popup stays open until it is closed.
    if (TreasureHuntPage* page = TreasureHuntPage::Create(m_NodeGroup.PagePosition.Get(), moveNum, getItemNum)) {
        page_ = engine::Ref<TreasureHuntPage>(page);
        page->Appear();
    }
}

void TreasureHuntPopUp::TreasureEroor(CommonPopup& message) {
    message.Disappear();
    // The button is looked up only now and may no longer exist.
    if (auto* button = message.GetRuntime().FindObjectOfType<TreasureHuntButton>()) button->TreasureHuntPriodError();
}

// Runs on the way out of both outcomes, with a campaign or without.
void TreasureHuntPopUp::OnAfterDisappear() { SetPagesTurning(true); }

void TreasureHuntPopUp_InputListener::SetUp() {
    const engine::Ref<TreasureHuntPopUp> popup = GetComponent<TreasureHuntPopUp>();
    if (!popup) return;
    const auto close = [popup] {
        if (popup) popup->Disappear();
    };
    if (engine::Object* node = popup->NodeGroup().CloseButton.Get())
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, close);
    // The back key goes through the same close as the button, but only while this popup is on top,
    // so that one press does not also close it beneath another.
    AddAndroidBackButtonListener([popup, close] {
        if (popup && popup->IsNeareset()) close();
    });
}
