/*
 * Looks up the current MyPage on each call; without a runtime or page, nothing happens.
 */
#include "home/HomeMenuDestinations.h"

#include "engine/Runtime.h"
#include "home/MyPage.h"

void HomeMenuDestinations::CharacterChangeExec() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (MyPage* page = runtime ? runtime->FindObjectOfType<MyPage>() : nullptr) page->CharacterChangeExec();
}
