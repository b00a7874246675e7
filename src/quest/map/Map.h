#pragma once
// The quest map scene's root view: the scrollable world map of story symbols on which the map
// character stands; a tapped symbol scrolls the map to it, walks the character there and opens its
// list or event top; the back key returns home.

#include "engine/Ref.h"
#include "engine/TweenRunner.h"
#include "quest/map/MapSymbolMarks.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Camera;
}
namespace net::wire {
struct ResponseData;
}
class EpisodeList;
class EpisodeListButton;
class MasterQuestGroup;
class MiniChara;
class QuestMapHeader;
class SaveQuestEpisode;
enum class QuestType;

/// The view of the scene object "QuestMap". Main thread only.
class Map final : public ViewBase {
public:
    enum class WorldStatus : int32_t { none = 0, episode = 1, route = 2 };
    enum class EventPopStatus : int32_t { nomal = 0, evilGod = 1, key = 2 };
    /// The tab an episode list opens on.
    enum class EpisodeListTab : int32_t { NotSelected = 0, MainQuest = 1, CharacterEpisode = 2, Event = 3 };

    static constexpr const char* ObjectName = "QuestMap";
    static constexpr const char* CurrentSymbolKey = "current_map_symbol_id";
    static constexpr const char* SymbolRootPath = "ViewNode/Scroll View/Viewport/Content/ContentsRoot/Symbol";
    static constexpr const char* MiniCharaPath = "ViewNode/Scroll View/Viewport/Content/ContentsRoot/MiniChara";
    static constexpr const char* ContentPath = "ViewNode/Scroll View/Viewport/Content";
    static constexpr const char* ScrollViewPath = "ViewNode/Scroll View";
    /// The object that carries a walk of the map character to the symbol it sits under.
    static constexpr const char* WalkHolderName = "ChangeCurrentSymbol";
    static constexpr float OffsetSelectSymbolX = 258.0f;
    static constexpr float OffsetSelectSymbolY = 74.0f;
    /// The world map content's zoom.
    static constexpr float ContentZoom = 0.6f;
    /// Seconds of the content's scroll to a symbol.
    static constexpr float ContentMoveTime = 1.0f;
    /// The centre of the 1136 x 640 layout.
    static constexpr float ScreenCenterX = 568;
    static constexpr float ScreenCenterY = 320;
    /// The main camera shows the layout's 640 units of height at any screen size.
    static constexpr float CameraOrthographicSize = 320;
    /// Event periods opened by the key-event and evil-god symbols.
    static constexpr int32_t KeyEventPeriodId = 6;
    static constexpr int32_t EvilGodEventPeriodId = 10;
    /// The map character stands this far above the middle of a symbol's icon.
    static constexpr float SymbolStandHeight = 70;

    /// The view of the active scene object "QuestMap"; nullptr when there is none.
    static Map* Instance(const engine::Runtime& runtime);

    /// Where the map character stands on the symbol: its world position raised by 70 minus half the
    /// height of its child "Icon".
    static engine::Vector3 SymbolIconPosition(const engine::Object& symbol);
    /// Starts the content's scroll to the symbol, with the list's offset when asked; none when the
    /// symbol lies outside a "Content" node.
    static std::optional<engine::TweenId> SetContentsMove(engine::Object& ToSym, bool offset);
    /// Puts the content at once on the symbol of the id; nothing when no symbol has it.
    void SetFocus(int32_t symbolId);

