/*
 * Connects the roster to the rest of the program in two ways. First it registers the roster's
 * component classes by name, so that the registry can relate a name to a type. Then it installs
 * one object behind each interface through which other code reaches the roster, such as the detail
 * popups, the party editor and the sorted lists. Those objects live in function-local statics and
 * are handed over as plain pointers. The second function takes the pointers back by setting each
 * to null; the component registrations and the objects themselves remain.
 */
#include "roster/RosterViews.h"

#include "engine/ComponentRegistry.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/detail/ItemDetail.h"
#include "roster/RosterSortedListScreens.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/detail/RosterDetailPopups.h"
#include "roster/exchange/ExchangeTop.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "roster/exchange/ExchangeTopPage.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ExchangeListItem.h"
#include "roster/exchange/ExchangeListItemLimitCount.h"
#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeEquipmentSelect.h"
#include "roster/exchange/ExchangeScreenAnswers.h"
#include "roster/exchange/ReceiveResultSimple.h"
#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "roster/growth/CharaExtend.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementConfirm.h"
#include "roster/growth/EnhancementEffect.h"
#include "roster/growth/EnhancementFavorites.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "roster/growth/EnhancementTop.h"
#include "roster/growth/EnhancementTopInputListener.h"
#include "roster/growth/GrowthViewPorts.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "roster/growth/ResultAwakeningElementStone.h"
#include "roster/growth/RootAwakening.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/EquipmentChangeConfirm.h"
#include "roster/party/EquipmentConfirm.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/PartyPopupEditor.h"
#include "roster/party/PossesionThumSelected.h"
#include "roster/party/StatusElementStone.h"
#include "roster/party/StatusEquipment.h"
#include "roster/possession/EquipmentExtensionConfirm.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "roster/possession/EquipmentExtensionShopNeighbours.h"
#include "roster/possession/EquipmentSellConfirm.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionBaseUi.h"
#include "roster/possession/PossessionItemPage.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"

