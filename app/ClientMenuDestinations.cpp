#include "ClientMenuDestinations.h"

#include "engine/Runtime.h"
#include "home/MyPage.h"
#include "shell/Information.h"

void ClientMenuDestinations::OpenInformation() {
    if (Information* information = Information::Create("")) information->Appear();
}

void ClientMenuDestinations::CharacterChangeExec() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (MyPage* page = runtime ? runtime->FindObjectOfType<MyPage>() : nullptr) page->CharacterChangeExec();
}
