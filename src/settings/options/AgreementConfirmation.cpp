/*
 * Asks for consent to the terms and hands the answer to the title view. Each answer is written to
 * SaveData::AgreementFlg before the popup disappears, because OnAfterDisappear reads that flag to
 * tell agreeing from disagreeing. Agreeing continues the title from that hook, while disagreeing
 * calls the title directly after closing.
 */
#include "settings/options/AgreementConfirmation.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/options/AgreementConfirmation_InputListener.h"
#include "settings/options/Agreements.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"

namespace {

/// The one title view in the scene; nullptr (logged) when none is shown.
Title* ShownTitle() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Looked up at each call instead of being kept, so callers have to test for null.
    Title* title = runtime ? runtime->FindObjectOfType<Title>() : nullptr;
    if (!title) engine::Log(engine::LogLevel::Warning, "agreement: no title view in the scene");
    return title;
}

}  // namespace

AgreementConfirmation_NodeGroup::AgreementConfirmation_NodeGroup(const engine::Object& root)
    : TOSButton(FindNodeComponent<engine::Button>(root, "Ref_Button_TOS")),
      AgreeButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Agree")),
      DisagreeButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Disagree")) {}

AgreementConfirmation* AgreementConfirmation::Create() {
    AgreementConfirmation* popup = CreateView<AgreementConfirmation>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = AgreementConfirmation_NodeGroup(popup->GetObject());
    return popup;
}

void AgreementConfirmation::OnTOSButton() {
    if (Agreements* terms = Agreements::Create()) terms->Appear();
}

void AgreementConfirmation::OnAgreeButton() {
    SaveData::AgreementFlg() = true;
    // Without a title the popup still closes, but no version is stored.
    if (const Title* title = ShownTitle()) {
        Tessera::Accounts::StoredPreferences::SetString(Title::TermVersionKey(), title->TermVersion());
        Tessera::Accounts::StoredPreferences::Save(true);
    }
    Disappear();
}

void AgreementConfirmation::OnDisagreeButton() {
    // Cleared first: a flag left true from an earlier agreement would make OnAfterDisappear
    // continue the start that is being declined.
    SaveData::AgreementFlg() = false;
    Disappear();
    if (Title* title = ShownTitle()) title->PlayReturn();
}

void AgreementConfirmation::OnAfterDisappear() {
    if (!SaveData::AgreementFlg()) return;
    if (Title* title = ShownTitle()) title->ProceedWithAccount();
}

std::optional<InputListenerClass> AgreementConfirmation::InputListenerType() const {
    return InputListenerClass::Of<AgreementConfirmation_InputListener>();
}
