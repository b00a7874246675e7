/*
 * Builds the party-edit card in one pass: Create instantiates the template, resolves its nodes,
 * then has Fill combine the character's master row, its save record and the saved party rows of
 * one team. Fill finishes the lookups and stat calculations before it writes to a node, so a
 * failure there leaves the template's look instead of a half-filled card. Preload walks the same
 * party rows to bring in the image folder and the portraits ahead of Create.
 */
#include "ui/Thum205x302.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/PicturePreloads.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "state/SaveData.h"
#include "state/possession/PossessionStatusCalculate.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "ui/ThumNodes.h"
#include "ui/ThumRecords.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using thumbnail::SetActive;
using thumbnail::ShowSprite;
using thumbnail::SpritePath;

constexpr std::string_view LargeAttributeFrame = "Download/UiScene/Pack_Common/Attribute_Frame/frame_attribute_L_";
constexpr std::string_view RangeIconPrefix = "Download/UiScene/Pack_Common/AttackRange/icon_range_";
/// Indexed by the attack range.
constexpr std::array<std::string_view, 5> RangeWords{"", "near", "middle", "far", "all"};

}  // namespace

Thum205x302* Thum205x302::Create(const SaveCharacter& character, PartyAttribute team) {
    auto* card = CreateView<Thum205x302>(BundlePath, TemplatePath);
    if (!card) return nullptr;
    // Has to come before Fill: the node helpers skip empty nodes, so with a default node group
    // every write would silently do nothing.
    card->m_NodeGroup = Thum205x302_NodeGroup(card->GetObject());
    card->Fill(character, team);
    return card;
}

engine::Routine Thum205x302::Preload(PartyAttribute team) {
    std::vector<engine::Routine> loads;
    loads.push_back(AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(BundlePath, {ImageFolder}));
    for (const auto& row : SaveData::PartyList()) {
        const std::shared_ptr<SaveCharacter> character = row->PartyAttribute() == team ? row->GetCharacter() : nullptr;
        if (!character) continue;
        // An id without a master row is passed over, so one unknown character does not keep the
        // others from loading.
        if (const auto chara = thumbnail::FindRow(MasterData::charaList(), character->chara_id))
            loads.push_back(AssetBundleCache::PreloadThumSprite1024x1024(chara->GetResourceId()));
    }
    return LoadSideBySide(std::move(loads));
}

void Thum205x302::Fill(const SaveCharacter& character, PartyAttribute team) {
    const auto chara = thumbnail::FindRow(MasterData::charaList(), character.chara_id);
    if (!chara) {
        engine::Log(engine::LogLevel::Warning, "party-edit card: no chara row " + std::to_string(character.chara_id));
        return;
    }
    // Only rows of the given team reach the calculation, so the same character can show other
    // stats on another team's card.
    PossessionStatusCalculate::Slots rows;
    for (const auto& row : SaveData::PartyList())
        if (row->PartyAttribute() == team) rows.push_back(row);
    // If one of the three calls throws out_of_range, the handler logs and returns, so these
    // starting zeros are not shown in place of stats that could not be calculated.
    int32_t hp = 0, attack = 0, defense = 0;
    try {
        hp = PossessionStatusCalculate::GetCharaHpReflectionBasePassive(character, rows);
        attack = PossessionStatusCalculate::GetCharaAttackReflectionBasePassive(character, rows);
        defense = PossessionStatusCalculate::GetCharaDeffenseReflectionBasePassive(character, rows);
    } catch (const std::out_of_range& missing) {
        engine::Log(engine::LogLevel::Warning,
                    std::string("party-edit card: the team names a missing row: ") + missing.what());
        return;
    }

    const Rarity rarity = chara->rarity();
    // For rarity SR the two pictures end in Thum205x302_SR_BG.png and Thum205x302_SR_Frame.png.
    const std::string card = std::string(BundlePath) + "/" + ImageFolder + "/Thum205x302_" + thumbnail::Word(rarity);
    ShowSprite(m_NodeGroup.Background, card + "_BG.png");
    ShowSprite(m_NodeGroup.Frame, card + "_Frame.png");
    ShowSprite(m_NodeGroup.AttributeFrame, SpritePath(LargeAttributeFrame, rarity));
    ShowSprite(m_NodeGroup.AttributeIcon, SpritePath(thumbnail::AttributeIcon, chara->attribute()));
    // The unsigned cast turns a negative range into a huge number, so the one comparison below
    // rejects both ends: 3 picks "far", while 5 and -1 hide the icon.
    const auto range = static_cast<std::size_t>(chara->attack_range());
    if (range < RangeWords.size())
        ShowSprite(m_NodeGroup.RangeIcon, std::string(RangeIconPrefix) + std::string(RangeWords[range]) + ".png");
    else
        SetActive(m_NodeGroup.RangeIcon, false);
    ShowSprite(m_NodeGroup.AttackIcon, SpritePath(thumbnail::AttackTypeIcon, chara->attack_type()));
    ShowSprite(m_NodeGroup.RarityIcon, SpritePath(thumbnail::RarityIcon, rarity));
    if (auto* image = m_NodeGroup.ThumImage ? m_NodeGroup.ThumImage->GetComponent<engine::Image>() : nullptr) {
        AssetBundleCache::SetThumSprite1024x1024(*image, chara->GetResourceId(), *this);
        image->SetPreserveAspect(true);
    }
    thumbnail::SetText(m_NodeGroup.NameText, chara->name());
    thumbnail::SetText(m_NodeGroup.LevelText, std::to_string(character.lv));
    thumbnail::SetText(m_NodeGroup.HitPointText, std::to_string(hp));
    thumbnail::SetText(m_NodeGroup.AttackText, std::to_string(attack));
    thumbnail::SetText(m_NodeGroup.DefenseText, std::to_string(defense));
    // The labels start hidden; a caller that wants the role shown calls SetRoleIconVisible after
    // Create. The early returns above skip this step and leave both labels as in the template.
    SetActive(m_NodeGroup.PartyRoleLabel, false);
    SetActive(m_NodeGroup.ProvisionalLabel, false);
}

void Thum205x302::SetRoleIconVisible(PartyRole role) {
    thumbnail::ShowPartyRoleLabel(m_NodeGroup.PartyRoleLabel, role);
}

void Thum205x302::SetProvisionalLabelVisible(bool visible) { SetActive(m_NodeGroup.ProvisionalLabel, visible); }
