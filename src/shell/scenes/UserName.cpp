/*
 * Drives the registration popup from the typed name to the start of the login. Update keeps the
 * decide button in step with the text, StartUserRegist sends the name with a masked random value,
 * and OnRegistered checks the answer, stores the account and closes the popup. m_Login carries the
 * outcome: it is cleared when a registration starts and set once the account is stored, and
 * OnAfterDisappear starts the login only if it is set. Failures found here go to
 * Login::FailToTitle instead.
 */
#include "shell/scenes/UserName.h"

#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "net/AccountRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/Language.h"
#include "sdk/net/HTTPRequest.h"
#include "shell/DeviceManager.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/Login.h"
#include "shell/scenes/LoginProcedure.h"
#include "shell/scenes/Title.h"
#include "shell/scenes/UserNameInputListener.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

/// Blanks are Unicode's: the full-width U+3000 a Japanese keyboard types counts as one.
bool BlankOnly(const std::string& text) {
    const std::u32string codepoints = engine::DecodeUtf8(text);
    // all_of is true for an empty range, so an empty name counts as blank too. A name of two
    // U+3000 is blank, while a space followed by a letter is not.
    return std::all_of(codepoints.begin(), codepoints.end(),
                       [](char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); });
}

}  // namespace

UserNameNodeGroup::UserNameNodeGroup(const engine::Object& root)
    : UserNameText(FindNodeComponent<engine::InputField>(root, "Ref_InputField")),
      ButtonRandom(FindNodeComponent<engine::Button>(root, "Ref_Button_NameRandom")),
      ButtonClose(FindNodeComponent<engine::Button>(root, "Ref_ButtonClose")),
      ButtonCloseText(FindNodeComponent<engine::Text>(root, "Ref_ButtonClose/Ref_Text")) {}

UserName* UserName::Create() {
    UserName* popup = AssetBundleCache::CreateView<UserName>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The nodes can be looked up only once the view exists. While the group is unfilled, Update
    // returns early for lack of an input field.
    popup->m_NodeGroup = UserNameNodeGroup(popup->GetObject());
    return popup;
}

std::optional<InputListenerClass> UserName::InputListenerType() const {
    return InputListenerClass::Of<UserNameInputListener>();
}

void UserName::Update() {
    PopupBase::Update();
    engine::InputField* field = m_NodeGroup.UserNameText.Get();
    if (!field) return;
    // Checked on every Update, so the button follows the text without a change event from the
    // field.
    if (engine::Button* decide = m_NodeGroup.ButtonClose.Get()) decide->SetInteractable(!BlankOnly(field->GetText()));
    // The first focus clears the text the field came with. The flag then stays set, so focusing
    // again keeps what the player has typed.
    if (!m_InputFocued && field->IsFocused()) {
        field->SetText("");
        m_InputFocued = true;
    }
}

void UserName::StartUserRegist() {
    // Cleared first, so that closing the popup after a failed attempt does not start the login.
    m_Login = false;
    net::wire::UserRegistRequest body;
    body.Name = m_NodeGroup.UserNameText ? m_NodeGroup.UserNameText->GetText() : std::string();
    body.DeviceToken = DeviceManager::GetDeviceToken();
    body.Locale = Tessera::Localization::Language::CurrentLanguage();
    auto indicator = NetworkIndicator::Create("user/regist", net::WriteRecord(body));
    // One random value serves both halves of the handshake: it is masked with the public key for
    // the request, and OnRegistered later combines it with the server's authorization key. A fresh
    // value there would not match what the server was sent.
    const auto random = Tessera::Accounts::RandomString::Create(RandomLength);
    auto mask = Tessera::Accounts::MaskData::Create(GameConfig::PublicKey(), random);
    if (!mask) {
        // Returns before Appear is called on the indicator.
        Login::FailToTitle("user/regist: the configured public key cannot mask the handshake: " + mask.Error());
        return;
    }
    indicator->Request()->SetHeader("X-MASK-DATA", mask->ToString());
    // The popup may be gone when the answer arrives, hence the tested reference. The random value
    // is captured by copy because the local one ends with this function.
    indicator->SetSuccessAction([self = engine::Ref<UserName>(this), random](NetworkIndicator& done) {
        if (self) self->OnRegistered(done, random);
    });
    indicator->Appear();
}

void UserName::OnRegistered(NetworkIndicator& indicator, const Tessera::Accounts::RandomString& random) {
    using namespace Tessera::Accounts;
    // The server has made the account: an answer that cannot give the device its key and search id
    // fails the registration before anything is stored.
    const net::wire::ResponseData* data = indicator.ReceivedData();
    if (!data) {
        Login::FailToTitle("user/regist: the answer carries no data");
        return;
    }
    const std::string searchId = data->UserMaster.search_id.value_or("");
    // A search id of "0" is treated like a missing one.
    if (searchId.empty() || searchId == "0") {
        Login::FailToTitle("user/regist: the answer carries no search id");
        return;
    }
    const std::string authorizationKey = data->Extra.AuthorizationKey.value_or("");
    if (authorizationKey.empty()) {
        Login::FailToTitle("user/regist: the answer carries no authorization key");
        return;
    }
    auto key = CommonKey::Create(authorizationKey, random);
    if (!key) {
        Login::FailToTitle("user/regist: " + key.Error());
        return;
    }
    // Reached only after the data, the search id, the authorization key and the common key have
    // all passed, so a refused answer leaves the held user as it was.
    SaveData::User() = std::make_shared<SaveUser>(data->UserMaster);
    // The key and the search id are one account: both reach the file in the same write, so that a
    // kill between them cannot leave a key without its id.
    CommonKey::Store(*key, "_" + GameConfig::Host(), false);
    StoredPreferences::SetString(Title::SearchIdKey(), searchId);
    StoredPreferences::Save(true);
    // Must be set before Disappear, because OnAfterDisappear reads it to decide whether the login
    // starts.
    m_Login = true;
    Disappear();
}

void UserName::OnAfterDisappear() {
    if (m_Login) GetLoginProcedure().Start();
}
