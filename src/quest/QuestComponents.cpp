/*
 * Fills a component registry with the quest screens' types: the map and its symbols, the episode
 * and chapter menus, the item and action-point popups and the quest results. It is one flat run of
 * calls without conditions or state of its own, and each type is added once under a string equal
 * to its class name. What a caller can look up by these names therefore depends on this function
 * having run on the registry it uses.
 */
#include "quest/QuestComponents.h"

#include "engine/ComponentRegistry.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemResult.h"
#include "quest/map/AreaBGM.h"
#include "quest/map/AreaBGMManager.h"
#include "quest/map/AreaEffect.h"
#include "quest/map/AreaEffectManager.h"
#include "quest/map/BG.h"
#include "quest/map/BossBattleSymbol.h"
#include "quest/map/ChangeCurrentSymbol.h"
#include "quest/map/EnvEp01.h"
#include "quest/map/EpisodeBackButton.h"
#include "quest/map/EpisodeSpot.h"
#include "quest/map/EpisodeSymbol.h"
#include "quest/map/Map.h"
#include "quest/map/MapNextButton.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/map/Symbol.h"
#include "quest/map/SymbolBadge.h"
#include "quest/map/SymbolToSymbolPos.h"
#include "quest/map/TestPosFix.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeCatalogCharacterPage.h"
#include "quest/menus/EpisodeCatalogEventPage.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/EventEpisodeList.h"
#include "quest/menus/EventEpisodeListPage.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/menus/SectionListItem.h"
#include "quest/results/ItemUseConfirmation.h"
#include "quest/results/ItemUseResult.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "quest/results/QuestResult.h"
#include "quest/results/QuestResultDropPage.h"
#include "quest/results/QuestResultExpGauge.h"
#include "quest/results/QuestResultRetryConfirm.h"
#include "quest/routes/CreateSymbolToSymbol.h"
#include "quest/routes/DrawSymbolToSymbol.h"
#include "quest/routes/EpisodeClear.h"
#include "quest/routes/MicroMapEffectRoot.h"
#include "quest/routes/MiniChara.h"

// The type is fixed at compile time but the name is plain text, so a misspelt string still
// compiles and shows up when a template's name is not found. When a class is renamed, its string
// has to stay as the templates spell it. A new component needs its header included above as well
// as a line here, because Add is instantiated with the type itself. The function keeps no
// reference to the registry after it returns.
void RegisterQuestComponents(engine::ComponentRegistry& registry) {
    registry.Add<Map>("Map");
    registry.Add<BG>("BG");
    registry.Add<TestPosFix>("TestPosFix");
    registry.Add<EpisodeSpot>("EpisodeSpot");
    registry.Add<EnvEp01>("EnvEp01");
    registry.Add<MiniChara>("MiniChara");
    registry.Add<MicroMapEffectRoot>("MicroMapEffectRoot");
    // The single area types and their managers are registered separately; adding a manager here
    // does not add the type it is named after.
    registry.Add<AreaBGM>("AreaBGM");
    registry.Add<AreaBGMManager>("AreaBGMManager");
    registry.Add<AreaEffect>("AreaEffect");
    registry.Add<AreaEffectManager>("AreaEffectManager");
    registry.Add<DrawSymbolToSymbol>("DrawSymbolToSymbol");
    registry.Add<CreateSymbolToSymbol>("CreateSymbolToSymbol");
    registry.Add<Symbol>("Symbol");
    registry.Add<SymbolBadge>("SymbolBadge");
    registry.Add<BossBattleSymbol>("BossBattleSymbol");
    registry.Add<SymbolToSymbolPos>("SymbolToSymbolPos");
    registry.Add<ChangeCurrentSymbol>("ChangeCurrentSymbol");
    registry.Add<EpisodeSymbol>("EpisodeSymbol");
    registry.Add<QuestMapHeader>("QuestMapHeader");
    registry.Add<MapNextButton>("MapNextButton");
    registry.Add<EpisodeBackButton>("EpisodeBackButton");
    // A list and its page are two components with two names, and the event variants have their own
    // pair, so a new variant needs both lines.
    registry.Add<EpisodeList>("EpisodeList");
    registry.Add<EpisodeListPage>("EpisodeListPage");
    registry.Add<EventEpisodeList>("EventEpisodeList");
    registry.Add<EventEpisodeListPage>("EventEpisodeListPage");
    registry.Add<ReleaseEpisode>("ReleaseEpisode");
    registry.Add<EpisodeClear>("EpisodeClear");
    // The catalog is followed by its three page types, again one name each; nothing here links a
    // page to the catalog.
    registry.Add<EpisodeCatalog>("EpisodeCatalog");
    registry.Add<EpisodeCatalogSectionPage>("EpisodeCatalogSectionPage");
    registry.Add<EpisodeCatalogCharacterPage>("EpisodeCatalogCharacterPage");
    registry.Add<EpisodeCatalogEventPage>("EpisodeCatalogEventPage");
    registry.Add<SectionListItem>("SectionListItem");
    registry.Add<ChapterListItem>("ChapterListItem");
    registry.Add<ChapterSelect>("ChapterSelect");
    registry.Add<EpisodeSelect>("EpisodeSelect");
    registry.Add<UnlockItemConfirm>("UnlockItemConfirm");
    registry.Add<UnlockItemResult>("UnlockItemResult");
    registry.Add<LackOfQuestStartAp>("LackOfQuestStartAp");
    registry.Add<ItemUseConfirmation>("ItemUseConfirmation");
    registry.Add<ItemUseResult>("ItemUseResult");
    // The result screen's retry popup, gauge and drop page are added beside it under their full
    // names, not as parts of QuestResult.
    registry.Add<QuestResult>("QuestResult");
    registry.Add<QuestResultRetryConfirm>("QuestResultRetryConfirm");
    registry.Add<QuestResultExpGauge>("QuestResultExpGauge");
    registry.Add<QuestResultDropPage>("QuestResultDropPage");
}
