/*
 * Opens the notice page in a newly created popup, and follows the inherited closing steps with a
 * sound.
 */
#include "shell/Information.h"

#include "content/SoundManager.h"

Information* Information::Create(const std::string& link) {
    Information* popup = CreateView<Information>(BundlePath, TemplatePath);
    if (popup) popup->OpenPage(WebViewType::INFOMATION, link);
    return popup;
}

void Information::CloseExec() {
    WebPagePopup::CloseExec();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(CloseSe);
}