    /// The symbol tap.
    void OnSymbolClick(int32_t symbolId, engine::Object& symbol);
    /// The move-to-symbol routine: the scroll, the walk and the list.
    engine::Routine ISymbolToSymbol(engine::Ref<engine::Object> ToSym, EventPopStatus eventStatus,
                                    EpisodeListTab defaultTab);
    Enumerator MoveAndOpenNextEpisode(engine::Object& ToSym, EventPopStatus eventStatus, EpisodeListTab defaultTab);
    /// The header's latest-episode button: as a tap on the symbol of the id, with the tab of the quest
    /// type; nothing while a move runs.
    void MoveAndOpenEpisode(int32_t symbolId, QuestType questType);
    /// The episode list of the symbol, or the event top of a key-event or evil-god symbol.
    void CreateEpisodeList(engine::Object& Sym, EpisodeListTab tab, EventPopStatus eventStatus);
    /// Stops a running move where the content is and closes the open list.
    void CloseEpisodeList();
    /// The list of the symbol the map character stands on, on the tab of the episode's type (an
    /// event top for key and evil-god episodes); the route map calls it when it closes.
    void OpenEpisodeList(const SaveQuestEpisode* episode);
    /// The open list; nullptr once it has closed.
    EpisodeList* OpenedEpisodeList() const;
    /// Shows the button as the selected episode: it glides from where it stands onto
    /// "SelectedEpisodeNode", then shows its condition balloon. Replaces the previous one.
    void SetSelectedEpisodeButton(EpisodeListButton& episodeButton);
    /// Fades the selected button out and destroys it.
    void CloseSelectedEpisodeButton();
    /// Seconds of the selected button's glide and of its fade.
    static constexpr float SelectedButtonTime = 0.4f;
    /// How a tap on the symbol opens: the first event episode on it of the evil-god or key kind.
    static EventPopStatus SymbolEventStatus(int32_t symbolId);

    /// Shows and hides the symbols, rebuilds their labels and badges and puts the next icon on; an
    /// event character that joined changes what they show.
    void UpdateSymbolVisible();
    /// Builds the map character's figure again: the carriage once its quest is cleared, else the
    /// current party's leader (event characters removed from the parties change it).
    void RefreshMiniCharacter();
    /// The next icon and the badges come back, or leave (fast: at once) while a list is open.
    void OpenNextIcon();
    void CloseNextIcon(bool fast);
    engine::Object* NextIcon() const { return marks_.NextIcon(); }
    engine::Object* NextSymbol() const { return marks_.NextSymbol(); }

    /// The entry form of the group over the route map, behind it a touch blocker and the map's own
    /// blocker active until the form has gone; the route map's back button hides meanwhile.
    void OpenQuestEntryForm(std::shared_ptr<const MasterQuestGroup> questGroup);
    /// Blocks the map's taps and starts the before-battle routine: the story before the walk, the
    /// walk, the story after it, then the battle scene (or, without a battle, the after-battle routine).
    void StartBeforeBattleSequence();
    /// The after-battle routine: story, episode clear, character view, unlock banners, information
    /// popups, then the music back, the map free again and the notices. noBattleQuest: it follows the
    /// before-battle routine in the same scene, so its story appears with its animation.
    void StartAfterBattleSequence(bool noBattleQuest);
    /// The route map of the session's episode built again, fully open.
    void ResetRoute();
    /// The released-episode popup and the removal of event-limited characters, once the map is free.
    void StartNoticeSequence();
    /// Asks for the support-friend candidates the entry form offers; their arrival ends with
    /// QuestEventInit.
    void StartHelperListRequest();
    /// Keeps the answer's first 10 followed users and then recommended ones up to 20 as the
    /// candidates, notes the fetch time and goes on with QuestEventInit.
    void OnHelperListRequestSuccess(const net::wire::ResponseData& answer);
    /// The event banner strip in the header and the event top an in-app link asked for; a link waits
    /// while a map tutorial started as the view appeared.
    void QuestEventInit();
    /// The pending link's handling at the end of a map tutorial popup.
    void TutorialPopupEnd();
    /// Whether a map tutorial started as the view appeared.
    bool TutorialPopup() const { return m_TutorialPopup; }
    /// The script and the name of the map tutorial's player under "ActionScriptPlayers".
    static constexpr const char* TutorialScriptName = "Tutorial_Map";
    static constexpr const char* TutorialScriptSection = "MAIN";
    /// Support-friend candidates kept: followed users first, then recommended ones.
    static constexpr int32_t HelperFollowCount = 10;
    static constexpr int32_t HelperListLimit = 20;

