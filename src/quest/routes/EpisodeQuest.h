#pragma once
// The route map of one episode on the quest map: the pack's "routes.prefab" hung under the episode's
// world symbol, with its routes, the map character's place on them, the framing of the map onto them
// and the routine that opens the map, waits for the player and hands the world map back.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EpisodeRoute;
class MasterQuestEpisode;
class MasterQuestGroup;
class SaveQuestEpisode;

/// Main thread only. At most one exists; Instance() is it.
class EpisodeQuest final : public ViewBase {
public:
    static constexpr const char* TemplateName = "routes.prefab";
    static constexpr const char* PackPrefix = "Download/Episode";
    static constexpr const char* BgPicturePrefix = "Download/BgPicture/Pack_pic";
    static constexpr const char* RouteSpotTemplate = "Download/UiScene/Pack_QuestMap/RouteSpot.prefab";
    static constexpr const char* BackButtonTemplate = "Download/UiScene/Pack_QuestMap/RouteBackButton2.prefab";
    static constexpr const char* StartImageTemplate = "Download/UiScene/Pack_QuestMap/StartImage.prefab";
    static constexpr const char* QuestMapBundle = "Download/UiScene/Pack_QuestMap";
    /// The open layout's back button in the quest map's tree.
    static constexpr const char* SceneBackButtonName = "RouteBackButton";
    static constexpr float FramedScale = 1.6666666f;
    static constexpr float MinScale = 0.5f;
    /// The darkening spot's alpha while the map is open.
    static constexpr float SpotAlpha = 0.45f;
    /// Seconds of the music's fade when the map chooses its own.
    static constexpr float BgmFadeTime = 0.5f;

    /// The route map shown; nullptr when there is none.
    static EpisodeQuest* Instance();
    /// Forgets the route map (for tests; a destroyed map is forgotten by itself).
    static void Reset();

    /// Opens the route map of the episode, replacing a shown one at once. nullptr (logged) when the
    /// template is missing or breaks the rules the view relies on; the world map then stays.
    static EpisodeQuest* Create(const MasterQuestEpisode& master);
    /// Instantiates the template of the pack name under its world symbol; nullptr (logged) when it
    /// cannot be built.
    static EpisodeQuest* Create(const std::string& fileName);
    /// "Download/Episode" + kind + "/Pack_" + name: "Main" for "sc...", "Character" for "c...",
    /// "Event" for "e...", no kind word otherwise.
    static std::string PackBundlePath(std::string_view fileName);
    /// The number after the prefix in the first "_"-part that begins with it; none when no part does
    /// or the rest is no number.
    static std::optional<int32_t> NumberPart(std::string_view name, std::string_view prefix);

    const std::shared_ptr<::SaveQuestEpisode>& SaveQuestEpisode() const { return m_Episode; }
    /// The first route's end symbol when it is a "sym" node; the view's parent otherwise.
    engine::Object* EndSymbol() const;
    /// The framed layout: the template has a child "Bg".
    bool IsInMap() const;
    void EnableButtonStartEnd(bool enable) const;
    void EnableBackButton(bool flag) const;
    /// The point of the quest group; the first route's start for 0 or a group no point carries.
    engine::Object* QuestGroupSymbol(int32_t groupId) const;
    /// The walk from the point of prev to the point of group_id on the world map; none when no route
    /// joins them.
    std::optional<std::vector<engine::Vector3>> Vector3InSymbolToSymbol(int32_t group_id, int32_t prev) const;
    /// Whether groupId directly follows prevGroupId on a route.
    static bool IsPrevQuestGroup(int32_t prevGroupId, int32_t groupId);
    /// Every route has opened; also when there is none.
    bool IsOpenEnd() const;
    void PlayEpisodeSymbolBGM() const;
    /// Where the content goes and how far the view node zooms to frame the routes.
    engine::Vector3 GetContentPos() const;
    engine::Vector3 GetViewNodeScale() const;
    /// The view's routes in descendant order.
    std::vector<EpisodeRoute*> Routes() const;
    /// The route of the first direct child named "route..."; nullptr when there is none.
    EpisodeRoute* FirstRoute() const;

    /// Places the map character where the map opens.
    void SetMiniCharaPos();
    /// Closes the route map after an episode clear and chooses where the character goes.
    void QuestClearEnd();

    std::shared_ptr<::SaveQuestEpisode> m_Episode;
    engine::Ref<engine::Object> BackButton;
    engine::Ref<engine::Object> RouteSpot;
    engine::Ref<engine::Object> EndTarget;
    bool End = false;
    bool FullOpen = false;
    bool IsEnableBackButton = true;
    bool IsLockBGM = false;
    bool EpisodeListOpen = false;
    int32_t bgmNo = 0;
    std::string FileName;

protected:
    /// The set-up of the first frame; starts the routine.
    void Start() override;
    void OnDestroy() override;

private:
    /// Opening, zoom, the wait for End, closing and hand-over; destroys the view at its end.
    engine::Routine e();
    /// Whether the template breaks the rules the set-up relies on; logs what it breaks.
    bool HasTemplateError() const;
    void SetUpRoutes();
    void SetUpIcons();
    void SetUpOrder();
    void SetUpFramed();
    /// Points the character at the point that follows on the first route.
    void FaceNext(const engine::Object& point) const;
    /// Disables the area music and plays bgmNo when the map allows; sets IsLockBGM.
    void ChooseMusic();
    bool HasRoutes() const;
};
