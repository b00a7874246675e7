/*
 * Connects the gacha's classes to the rest of the program at start-up. RegisterGachaViews installs
 * two handler objects, one for revealing a character and one for the gacha words of action
 * scripts, and then enters each component class in the registry under a string name. The templates
 * refer to components by these strings, so a class used by a template has to be entered before
 * that template is instantiated.
 */
#include "gacha/GachaViews.h"

#include "engine/ComponentRegistry.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBase.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaConfirm.h"
#include "gacha/GachaContentsFixPosition.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaInputListener.h"
#include "gacha/GachaPopupCharaScene.h"
#include "gacha/GachaPopupProbability.h"
#include "gacha/GachaRecommended.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaSideButton.h"
#include "gacha/GachaSideButtonGroup.h"
#include "gacha/GachaSkipButton.h"
#include "gacha/GachaTapSkip.h"
#include "gacha/TreasureDetail.h"
#include "gacha/TreasureDetailItem.h"
#include "gacha/TreasureDetailPage.h"
#include "gacha/TreasureHuntHolding.h"
#include "gacha/TreasureHuntHowToPopUp.h"
#include "gacha/TreasureHuntPage.h"
#include "gacha/TreasureHuntPopUp.h"
#include "gacha/TreasureHunt_ClearEffect.h"
#include "gacha/TreasureHunt_RoadLine.h"
#include "gacha/TreasureHunt_WipeAction.h"
#include "gacha/TreasuresPageItem.h"

void RegisterGachaViews(engine::ComponentRegistry& registry) {
    // The card of a newly obtained character also serves the quest map's episode clear.
    static GachaCharacterReveal reveal;
    // The address of a function-local static is handed over: the object is made on the first call
    // and lasts until the program ends, so the pointer stays valid after this function returns.
    SetCharacterReveal(&reveal);
    // The gacha words of action scripts act on the live draw presentation.
    static GachaRootPort presentation;
    // Kept as a static for the same reason as the reveal; it exists whether or not a draw is being
    // shown.
    SetGachaPort(&presentation);
    // Each string repeats its class name letter for letter. The templates know the string and not
    // the class, so renaming a class must leave its string as it is unless the templates change
    // too.
    registry.Add<Gacha>("Gacha");
    registry.Add<GachaInputListener>("GachaInputListener");
    registry.Add<GachaBase>("GachaBase");
    registry.Add<GachaAll>("GachaAll");
    registry.Add<GachaBuyBottunGroup>("GachaBuyBottunGroup");
    registry.Add<GachaBuyBottun>("GachaBuyBottun");
    registry.Add<GachaSideButtonGroup>("GachaSideButtonGroup");
    // GachaSideButtonGroup also adds this component from code, to each banner it makes.
    registry.Add<GachaSideButton>("GachaSideButton");
    registry.Add<GachaRecommended>("GachaRecommended");
    registry.Add<GachaCenterDetailPagecontrol>("GachaCenterDetailPagecontrol");
    registry.Add<GachaConfirm>("GachaConfirm");
    registry.Add<GachaConfirmInputListener>("GachaConfirmInputListener");
    // PlayGacha looks for this component on the presentation it instantiates and treats its
    // absence as a missing presentation, which ends the draw without its show.
    registry.Add<GachaRoot>("GachaRoot");
    registry.Add<GachaSkipButton>("GachaSkipButton");
    registry.Add<GachaTapSkip>("GachaTapSkip");
    registry.Add<GachaContentsFixPosition>("GachaContentsFixPosition");
    registry.Add<GachaResult>("GachaResult");
    registry.Add<GachaDirector>("GachaDirector");
    registry.Add<GachaCharacter>("GachaCharacter");
    registry.Add<GachaElementStone>("GachaElementStone");
    // The spelling is part of the key that templates are matched by, here as in
    // "GachaResultInputLisner" below; correcting it on one side alone would break the match.
    registry.Add<GachaEqimpent>("GachaEqimpent");
    registry.Add<GachaResultInputLisner>("GachaResultInputLisner");
    registry.Add<GachaPopupProbability>("GachaPopupProbability");
    registry.Add<GachaPopupProbabilityDataLayout>("GachaPopupProbabilityDataLayout");
    registry.Add<GachaProbabilityInputListener>("GachaProbabilityInputListener");
    registry.Add<GachaPopupCharaScene>("GachaPopupCharaScene");
    registry.Add<GachaCharaSceneInputListener>("GachaCharaSceneInputListener");
    registry.Add<TreasureHuntButton>("TreasureHuntButton");
    registry.Add<TreasureHuntPopUp>("TreasureHuntPopUp");
    // Input listeners are entered beside their views. A view names its listener's class through
    // InputListenerType, as TreasureDetail does.
    registry.Add<TreasureHuntPopUp_InputListener>("TreasureHuntPopUp_InputListener");
    registry.Add<TreasureHuntHolding>("TreasureHuntHolding");
    registry.Add<TreasureHuntHolding_InputListener>("TreasureHuntHolding_InputListener");
    registry.Add<TreasureHuntHowToPopUp>("TreasureHuntHowToPopUp");
    registry.Add<TreasureHuntHowToPopUp_InputListener>("TreasureHuntHowToPopUp_InputListener");
    registry.Add<TreasureHuntHowToPage>("TreasureHuntHowToPage");
    registry.Add<TreasureHuntHowToPage_InputListener>("TreasureHuntHowToPage_InputListener");
    registry.Add<TreasureHuntPage>("TreasureHuntPage");
    registry.Add<TreasureHuntPage_InputListener>("TreasureHuntPage_InputListener");
    registry.Add<TreasuresPageItem>("TreasuresPageItem");
    registry.Add<TreasureDetail>("TreasureDetail");
    registry.Add<TreasureDetail_InputListener>("TreasureDetail_InputListener");
    registry.Add<TreasureDetailPage>("TreasureDetailPage");
    registry.Add<TreasureDetailItem>("TreasureDetailItem");
    // TreasureDetailPage fetches this component from the line nodes of its row template and never
    // adds it itself; a line node without it is left as the template has it.
    registry.Add<TreasureHunt_RoadLine>("TreasureHunt_RoadLine");
    registry.Add<TreasureHunt_ClearEffect>("TreasureHunt_ClearEffect");
    registry.Add<TreasureHunt_WipeAction>("TreasureHunt_WipeAction");
}
