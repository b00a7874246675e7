/*
 * Builds a popup with a row per previewed character and plays that character's story from the
 * row's button. Open creates the view, hands it the gacha, builds the rows and only then lets it
 * appear; CreateChara filters the odds, places each row under the node of its rarity and hides the
 * nodes that stayed empty. A press runs through PlayEpisode, playAvg and PlayScripts, which shows
 * up to two Avg views one after the other and then plays the gacha music. The handle playing_
 * keeps a second press out while that chain runs.
 */
#include "gacha/GachaPopupCharaScene.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "scenario/view/Avg.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneCanvases.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"
#include "ui/extensions/QuestType.h"

#include <fmt/format.h>

#include <utility>

namespace {

// The reward_type whose reward_id is looked up in the character master; rows of other types get no
// entry here.
constexpr int32_t CharacterReward = 4;
constexpr Rarity Nodes[] = {Rarity::LE, Rarity::UR, Rarity::SR};

std::string NodeName(Rarity rarity) { return "Ref_Node_" + thumbnail::Word(rarity) + "_Character"; }

/// The template writes the UR and SR headings with a blank.
std::string HeadingName(Rarity rarity) {
    return rarity == Rarity::LE ? "probability_base_title_LE" : "probability_base_title " + thumbnail::Word(rarity);
}

void SetText(const engine::Object& root, std::string_view path, const std::string& text) {
    if (auto* label = FindNodeComponent<engine::Text>(root, path)) label->SetText(text);
}

/// The character's first character episode among the player's episode records, in the map's order.
std::shared_ptr<const MasterQuestSubEpisode> FirstEpisodeOf(int32_t charaId) {
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) {
        if (!episode || !episode->master || episode->master->QuestType() != QuestType::Chara) continue;
        // The cast gives null for a master of another class, and the test below then passes over
        // the record.
        auto sub = std::dynamic_pointer_cast<const MasterQuestSubEpisode>(episode->master);
        if (sub && sub->chara_id() == charaId) return sub;
    }
    return nullptr;
}

