/*
 * Leads from the quest map to the MyPage scene on the Android back key, with CanGoHome asked anew
 * at each press.
 */
#include "quest/map/Map_InputListener.h"

#include "engine/Runtime.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"

namespace {

// A missing node counts as empty, so it never blocks the way home.
bool HasChild(const engine::Object* node) { return node && node->ChildCount() > 0; }

}  // namespace

bool Map_InputListener::CanGoHome(const engine::Runtime& runtime) {
    const QuestMainMenu& menu = GetQuestMainMenu();
    if (!menu.Exists() || menu.IsOpen() || !menu.IsMenuButtonInteractable()) return false;
    if (HasChild(PopupBase::ParentNode()) || runtime.Find("Loading")) return false;
    const Map* map = Map::Instance(runtime);
    const engine::Object* view = map ? &map->GetObject() : nullptr;
    // An episode list or a selected episode shows up as a child of its node and keeps the key from
    // leaving; without a map neither can block.
    return !view || (!HasChild(view->FindDescendant("EpisodeListNode")) && !HasChild(view->FindDescendant("SelectedEpisodeNode")));
}

void Map_InputListener::SetUp() {
    AddAndroidBackButtonListener([runtime = &GetRuntime()] {
        if (!CanGoHome(*runtime)) return;
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::MyPage);
    });
}
