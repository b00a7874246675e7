/*
 * Brings the world symbols in line with the saved progress and hangs the next icon and the badges
 * on them. UpdateSymbolVisible is the full pass: it matches each child of the symbol root to save
 * and master data through the id in its name, sets its visibility, then lets OpenNextIcon walk the
 * children again for the icon and badges. The next icon is remembered in a Ref, so a new one
 * replaces the old. Badges are not remembered: CloseNextIcon finds them by component, and another
 * OpenNextIcon pass without it adds a further set.
 */
#include "quest/map/MapSymbolMarks.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuestEpisode.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/map/AnimatorStatePlay.h"
#include "quest/map/Symbol.h"
#include "quest/map/SymbolBadge.h"
#include "quest/map/TestPosFix.h"
#include "script/CharaFollowObject.h"
#include "shell/Badge.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::shared_ptr<SaveMapSymbol> MarksNodeOf(int32_t id) {
    const auto& symbols = SaveData::MapSymbolList();
    const auto found = symbols.find(id);
    return found == symbols.end() ? nullptr : found->second;
}

bool MarksHasMasterRow(int32_t id) {
    const auto& rows = MasterData::mapSymbol();
    return std::any_of(rows.begin(), rows.end(), [id](const auto& row) { return row && row->id() == id; });
}

std::shared_ptr<SaveQuestEpisode> MarksEpisodeOf(int32_t episodeId) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(episodeId);
    return found == episodes.end() ? nullptr : found->second;
}

/// The map symbol of the last battle's quest; none before any battle or for a quest the tree lacks.
std::optional<int32_t> MarksBattleSymbolId() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    // The stored quest id counts only when the battle was the scene directly before this one;
    // otherwise it could belong to an earlier visit.
    if (!scenes || scenes->PrevScene() != SceneList::Scene::Battle) return std::nullopt;
    const int32_t questId = TemporaryData::BattleData().QuestId();
    const auto& quests = SaveData::QuestList();
    const auto quest = quests.find(questId);
    if (quest == quests.end() || !quest->second) return std::nullopt;
    // The tree is climbed from quest to group to episode through weak parent links, so each step
    // can come back empty and then no symbol is named.
    const auto group = quest->second->parent.lock();
    const auto episode = group ? group->parent.lock() : nullptr;
    if (!episode || !episode->master) return std::nullopt;
    return episode->master->map_symbol_id();
}

/// The quests of the symbol that can be played now and are not cleared.
int32_t MarksPlayableQuestCount(const SaveMapSymbol& node) {
    // A closed episode or group cuts off everything below it: a playable quest inside a closed
    // group is not counted.
    int32_t count = 0;
    for (const auto& episode : node.children) {
        if (!episode->IsChallengeable()) continue;
        for (const auto& group : episode->children) {
            if (!group->IsChallengeable()) continue;
            for (const auto& quest : group->children)
                if (quest->IsChallengeable() && !quest->cleared) ++count;
        }
    }
    return count;
}

/// Puts a badge under the symbol keeping its world position, then at local zero and scale one.
void MarksPlaceBadge(engine::Object& badge, engine::Object& symbol, const char* name) {
    badge.SetName(name);
    badge.SetParent(&symbol, true);
    badge.SetLocalPosition({});
    badge.SetLocalScale(engine::Vector3::One());
    // The offset goes on the first child while the badge root stays at the symbol's origin;
    // OpenBadges later shifts this same child to stack two badges.
    if (badge.ChildCount() > 0) badge.Child(0).SetLocalPosition({125, 10, 0});
    badge.AddComponent<TestPosFix>();
}

// Both parameters are taken by value because the routine outlives the call that starts it. The Ref
// also covers an icon destroyed during the animation, for example by a replacement; then nothing
// is left to destroy here.
engine::Routine MarksCloseIcon(engine::Ref<engine::Object> icon, std::string state) {
    co_await PlayAnimatorStateToEnd(icon, std::move(state));
    if (engine::Object* gone = icon.Get()) gone->GetRuntime().Destroy(*gone);
}

}  // namespace

void MapSymbolMarks::UpdateSymbolVisible(engine::Object& symbolRoot) {
    const std::optional<int32_t> battleSymbol = MarksBattleSymbolId();
    for (engine::Object* symbol : symbolRoot.Children()) {
        const std::optional<int32_t> id = Symbol::IdOf(symbol->Name());
        if (!id) continue;
        const std::shared_ptr<SaveMapSymbol> node = MarksNodeOf(*id);
        if (!node || !MarksHasMasterRow(*id)) {
            // Downloaded masters may lag behind the scene template.
            engine::Log(engine::LogLevel::Warning,
                        fmt::format("quest map: symbol {} has no {}; hidden", symbol->Name(),
                                    node ? "master row" : "quest-progress node"));
            symbol->SetActive(false);
            continue;
        }
        // An empty battleSymbol equals no id, so without a preceding battle the progress node
        // alone decides.
        symbol->SetActive(node->IsVisible() || battleSymbol == *id);
    }
    if (Symbol* symbols = symbolRoot.GetComponent<Symbol>()) symbols->SetupLabels();
    OpenNextIcon(symbolRoot);
}

