/*
 * Loads the popup's template and, if that works, opens its page.
 */
#include "shell/MonsterGuide.h"

MonsterGuide* MonsterGuide::Create() {
    MonsterGuide* popup = CreateView<MonsterGuide>(BundlePath, TemplatePath);
    if (popup) popup->OpenPage(WebViewType::MONSTER_GUIDE, "");
    return popup;
}