    int32_t SymbolId() const { return m_symbol_id; }
    WorldStatus Status() const { return ws; }
    bool IsChangeEpisodeBGM = true;
    bool FadeInFinished() const { return m_FadeInFinished; }
    MiniChara* MiniCharacter() const;
    bool IsMoving() const { return m_MoveToSymbolEnumerator && IsRunningEnumerator(m_MoveToSymbolEnumerator); }
    /// The scroll of the running move; none once it has ended or was stopped.
    std::optional<engine::TweenId> CameraMove() const;
    engine::Object* CharaMove() const { return charaMove.Get(); }
    EpisodeListButton* SelectedEpisodeButton() const { return m_SelectedEpisodeButton.Get(); }
    /// The header made when the scene opened on the world map or a route map closed.
    QuestMapHeader* Header() const { return header.Get(); }
    /// A new header under "QuestMapHeaderNode" with the event banner strip, appearing.
    void RestoreHeader();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The set-up of the view's first frame.
    void Start() override;
    void OnDestroy() override;
    /// Starts the map tutorials.
    void OnAfterAppear() override;

private:
    /// The small event banner of the period under the header's "BannerPosition", appearing.
    static void AddBannerStrip(QuestMapHeader& onHeader, int32_t eventPeriodId);
    /// The banner strip of the period under the map's header, unless there is none or the tutorial's
    /// second half plays.
    void ShowBannerStrip(int32_t eventPeriodId);
    /// The pending link's banner strip and event top; the link stays while waitForTutorial is set and
    /// a map tutorial started.
    void HandleBannerLink(bool waitForTutorial);
    void StartMapTutorialScript();
    void StartHowToPlayTutorial();
    /// The symbol the map starts on; fellBack when the remembered one could not be used.
    engine::Object* StartSymbol(bool& fellBack) const;
    void TakeBattleRecord() const;
    /// A header under "QuestMapHeaderNode", not shown yet; nullptr when it cannot be made.
    QuestMapHeader* MakeHeader();
    void CreateHeader();
    /// Opens the route map of the session's episode again, framed at once; false when there is none.
    bool RestoreRouteMap();
    /// The main camera looks at the layout's centre while the map is open; the map's canvas is drawn
    /// through it.
    void SetUpCamera();
    void RestoreCamera();
    /// Stops the walks to other symbols; whether a walk to the symbol must start.
    bool NeedsWalkTo(const engine::Object& ToSym);
    void AddSymbolHandlers();
    engine::Object* SymbolOf(int32_t symbolId) const;
    /// Whether a list or the catalog is in the scene.
    bool AnyListOpen() const;
    bool CatalogOpen() const;
    engine::Routine SelectedButtonGlide(engine::Ref<EpisodeListButton> button);
    engine::Routine BeforeBattleSequence();
    engine::Routine AfterBattleSequence(bool noBattleQuest);
    engine::Routine NoticeSequence();
    /// The first "ButtonNullfication" under the view; nullptr when the template has none.
    engine::Object* ButtonNullfication() const;

    int32_t m_symbol_id = 0;
    /// The next icon and the badges.
    MapSymbolMarks marks_;
    Enumerator m_MoveToSymbolEnumerator;
    engine::Ref<EpisodeListButton> m_SelectedEpisodeButton;
    engine::Ref<EpisodeList> m_EpisodeList;
    WorldStatus ws = WorldStatus::none;
    engine::Ref<engine::Object> charaMove;
    bool m_FadeInFinished = false;
    bool m_TutorialPopup = false;
    engine::Ref<QuestMapHeader> header;
    engine::Ref<MiniChara> m_MiniCharacter;
    std::optional<engine::TweenId> m_CameraMove;
    engine::Ref<engine::Object> symbolRoot_;
    engine::Ref<engine::Object> content_;
    engine::Ref<engine::Object> eye_;
    engine::Ref<engine::Camera> addedCamera_;
    engine::Vector3 eyeWas_;
};