void MapSymbolMarks::OpenNextIcon(engine::Object& symbolRoot) {
    const std::shared_ptr<SaveQuestEpisode> latest = MarksEpisodeOf(TemporaryData::QuestData().GetLatestMainEisodeId());
    const std::optional<int32_t> latestSymbol =
        latest && latest->master ? std::optional<int32_t>(latest->master->map_symbol_id()) : std::nullopt;
    for (engine::Object* symbol : symbolRoot.Children()) {
        const std::optional<int32_t> id = Symbol::IdOf(symbol->Name());
        if (!id) continue;
        // latestSymbol holds a value only when latest is set, so a match makes the dereference of
        // latest valid.
        if (latestSymbol == *id && !latest->IsCleared()) {
            OpenNextIcon(symbolRoot, *symbol);
            m_nextSymbol = symbol;
        }
        OpenBadges(*symbol, *id);
    }
}

// Adds up to three independent badges: event, character and the number of playable quests. A badge
// that cannot be created is left out without stopping the event and character steps.
void MapSymbolMarks::OpenBadges(engine::Object& symbol, int32_t id) {
    const std::shared_ptr<SaveMapSymbol> node = MarksNodeOf(id);
    if (!node) return;
    const auto& episodes = node->children;
    const auto some = [&](auto&& holds) { return std::any_of(episodes.begin(), episodes.end(), holds); };

    bool eventBadge = false;
    // Cleared event episodes still count as long as they can be challenged; the character badge
    // below also asks for one not yet cleared.
    if (some([](const auto& e) { return e->master && e->master->QuestType() == QuestType::Event && e->IsChallengeable(); }))
        if (SymbolBadge* badge = SymbolBadge::CreateEventBadge()) {
            MarksPlaceBadge(badge->GetObject(), symbol, "EventBadge");
            eventBadge = true;
        }
    if (some([](const auto& e) {
            return e->master && e->master->QuestType() == QuestType::Chara && e->IsChallengeable() && !e->IsCleared();
        }))
        if (SymbolBadge* badge = SymbolBadge::CreateCharaBadge()) {
            MarksPlaceBadge(badge->GetObject(), symbol, "CharaBadge");
            // Both badges start with their first child at (125, 10, 0). When the event badge is
            // present, the character one moves down by 66 to (125, -56, 0) so they do not overlap.
            if (eventBadge && badge->GetObject().ChildCount() > 0) {
                engine::Object& first = badge->GetObject().Child(0);
                first.SetLocalPosition(first.LocalPosition() + engine::Vector3{0, -66, 0});
            }
        }

    const int32_t count = MarksPlayableQuestCount(*node);
    if (count == 0) return;
    // A count of 99 is shown as "99", 100 and above as "99+".
    Badge* badge = Badge::Create(count > 99 ? "99+" : std::to_string(count));
    if (!badge) return;
    engine::Object& object = badge->GetObject();
    object.SetParent(&symbol, true);
    object.SetLocalPosition({80, -56, 0});
    object.SetLocalScale({1.25f, 1.25f, 0});
    object.AddComponent<TestPosFix>();
}

void MapSymbolMarks::OpenNextIcon(engine::Object& symbolRoot, engine::Object& symbol) {
    // The old icon goes before the template is loaded, so a failed load leaves the map with no
    // next icon.
    if (engine::Object* old = m_next_icon.Get()) old->GetRuntime().Destroy(*old);
    engine::Object* icon = AssetBundleCache::GetInstantiatedTemplate(NextIconTemplate);
    if (!icon) {
        engine::Log(engine::LogLevel::Error, fmt::format("quest map: no template {}", NextIconTemplate));
        return;
    }
    const engine::Vector3 local = icon->LocalPosition();
    icon->SetParent(symbolRoot.Parent(), false);
    // The icon becomes the sibling right after the symbol root, not its child, so the loops over
    // the root's children never meet it.
    icon->SetSiblingIndex(symbolRoot.SiblingIndex() + 1);
    icon->SetLocalPosition(local);
    m_next_icon = icon;

    const engine::Vector3 scale = icon->LocalScale();
    // At a zoom of 0.6 a template scale of 1 becomes about 1.67, which the map brings back to 1 on
    // screen.
    icon->SetLocalScale({scale.x / MapZoom, scale.y / MapZoom, scale.z / MapZoom});
    engine::Object* target = symbol.Find("Icon");
    // A symbol without an "Icon" child leaves the next icon at its template position with nothing
    // to follow.
    if (!target) return;
    icon->SetPosition(target->Position());
    const auto* rect = target->GetComponent<engine::RectTransform>();
    const engine::Rect r = rect ? rect->LocalRect() : engine::Rect{};
    auto& follower = icon->AddComponent<CharaFollowObject>();
    follower.SetFollowing(target);
    // The centre of the target's rectangle, raised by 60. A rectangle from (-50, -50) with size
    // 100 by 100 gives (0, 60, 0).
    follower.SetOffset({r.x + r.width / 2, r.y + r.height / 2 + 60, 0});
}

// The reference is kept while the leaving animation plays, so NextIcon still returns the icon
// until the routine destroys it.
void MapSymbolMarks::CloseNextIcon(ViewBase& map, engine::Object& symbolRoot, bool fast) {
    if (engine::Object* icon = m_next_icon.Get()) map.StartEnumerator(MarksCloseIcon(icon, fast ? "Out2" : "Out"));
    for (SymbolBadge* badge : symbolRoot.GetComponentsInChildren<SymbolBadge>(true)) badge->Disappear();
    for (Badge* badge : symbolRoot.GetComponentsInChildren<Badge>(true)) badge->Disappear();
}

// Only forgets the objects; neither the icon nor the symbol is destroyed here.
void MapSymbolMarks::Clear() {
    m_next_icon = nullptr;
    m_nextSymbol = nullptr;
}