// Pads with leading zeros and never cuts: 42 at width 5 becomes 00042, 123456 stays whole, and a
// negative value is left unpadded.
std::string Digits(int32_t value, size_t width) {
    std::string digits = std::to_string(value);
    if (value >= 0 && digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

// Character 42 with map symbol 7 gives Pack_c00042_ch01_ep01_sym007.
std::string GachaPopupCharaScene::EpisodePath(int32_t charaId, int32_t mapSymbolId) {
    return "Pack_c" + Digits(charaId, 5) + "_ch01_ep01_sym" + Digits(mapSymbolId, 3);
}

GachaPopupCharaScene* GachaPopupCharaScene::Open(std::shared_ptr<const TemporaryGacha> gacha) {
    GachaCatalogue::OddsRows table;
    if (const auto* held = TemporaryData::GachaOddsList()) table = *held;
    return Open(std::move(gacha), std::move(table));
}

GachaPopupCharaScene* GachaPopupCharaScene::Open(std::shared_ptr<const TemporaryGacha> gacha,
                                                 GachaCatalogue::OddsRows table) {
    if (!gacha) return nullptr;
    auto* popup = CreateView<GachaPopupCharaScene>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The gacha must be set before the rows are built, because CreateChara selects the episodes by
    // it and makes no row without it.
    popup->SetGachaData(std::move(gacha));
    popup->CreateChara(table);
    popup->Appear();
    return popup;
}

std::optional<InputListenerClass> GachaPopupCharaScene::InputListenerType() const {
    return InputListenerClass::Of<GachaCharaSceneInputListener>();
}

engine::Object* GachaPopupCharaScene::Node(std::string_view path) const { return GetObject().Find(path); }

void GachaPopupCharaScene::CreateChara() {
    GachaCatalogue::OddsRows table;
    if (const auto* held = TemporaryData::GachaOddsList()) table = *held;
    CreateChara(table);
}

void GachaPopupCharaScene::CreateChara(const GachaCatalogue::OddsRows& table) {
    rows_.clear();
    // The catalogue gets the odds table alone, as Episodes is the only thing asked of it.
    const GachaCatalogue catalogue(nullptr, &table, nullptr, nullptr, nullptr);
    const GachaCatalogue::OddsRows episodes = gachaData_ ? catalogue.Episodes(*gachaData_) : GachaCatalogue::OddsRows{};
    for (const auto& odds : episodes) {
        if (odds->reward_type() != CharacterReward) continue;
        const auto found = MasterData::charaList().find(odds->reward_id());
        const std::shared_ptr<const MasterChara> chara =
            found != MasterData::charaList().end() ? found->second : nullptr;
        if (!chara) {
            engine::Log(engine::LogLevel::Warning,
                        fmt::format("gacha scenes: character {} has no master row", odds->reward_id()));
            continue;
        }
        // Looked up in the popup only: the odds popup's lists carry the same names. There is none for R.
        engine::Object* node = chara->rarity() == Rarity::R ? nullptr : Node(ContentPath);
        if (node) node = node->FindDescendant(NodeName(chara->rarity()));
        if (!node) {
            engine::Log(engine::LogLevel::Warning, fmt::format("gacha scenes: no list for character {} of rarity {}",
                                                               chara->id(), thumbnail::Word(chara->rarity())));
            continue;
        }
        // The row is instantiated straight under its rarity node, so that node's child count tells
        // later whether the list is empty.
        engine::Object* row =
            AssetBundleCache::GetInstantiatedTemplate(std::string(BundlePath) + "/" + RowTemplatePath, node);
        if (!row) {
            engine::Log(engine::LogLevel::Warning, "gacha scenes: the row template cannot be had");
            // Ends the loop, not the method: the rows built so far stay, and the empty lists are
            // still hidden below.
            break;
        }
        if (Thum205x115* thumbnail = Thum205x115::Create(*chara)) {
            if (engine::Object* host = row->Find("Thum205x115")) thumbnail->GetObject().SetParent(host, false);
            thumbnail->GetObject().SetLocalPosition({0, 0, 0});
            thumbnail->OverwriteLongPressAction({});
            thumbnail->Appear();
        }
        SetText(*row, "text_name", chara->name());
        // A character without an episode is still listed, but its title label is not written and
        // its button gets no action here.
        Row shown{chara->id(), {}, engine::Ref<engine::Object>(row)};
        if (const auto episode = FirstEpisodeOf(chara->id())) {
            SetText(*row, "layer_content/text_episode_title", episode->title());
            shown.episodePath = EpisodePath(chara->id(), episode->map_symbol_id());
            if (engine::Object* button = row->Find("button_episode"))
                if (auto* control = button->GetComponent<engine::Button>()) {
                    // The click handler tests a Ref, so it does nothing once the popup is gone. It
                    // takes a copy of the path because shown itself is moved into rows_ below.
                    const engine::Ref<GachaPopupCharaScene> self(this);
                    control->OnClick().Add([self, path = shown.episodePath] {
                        if (self) self->PlayEpisode(path);
                    });
                }
        }
        rows_.push_back(std::move(shown));
    }
    engine::Object* content = Node(ContentPath);
    bool any = false;
    for (const Rarity rarity : Nodes) {
        engine::Object* node = content ? content->FindDescendant(NodeName(rarity)) : nullptr;
        // An empty list loses its heading along with its node, and a node the template lacks
        // counts as empty.
        if (!node || node->ChildCount() == 0) {
            if (engine::Object* heading = content ? content->FindDescendant(HeadingName(rarity)) : nullptr)
                heading->SetActive(false);
            if (node) node->SetActive(false);
            continue;
        }
        any = true;
        // Only the last row of a list loses its partition line, as no row follows it.
        if (engine::Object* line = node->Children().back()->Find("present_line_partition")) line->SetActive(false);
    }
    if (engine::Object* notice = Node(EmptyNoticePath)) notice->SetActive(!any);
    if (engine::Object* pickup = content ? content->FindDescendant(PickupName) : nullptr; pickup && gachaData_)
        thumbnail::ShowSprite(pickup, Gacha::GroupBundle(gachaData_->gacha_group_id()) + "/Image/episode_pickup.png");
}

void GachaPopupCharaScene::PlayEpisode(std::string episodePath) {
    // Two presses in one frame would play two stories over each other.
    if (IsPlaying()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(OkSe);
    playing_ = StartEnumerator(playAvg(std::move(episodePath)));
}

// Takes the script texts directly, with no bundle lookup and no confirmation sound. It shares
// playing_ with PlayEpisode, so each of the two blocks the other.
void GachaPopupCharaScene::PlayScenes(std::optional<std::string> beforeBattle, std::optional<std::string> afterBattle) {
    if (IsPlaying()) return;
    playing_ = StartEnumerator(PlayScripts(std::move(beforeBattle), std::move(afterBattle)));
}

bool GachaPopupCharaScene::IsStoryShown() const { return GetRuntime().FindObjectOfType<Avg>() != nullptr; }

engine::Routine GachaPopupCharaScene::playAvg(std::string episodePath) {
    const std::string bundle = EpisodeBundlePrefix + episodePath;
    // Both texts are fetched up front, because PlayScripts must know whether a second scene
    // follows before it shows the first.
    auto before = AssetBundleCache::GetScenarioText(bundle, BeforeBattleScript);
    auto after = AssetBundleCache::GetScenarioText(bundle, AfterBattleScript);
    // The outer routine has to wait here: playing_ refers to it, and if it ended early IsPlaying
    // would turn false and let another press in during the story.
    const Enumerator scenes = StartEnumerator(PlayScripts(std::move(before), std::move(after)));
    while (IsRunningEnumerator(scenes)) co_await engine::NextFrame{};
}

engine::Routine GachaPopupCharaScene::PlayScripts(std::optional<std::string> beforeBattle,
                                                  std::optional<std::string> afterBattle) {
    const engine::Ref<GachaPopupCharaScene> self(this);
    // The cover is needed only between two scenes: it goes up once the first has appeared and
    // comes down once the second has.
    const bool both = beforeBattle && afterBattle;
    if (beforeBattle) {
        // The Ref turns null when the view is destroyed, which is how the loop below learns that
        // the scene is over.
        const engine::Ref<Avg> first = ShowScene(std::move(*beforeBattle));
        if (first && both) {
            // The cover hides the popup between the two scenes.
            first->AddAfterAppearAction([self](ViewBase&) {
                if (self) self->AddBlackBoard();
            });
        }
        // ShowScene does not call Appear itself, which leaves room to attach the after-appear
        // action first, so it cannot be missed.
        if (first) first->Appear();
        while (first) co_await engine::NextFrame{};
    }
    if (afterBattle) {
        const engine::Ref<Avg> second = ShowScene(std::move(*afterBattle));
        // Without a second scene no one would take the cover away.
        if (!second) RemoveBlackBoards();
        if (second && both) {
            second->AddAfterAppearAction([self](ViewBase&) {
                if (self) self->RemoveBlackBoards();
            });
        }
        if (second) second->Appear();
        while (second) co_await engine::NextFrame{};
    }
    // Reached even when neither script was given or no view could be made, so the music request
    // does not depend on a scene having played.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(GachaBgmNumber, 0);
}

Avg* GachaPopupCharaScene::ShowScene(std::string script) {
    Avg* view = Avg::Create(std::move(script), true);
    if (!view) return nullptr;
    // The view hangs beside the popup under the same parent, whereas the black board is a child of
    // the popup.
    if (engine::Object* root = GetObject().Parent()) view->GetObject().SetParent(root, false);
    return view;
}

void GachaPopupCharaScene::AddBlackBoard() {
    engine::Object& board = GetObject().CreateChild(BlackBoardName);
    board.SetLayer(GetObject().Layer());
    auto& rect = board.AddComponent<engine::RectTransform>();
    // The board takes the size of the system canvas to cover it whole; without that canvas it
    // keeps the size a new rect has.
    if (const engine::Object* canvas = SceneCanvases::SystemCanvas())
        if (const auto* canvasRect = canvas->GetComponent<engine::RectTransform>())
            rect.SetSizeDelta(canvasRect->Size());
    board.AddComponent<engine::Image>().SetColor({0, 0, 0, 1});
}

void GachaPopupCharaScene::RemoveBlackBoards() {
    for (engine::Object* child : GetObject().Children())
        if (child->Name() == BlackBoardName) {
            // Switched off before it is destroyed, so the cover is out of sight whenever the
            // destruction takes effect.
            child->SetActive(false);
            GetRuntime().Destroy(*child);
        }
}

void GachaPopupCharaScene::Start() {
    PopupBase::Start();
    if (engine::Object* content = Node(ContentPath))
        if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->SetAnchors({0, 0}, {1, 1});
    // Cleared while the popup is up; OnAfterDisappear sets it again, so the two must stay a pair.
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = false;
}

void GachaPopupCharaScene::OnAfterDisappear() {
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = true;
}

void GachaCharaSceneInputListener::SetUp() {
    const engine::Ref<GachaPopupCharaScene> popup = GetComponent<GachaPopupCharaScene>();
    if (!popup) return;
    // Shared by the close button and the back key. A closing that already runs is not started a
    // second time, and the Ref covers a press that comes after the popup is gone.
    const auto close = [popup] {
        if (popup && !popup->IsRunningDisappearEnumeartor()) popup->Disappear();
    };
    if (engine::Object* node = popup->GetObject().Find("button_common_close"))
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, close);
    AddAndroidBackButtonListener([popup, close] {
        if (popup && popup->IsNeareset() && !popup->IsStoryShown()) close();
    });
}