void RegisterRosterViews(engine::ComponentRegistry& registry) {
    // The compiler does not compare the string with the type, so a misspelt literal builds without
    // complaint and the class is then registered under the wrong name. A new view needs its own
    // line here and its header above, as Add is instantiated with the class itself.
    registry.Add<CharacterDetail>("CharacterDetail");
    registry.Add<ElementStoneDetail>("ElementStoneDetail");
    registry.Add<ItemDetail>("ItemDetail");
    registry.Add<EquipmentDetail>("EquipmentDetail");
    registry.Add<StatusElementStone>("StatusElementStone");
    registry.Add<StatusEquipment>("StatusEquipment");
    registry.Add<Party>("Party");
    registry.Add<CharacterColumn>("CharacterColumn");
    registry.Add<PartyEdit>("PartyEdit");
    // The spelling matches the class name; correcting the string alone would register the class
    // under a different name.
    registry.Add<PossesionThumSelected>("PossesionThumSelected");
    registry.Add<EquipmentChangeConfirm>("EquipmentChangeConfirm");
    registry.Add<EquipmentConfirm>("EquipmentConfirm");
    registry.Add<EnhancementTop>("EnhancementTop");
    registry.Add<EnhancementFavorites>("EnhancementFavorites");
    registry.Add<EnhancementBaseSelect>("EnhancementBaseSelect");
    registry.Add<EnhancementBaseSelectPage>("EnhancementBaseSelectPage");
    // Where a class offers ClassName, the name is taken from there, so changing that constant
    // changes the registration with it. Names given as literals have to be changed here by hand.
    registry.Add<EnhancementEffect>(EnhancementEffect::ClassName);
    registry.Add<EnhancementMaterialSelect>("EnhancementMaterialSelect");
    registry.Add<EnhancementMaterialSelectPage>("EnhancementMaterialSelectPage");
    registry.Add<AwakeningMaterialSelect>("AwakeningMaterialSelect");
    registry.Add<AfterAwakeningCharacter>("AfterAwakeningCharacter");
    registry.Add<AfterAwakeningElementStone>("AfterAwakeningElementStone");
    registry.Add<EquipmentExtensionConfirm>("EquipmentExtensionConfirm");
    registry.Add<EquipmentExtensionResult>("EquipmentExtensionResult");
    registry.Add<Possession>("Possession");
    // The possession pages are registered one class per kind of content, and the selling page has
    // an entry separate from the plain equipment page.
    registry.Add<PossessionItemPage>("PossessionItemPage");
    registry.Add<PossessionCharacterPage>("PossessionCharacterPage");
    registry.Add<PossessionElementStonePage>("PossessionElementStonePage");
    registry.Add<PossessionEquipmentPage>("PossessionEquipmentPage");
    registry.Add<PossessionSellEquipmentPage>("PossessionSellEquipmentPage");
    registry.Add<PossessionBaseUi>("PossessionBaseUi");
    registry.Add<EquipmentSellConfirm>("EquipmentSellConfirm");
    registry.Add<EnhancementConfirm>("EnhancementConfirm");
    registry.Add<AlchemyEffectBefor>(AlchemyEffectBefor::ClassName);
    registry.Add<AlchemyEffectAfter>(AlchemyEffectAfter::ClassName);
    registry.Add<AlchemyCombineResult>(AlchemyCombineResult::ClassName);
    registry.Add<AlchemyCreation>(AlchemyCreation::ClassName);
    registry.Add<AlchemyTop>("AlchemyTop");
    registry.Add<ExchangeTop>("ExchangeTop");
    registry.Add<ExchangeTopPage>("ExchangeTopPage");
    registry.Add<ExchangeTopListItem>("ExchangeTopListItem");
    registry.Add<ReceiveResultSimple>("ReceiveResultSimple");
    registry.Add<AlchemyCombineSelect>("AlchemyCombineSelect");
    registry.Add<AlchemyCombineSelectPage>("AlchemyCombineSelectPage");
    registry.Add<AlchemyCombineSameEquipmentsConfirm>("AlchemyCombineSameEquipmentsConfirm");
    registry.Add<AlchemyCombineEquipmentAndItemConfirm>("AlchemyCombineEquipmentAndItemConfirm");
    registry.Add<AwakeningConfirm>("AwakeningConfirm");
    registry.Add<AfterAwakeningEffect>("AfterAwakeningEffect");
    registry.Add<ResultAwakeningCharacter>("ResultAwakeningCharacter");
    registry.Add<ResultAwakeningElementStone>("ResultAwakeningElementStone");
    registry.Add<RootAwakening>(RootAwakening::ClassName);
    registry.Add<CharaExtend>("CharaExtend");
    registry.Add<CharaExtendForSkill>("CharaExtendForSkill");
    registry.Add<ExchangeList>(ExchangeList::ClassName);
    registry.Add<ExchangeListItem>(ExchangeListItem::ClassName);
    registry.Add<ExchangeListItemLimitCount>("ExchangeListItemLimitCount");
    registry.Add<ExchangeConfirm>(ExchangeConfirm::ClassName);
    registry.Add<ExchangeEquipmentSelect>(ExchangeEquipmentSelect::ClassName);
    // From here on the interfaces are filled. Each object is static because only its address is
    // handed over: a plain local would be gone when this function returns, leaving the pointer
    // dangling. A static is built the first time control passes it and lasts until the program
    // ends, so a later call installs the same object again, with whatever state it has.
    static RosterDetailPopups detailPopups;
    SetDetailPopups(&detailPopups);
    static PartyPopupEditor partyEditor;
    SetPartyEditor(&partyEditor);
    // This object has no fields of its own and finds its view on every call, so a single instance
    // serves all screens and can be installed before any of them exists.
    static RosterSortedListScreens sortedLists;
    SetSortedListScreens(&sortedLists);
    static EquipmentExtensionShopNeighbours shopNeighbours;
    SetShopNeighbours(&shopNeighbours);
    static RosterSkillGrowthView skillGrowthView;
    SetSkillGrowthView(&skillGrowthView);
    static RosterCharacterView characterView;
    SetCharacterView(&characterView);
    // Declared const, so it can only be handed to a setter that takes a pointer to const, and only
    // its const methods can be called through it. A const object without an initializer also needs
    // a class that can be default-initialized as const: a plain number member added there without
    // a default value would stop this line from compiling.
    static const RosterGrowthPort growthPort;
    SetGrowthPort(&growthPort);
    // The same holds for this one, the other const object of the group.
    static const ExchangeListInScene exchangeListPresence;
    SetExchangeListPresence(&exchangeListPresence);
    static ExchangeScreenAnswers exchangeScreens;
    SetExchangeScreens(&exchangeScreens);
}

// Mirrors the setters above one for one: an interface added there needs its null line here, or its
// pointer stays installed after this call. Nothing is destroyed, so calling this twice is
// harmless, and registering again afterwards puts the same objects back. Code that uses these
// interfaces after this point meets null pointers, so call it once the roster is no longer needed.
void UnregisterRosterSeams() {
    SetDetailPopups(nullptr);
    SetPartyEditor(nullptr);
    SetSortedListScreens(nullptr);
    SetShopNeighbours(nullptr);
    SetSkillGrowthView(nullptr);
    SetCharacterView(nullptr);
    SetGrowthPort(nullptr);
    SetExchangeListPresence(nullptr);
    SetExchangeScreens(nullptr);
}
