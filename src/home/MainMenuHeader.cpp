/*
 * Fills the header from the saved user state and the gem balance. Create binds the nodes, hangs
 * the gauge under its node and draws once through Refresh. Name, rank, glint and challenge title
 * then change only when Refresh is called again, while Update redraws the gems by itself.
 */
#include "home/MainMenuHeader.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeRank.h"
#include "home/ExpApGauge.h"
#include "home/MainMenuHeader_InputListener.h"
#include "home/MainMenuNodes.h"
#include "shell/ViewNodeLookup.h"
#include "state/GemBalance.h"
#include "state/SaveChallenge.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <string>

MainMenuHeader_NodeGroup::MainMenuHeader_NodeGroup(const engine::Object& root)
    : PlayerNameText(FindNodeComponent<engine::Text>(root, "Ref_Name/Ref_Name")),
      ChallengeNameText(FindNodeComponent<engine::Text>(root, "Ref_Name/Ref_Text_ChallengeName")),
      ChallengeRankPosition(root.Find("Ref_Name/Ref_Text_ChallengeName/Ref_Icon_ChallengeRank")),
      RankText(FindNodeComponent<engine::Text>(root, "Ref_Rank/Ref_Rank")),
      GlintText(FindNodeComponent<engine::Text>(root, "Ref_Glint/Ref_Text")),
      GlintPurchaseButton(FindNodeComponent<engine::Button>(root, "Ref_JemLabel/Ref_button_jemplus")),
      ExpApGaugeNode(root.Find("Ref_ExpApGaugeNode")),
      TouchArea(FindNodeComponent<engine::Button>(root, "Ref_TouchArea_ChallengeSet")) {}

MainMenuHeader* MainMenuHeader::Create(engine::Object* parent) {
    MainMenuHeader* header = CreateView<MainMenuHeader>(BundlePath, TemplatePath, parent);
    if (!header) return nullptr;
    header->nodeGroup_ = MainMenuHeader_NodeGroup(header->GetObject());
    header->gauge_ = ExpApGauge::Create(header->nodeGroup_.ExpApGaugeNode.Get());
    header->Refresh();
    return header;
}

void MainMenuHeader::Refresh() {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // Without a saved user the name becomes empty and the rank 0, so no text from the template
    // remains.
    if (engine::Text* name = nodeGroup_.PlayerNameText.Get()) name->SetText(user ? user->Name.value_or("") : "");
    if (engine::Text* rank = nodeGroup_.RankText.Get()) rank->SetText(std::to_string(user ? user->Rank : 0));
    if (engine::Text* glint = nodeGroup_.GlintText.Get()) glint->SetText(std::to_string(SaveData::GetGlint()));

    engine::Text* title = nodeGroup_.ChallengeNameText.Get();
    // Hidden first and shown again only for an equipped challenge; the rank icons sit below this
    // node in the tree, so they are not hidden separately.
    if (title) title->GetObject().SetActive(false);
    const std::shared_ptr<SaveChallenge>& challenge = SaveData::EquippedChallenge();
    // Ends Refresh when no challenge is equipped, so anything unrelated to the title has to be
    // drawn above this line.
    if (!challenge || !title) return;
    title->GetObject().SetActive(true);
    title->SetText(challenge->name.value_or(""));
    engine::Object* position = nodeGroup_.ChallengeRankPosition.Get();
    if (!position) return;
    // The icons of the earlier call go first, or each Refresh would add another set to them.
    for (engine::Object* child : position->Children()) GetRuntime().Destroy(*child);
    PlaceUnder(ChallengeRank::Create(challenge->rarity, challenge->star_cnt, challenge->star_max), position);
}

void MainMenuHeader::Update() {
    MainMenuArea::Update();
    // Looked up by path on each call, and capped for display: 100000000 gems show as 99999999.
    if (engine::Text* gems = FindNodeComponent<engine::Text>(GetObject(), GemTextPath))
        gems->SetText(std::to_string(std::min(GetGemBalance().TotalGemAmount(), GemDisplayMax)));
}

std::optional<InputListenerClass> MainMenuHeader::InputListenerType() const {
    return InputListenerClass::Of<MainMenuHeader_InputListener>();
}
