/*
 * Offers the gem shop on top of itself and decides what follows when the offer ends. Yes leaves
 * the offer open, No closes it and looks for a follow-up popup, and CloseByGemPurchase closes it
 * with no follow-up. These three ignore a call once the close is running. Instance finds the offer
 * by searching the runtime's object tree, so no static pointer has to be kept in step with its
 * lifetime.
 */
#include "shop/ContinueGemPurchaseConfirm.h"

#include "content/MasterQuest.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "shop/GemPurchase.h"
#include "shop/GemPurchaseInputListeners.h"

ContinueGemPurchaseConfirm* ContinueGemPurchaseConfirm::Create() {
    auto* popup = CreateView<ContinueGemPurchaseConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    const engine::Object& root = popup->GetObject();
    popup->m_NodeGroup.CloseButton = FindNodeComponent<engine::Button>(root, "Ref_Node_window/Ref_CloseButton");
    popup->m_NodeGroup.YesButton = FindNodeComponent<engine::Button>(root, "Ref_ContinueGemPurchaseConfirm/Ref_YesButton");
    popup->m_NodeGroup.NoButton = FindNodeComponent<engine::Button>(root, "Ref_ContinueGemPurchaseConfirm/Ref_NoButton");
    return popup;
}

ContinueGemPurchaseConfirm* ContinueGemPurchaseConfirm::Instance() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    // The first match in root order is returned; an offer whose close is running is passed over
    // and the search goes on.
    for (engine::Object* root : runtime->Roots())
        for (auto* offer : root->GetComponentsInChildren<ContinueGemPurchaseConfirm>())
            if (!offer->IsRunningDisappearEnumeartor()) return offer;
    return nullptr;
}

void ContinueGemPurchaseConfirm::OnYesButton() {
    if (IsRunningDisappearEnumeartor()) return;
    GemPurchase::Open(PurchaseType::GemPurchase);
}

void ContinueGemPurchaseConfirm::OnNoButton() {
    if (IsRunningDisappearEnumeartor()) return;
    // The close starts first, so Instance already passes over this offer while OpenNextView runs.
    Disappear();
    OpenNextView();
}

void ContinueGemPurchaseConfirm::OpenNextView() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    if (!scenes || scenes->ActiveScene() != SceneList::Scene::QuestMap) return;
    const engine::Runtime* runtime = engine::Runtime::Current();
    // Each link may be absent: the runtime, the entry form, its selected difficulty button or that
    // button's quest. A gap at any point ends the method with nothing opened.
    const QuestEntryForm* form = runtime ? runtime->FindObjectOfType<QuestEntryForm>() : nullptr;
    const QuestEntryFormDifficultyButton* difficulty = form ? form->SelectedDifficultyButton() : nullptr;
    if (!difficulty || !difficulty->Quest()) return;
    if (LackOfQuestStartAp* shortage = LackOfQuestStartAp::Create(difficulty->Quest()->id())) shortage->Appear();
}

void ContinueGemPurchaseConfirm::CloseByGemPurchase() {
    if (IsRunningDisappearEnumeartor()) return;
    Disappear();
}

std::optional<InputListenerClass> ContinueGemPurchaseConfirm::InputListenerType() const {
    return InputListenerClass::Of<ContinueGemPurchaseConfirm_InputListener>();
}
