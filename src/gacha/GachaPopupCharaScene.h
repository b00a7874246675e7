#pragma once
// The character-scene popup of one gacha: a row per character of its ordinary odds marked for the
// episode preview, by rarity, whose button plays the character's first episode's story before and after
// its battle over the gacha scene. Nothing is asked of the player: owned or not, unlocked or not, the
// story plays.

#include "engine/Ref.h"
#include "gacha/GachaCatalogue.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Avg;

class GachaPopupCharaScene final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GachaCharaScene";
    static constexpr const char* TemplatePath = "GachaCharaScene.prefab";
    static constexpr const char* RowTemplatePath = "data_layout.prefab";
    static constexpr const char* ContentPath = "StandardContentBase/Scroll View/Viewport/Content";
    static constexpr const char* EmptyNoticePath = "StandardContentBase/Scroll View/Viewport/Content/Image";
    static constexpr const char* PickupName = "Ref_Episode_Pickup";
    static constexpr const char* EpisodeBundlePrefix = "Download/EpisodeCharacter/";
    static constexpr const char* BeforeBattleScript = "01/before_anabasis.bytes";
    static constexpr const char* AfterBattleScript = "02/after_battle.bytes";
    static constexpr const char* BlackBoardName = "BlackBoard";
    static constexpr const char* OkSe = "se_cmn_ok";
    /// The gacha scene's music, played again once the scenes are over.
    static constexpr int GachaBgmNumber = 4;

    /// What one row stands for.
    struct Row {
        int32_t charaId = 0;
        /// The episode path the row's button plays; empty when the character has no episode record.
        std::string episodePath;
        engine::Ref<engine::Object> view;
    };

    /// Creates the popup for the gacha, fills it from the held odds table and shows it; nullptr (logged)
    /// without its template.
    static GachaPopupCharaScene* Open(std::shared_ptr<const TemporaryGacha> gacha);
    static GachaPopupCharaScene* Open(std::shared_ptr<const TemporaryGacha> gacha, GachaCatalogue::OddsRows table);

    /// "Pack_c" + the character id as five digits + "_ch01_ep01_sym" + the map symbol id as three
    /// digits; longer ids keep every digit.
    static std::string EpisodePath(int32_t charaId, int32_t mapSymbolId);

    const std::shared_ptr<const TemporaryGacha>& GachaData() const { return gachaData_; }
    void SetGachaData(std::shared_ptr<const TemporaryGacha> gacha) { gachaData_ = std::move(gacha); }

    /// Builds the rows from the odds table; GachaData is set before. Characters of rarity R and those
    /// without a master row get none (logged): the popup has no place for them.
    void CreateChara(const GachaCatalogue::OddsRows& table);
    void CreateChara();
    const std::vector<Row>& Rows() const { return rows_; }

    /// The row button's action: the confirmation sound, then the episode's two scenes; nothing while a
    /// press's scenes play.
    void PlayEpisode(std::string episodePath);
    /// Plays the scripts given, in order; a missing one is skipped. The gacha music follows. Nothing while
    /// a press's scenes play.
    void PlayScenes(std::optional<std::string> beforeBattle, std::optional<std::string> afterBattle);
    /// Whether the scenes of a press are still playing.
    bool IsPlaying() const { return playing_ && IsRunningEnumerator(playing_); }
    /// Whether a story view is on screen.
    bool IsStoryShown() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;
    void OnAfterDisappear() override;

private:
    engine::Routine playAvg(std::string episodePath);
    engine::Routine PlayScripts(std::optional<std::string> beforeBattle, std::optional<std::string> afterBattle);
    /// A story view of the script under the popup root, shown; nullptr when none could be made.
    Avg* ShowScene(std::string script);
    void AddBlackBoard();
    void RemoveBlackBoards();
    engine::Object* Node(std::string_view path) const;

    std::shared_ptr<const TemporaryGacha> gachaData_;
    std::vector<Row> rows_;
    Enumerator playing_;
};

/// The back key closes the popup while it is the topmost and no story plays; the close button closes it.
class GachaCharaSceneInputListener final : public InputListener {
protected:
    void SetUp() override;
};
