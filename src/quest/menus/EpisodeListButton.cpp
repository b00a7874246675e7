/*
 * Fills one button of an episode list from an episode's master row and the player's saved
 * progress, and keeps its playable state and remaining time current. Create builds the view,
 * resolves its nodes, saves the template's placeholder texts and hands over to SetEpisode, which
 * writes every part once. After that Update repeats only the condition and period steps each
 * frame, both finding the progress again through the episode SetEpisode stored. The form chosen at
 * creation decides which parts show: ScenarioList hides limits, time and lock reasons, and only
 * ChallengeableList gets a badge. The condition balloon stands apart and moves only when
 * AppearCondition is called.
 */
#include "quest/menus/EpisodeListButton.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterQuestConditionGroup.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "quest/menus/EpisodeListButton_InputListener.h"
#include "shell/Badge.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/progress/QuestProgressPossessions.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/ThumNodes.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr const char* EpisodeButtonBasePath = "Download/UiParts/Pack_EpisodeListButton/Base/";
// A file name prefix, not a folder: SetEpisode appends the padded item id and ".png" directly to
// it.
constexpr const char* EpisodeButtonUnlockItemIconPath = "Download/UiScene/Pack_Common/Icon/UnlockItem/icon_i";

engine::Ref<engine::Object> EpisodeButtonNode(const engine::Object& root, std::string_view path) {
    return root.Find(path);
}

// Does nothing when the node is gone, so callers can pass any reference of the node group
// unchecked.
void EpisodeButtonSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

// For component references: switches the whole object that carries the component. A plain object
// reference picks the overload above, because a non-template match is preferred.
template <typename T>
void EpisodeButtonSetActive(const engine::Ref<T>& component, bool active) {
    if (T* found = component.Get()) found->GetObject().SetActive(active);
}

void EpisodeButtonSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* found = text.Get()) found->SetText(value);
}

// Gives an empty string for a missing text node, which AppearCondition treats the same as an
// episode without condition text.
std::string EpisodeButtonText(const engine::Ref<engine::Text>& text) {
    const engine::Text* found = text.Get();
    return found ? found->GetText() : std::string();
}

// The result becomes part of a sprite file name, as in "default_Main.png", so these strings must
// match the asset names and are not display text.
const char* EpisodeButtonTypeName(QuestType type) {
    switch (type) {
    case QuestType::Main: return "Main";
    case QuestType::Chara: return "Chara";
    case QuestType::Event: return "Event";
    case QuestType::Unknown: break;
    }
    return "Unknown";
}

// Joins only the parts that apply, in a fixed order. A main episode 4 in section 2, chapter 3 of a
// multi-chapter set gives "第2部3章EP4"; with section 0 the same episode gives "第3章EP4". The
// character name needs both a character id on the episode and a loaded master row.
std::string EpisodeButtonHeader(const SaveQuestEpisode& episode, const MasterQuestEpisode& master,
                                const MasterChara* chara) {
    std::string header;
    if (master.QuestType() == QuestType::Main) header += "第";
    if (master.section_no() != 0) header += std::to_string(master.section_no()) + "部";
    if (episode.GetCharaId() != 0 && chara) header += chara->name();
    if (episode.GetQuestEventPeriodId() != 0)
        if (const auto period = episode.GetQuestEventPeriod()) header += period->title();
    if (episode.HasManyChapters()) header += std::to_string(master.chapter_no()) + "章";
    header += "EP" + std::to_string(episode.GetEpisodeNumber());
    return header;
}

// Takes the first row with the id; an id without a row yields an empty text, and then the balloon
// never opens.
std::string EpisodeButtonConditionText(int32_t groupId) {
    for (const auto& row : MasterData::questConditionGroup())
        if (row && row->id() == groupId) return row->description();
    return {};
}

/// The uncleared challengeable quests of the episode's challengeable groups.
int32_t EpisodeButtonQuestsLeft(const SaveQuestEpisode& episode) {
    int32_t left = 0;
    for (const std::shared_ptr<SaveQuestGroup> group : episode.children) {
        if (!group || !group->IsChallengeable()) continue;
        for (const std::shared_ptr<SaveQuest> quest : group->children)
            if (quest && quest->IsChallengeable() && !quest->cleared) ++left;
    }
    return left;
}

}  // namespace

// The nested braces fill their structs by position, and neighbouring fields often share a type.
// Reordering the fields in the header would therefore still compile but bind the wrong nodes, for
// instance the level text to the clear text.
EpisodeListButton_NodeGroup::EpisodeListButton_NodeGroup(const engine::Object& root)
    : Root(EpisodeButtonNode(root, "Ref_Root")),
      ButtonRoot(EpisodeButtonNode(root, "Ref_Root/Ref_button")),
      Base(FindNodeComponent<engine::Image>(root, "Ref_Root/Ref_button/Ref_base")),
      ClearIconNode(EpisodeButtonNode(root, "Ref_Root/Ref_button/Ref_Node_reward")),
      ClearLabel(EpisodeButtonNode(root, "Ref_Root/Ref_button/Ref_Node_reward/Ref_label_clear")),
      HeaderText(FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_button/Ref_text_header")),
      TitleText(FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_button/Ref_text_title")),
      FaceImage(FindNodeComponent<engine::Image>(root, "Ref_Root/Ref_button/Ref_mask_chara_face/Ref_chara_face")),
      TimeLeft{EpisodeButtonNode(root, "Ref_Root/Ref_button/Ref_time_left"),
               FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_button/Ref_time_left/Ref_number"),
               FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_button/Ref_time_left/Ref_tail")},
      ChallengeCountLeft{
          EpisodeButtonNode(root, "Ref_Root/Ref_button/Ref_challenge_count_left"),
          FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_button/Ref_challenge_count_left/Ref_count/Ref_number")},
      NextIcon(EpisodeButtonNode(root, "Ref_Root/Ref_button/Ref_Next")),
      UnlockItemIcon(FindNodeComponent<engine::Image>(root, "Ref_Root/Ref_unlockitem_icon")),
      Condition{EpisodeButtonNode(root, "Ref_Root/Ref_condition"),
                FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_condition/Ref_text")},
      ChallengeCondition{
          EpisodeButtonNode(root, "Ref_Root/Ref_cannot_challenge"),
          {EpisodeButtonNode(root, "Ref_Root/Ref_cannot_challenge/Ref_release_condition"),
           FindNodeComponent<engine::Text>(
               root, "Ref_Root/Ref_cannot_challenge/Ref_release_condition/Ref_level_condition_text"),
           FindNodeComponent<engine::Text>(
               root, "Ref_Root/Ref_cannot_challenge/Ref_release_condition/Ref_clear_condition_text")},
          EpisodeButtonNode(root, "Ref_Root/Ref_cannot_challenge/Ref_time_over_text"),
          EpisodeButtonNode(root, "Ref_Root/Ref_cannot_challenge/Ref_challenge_count_zero_text"),
          FindNodeComponent<engine::Text>(root, "Ref_Root/Ref_cannot_challenge/Ref_unlockitem")},
      ArrowPosition(EpisodeButtonNode(root, "Ref_Root/Ref_ArrowPosition")),
      BadgePosition(EpisodeButtonNode(root, "Ref_Root/Ref_BadgePosition")),
      ButtonArea(EpisodeButtonNode(root, "Ref_Root/Ref_button_area")) {}

// Returns nullptr when the view cannot be made. If the progress lacks the episode, SetEpisode logs
// it and the button is still returned, with its template content unfilled.
EpisodeListButton* EpisodeListButton::Create(const ::MasterQuestEpisode& episode, EpisodeCatalogForm form,
                                             engine::Object* parent) {
    auto* button = CreateView<EpisodeListButton>(BundlePath, TemplatePath, parent);
    if (!button) return nullptr;
    button->m_NodeGroup = EpisodeListButton_NodeGroup(button->GetObject());
    // Has to be set before SetEpisode, which branches on the form.
    button->m_Form = form;
    // The template texts hold placeholders such as <chara_name>. They are saved before SetEpisode
    // runs, because filling a text overwrites its placeholders and later fills must start from the
    // untouched wording.
    const auto& release = button->m_NodeGroup.ChallengeCondition.ReleaseCondition;
    button->m_OriginalLevelConditionText = EpisodeButtonText(release.LevelConditionText);
    button->m_OriginalClearConditionText = EpisodeButtonText(release.ClearConditionText);
    button->m_OriginalNotPossessionUnlockItemText = EpisodeButtonText(button->m_NodeGroup.ChallengeCondition.UnlockItem);
    button->SetEpisode(episode);
    return button;
}

// Looks the progress up by id on each call instead of keeping a pointer, so the per-frame steps
// follow whatever entry the list holds now. Gives nullptr before an episode is set or when the
// list has no entry for it.
std::shared_ptr<SaveQuestEpisode> EpisodeListButton::SaveEpisode() const {
    if (!m_QuestEpisode) return nullptr;
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(m_QuestEpisode->id());
    return found == episodes.end() ? nullptr : found->second;
}

void EpisodeListButton::SetEpisode(const ::MasterQuestEpisode& master) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(master.id());
    // Leaves before anything is changed, so a button that already shows an episode keeps it.
    if (found == episodes.end() || !found->second || !found->second->master) {
        engine::Log(engine::LogLevel::Error, "episode button: no progress for episode " + std::to_string(master.id()));
        return;
    }
    const SaveQuestEpisode& episode = *found->second;
    // Shares ownership of the progress entry's master row, so the button does not depend on the
    // lifetime of the argument. It must be stored before UpdatePeriodText and UpdateCondition
    // below, which find the episode through it.
    m_QuestEpisode = episode.master;
    const std::shared_ptr<const MasterChara> chara = episode.GetChara();
    const EpisodeListButton_NodeGroup& nodes = m_NodeGroup;
    const QuestType type = master.QuestType();

    if (engine::Image* base = nodes.Base.Get()) {
        const auto period = episode.GetQuestEventPeriod();
        // Episodes of an EvilGodEvent period have a base picture each, named by episode id: id
        // 1203 loads "default_event_1203.png". The rest share one picture per quest type.
        const std::string name = period && period->event_type() == QuestEventType::EvilGodEvent
                                     ? "default_event_" + std::to_string(master.id())
                                     : std::string("default_") + EpisodeButtonTypeName(type);
        base->SetSprite(AssetBundleCache::GetSprite(EpisodeButtonBasePath + name + ".png"));
    }
    if (engine::Image* face = nodes.FaceImage.Get()) {
        // The face belongs to character quests only, though the header may name a character for
        // other types too. The node is switched both ways, so a face from an earlier episode does
        // not stay.
        const bool shown = type == QuestType::Chara && chara;
        face->GetObject().SetActive(shown);
        if (shown) {
            AssetBundleCache::SetThumSprite256x256(*face, chara->GetResourceId());
            face->SetPreserveAspect(true);
        }
    }
    EpisodeButtonSetText(nodes.TitleText, master.title());
    EpisodeButtonSetText(nodes.HeaderText, EpisodeButtonHeader(episode, master, chara.get()));

    EpisodeButtonSetActive(nodes.ClearLabel, episode.IsCleared());
    // The clear label sits under this node, so the scenario list shows no clear mark even for a
    // cleared episode.
    if (m_Form == EpisodeCatalogForm::ScenarioList) EpisodeButtonSetActive(nodes.ClearIconNode, false);

    if (const std::shared_ptr<const MasterItem> item = episode.GetUnlockItem()) {
        if (engine::Image* icon = nodes.UnlockItemIcon.Get()) {
            icon->GetObject().SetActive(true);
            char digits[16];
            // Icon files carry the item id padded to five digits: item 42 becomes
            // "icon_i00042.png".
            std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(item->item_id()));
            icon->SetSprite(AssetBundleCache::GetSprite(std::string(EpisodeButtonUnlockItemIconPath) + digits + ".png"));
        }
        // Only prepares the wording; UpdateCondition decides whether this line is seen.
        EpisodeButtonSetText(nodes.ChallengeCondition.UnlockItem,
                             thumbnail::Replace(m_OriginalNotPossessionUnlockItemText, "<item_name>", item->name()));
    } else {
        EpisodeButtonSetActive(nodes.UnlockItemIcon, false);
    }

    EpisodeButtonSetText(nodes.Condition.Text, EpisodeButtonConditionText(master.quest_condition_group_id()));
    UpdatePeriodText();

    if (m_Form == EpisodeCatalogForm::ScenarioList) {
        EpisodeButtonSetActive(nodes.ChallengeCountLeft.Root, false);
    } else {
        EpisodeButtonSetActive(nodes.ChallengeCountLeft.Root, episode.HasLimitCnt());
        EpisodeButtonSetText(nodes.ChallengeCountLeft.Count, std::to_string(episode.GetLimitCntLeft()));
    }
    UpdateCondition();
    if (m_Form == EpisodeCatalogForm::ChallengeableList) SetBadge(episode);
    // Marks a main episode that can be played and is not yet cleared. Update does not refresh it,
    // so it holds until the next SetEpisode.
    EpisodeButtonSetActive(nodes.NextIcon,
                           type == QuestType::Main && episode.IsChallengeable() && !episode.IsCleared());
}

void EpisodeListButton::SetBadge(const SaveQuestEpisode& episode) {
    engine::Object* position = m_NodeGroup.BadgePosition.Get();
    if (!position) return;
    const int32_t left = EpisodeButtonQuestsLeft(episode);
    // Hides the whole position, along with a badge created earlier, instead of showing a zero.
    if (left <= 0 || !episode.IsChallengeable()) {
        position->SetActive(false);
        return;
    }
    position->SetActive(true);
    // Reuses a badge from an earlier call, so repeated SetEpisode calls do not stack badges. The
    // pointer is null after the loop when no child carries one.
    Badge* badge = nullptr;
    for (engine::Object* child : position->Children())
        if ((badge = child->GetComponent<Badge>())) break;
    if (!badge) {
        badge = Badge::Create("");
        if (!badge) return;
        badge->GetObject().SetParent(position, false);
    }
    // 99 is shown as "99", and 100 or more as "99+".
    badge->SetText(left < 100 ? std::to_string(left) : "99+");
}

// Runs every frame and shows at most one kind of reason. The order of the checks is the priority:
// period over, no challenges left, unlock item missing, then the level and clear conditions.
void EpisodeListButton::UpdateCondition() {
    const EpisodeListButton_NodeGroup& nodes = m_NodeGroup;
    engine::Object* buttonRoot = nodes.ButtonRoot.Get();
    const std::shared_ptr<SaveQuestEpisode> episode = SaveEpisode();
    if (m_Form == EpisodeCatalogForm::ScenarioList || (episode && episode->IsChallengeable())) {
        EpisodeButtonSetActive(nodes.ChallengeCondition.Root, false);
        // The look is changed only when it differs from the wanted one, since this runs each
        // frame.
        if (buttonRoot && SceneObjectExtentions::IsInactiveVisible(*buttonRoot, true))
            SceneObjectExtentions::SetInactiveVisible(*buttonRoot, false, true, false);
        return;
    }
    engine::Object* root = nodes.ChallengeCondition.Root.Get();
    if (root) root->SetActive(true);
    if (buttonRoot && !SceneObjectExtentions::IsInactiveVisible(*buttonRoot, true))
        SceneObjectExtentions::SetInactiveVisible(*buttonRoot, true, true, false);
    // Clears the reason of the previous frame before one is chosen. With no progress entry the
    // button stays locked with no reason shown.
    if (root)
        for (engine::Object* child : root->Children()) child->SetActive(false);
    if (!episode) return;

    const auto& reasons = nodes.ChallengeCondition;
    if (!episode->IsDuringPeriod()) {
        EpisodeButtonSetActive(reasons.TimeOverText, true);
        return;
    }
    if (episode->IsOverLimitCnt()) {
        EpisodeButtonSetActive(reasons.ChallengeCountZeroText, true);
        return;
    }
    if (!episode->MeetsUnlockItemCondition()) {
        EpisodeButtonSetActive(reasons.UnlockItem, true);
        return;
    }
    // The two lines below are children of this node and are not reached by the loop above, so each
    // is switched on or off explicitly. Both can show together.
    EpisodeButtonSetActive(reasons.ReleaseCondition.Root, true);

    const int32_t level = episode->GetUnlockCharaLevel();
    // The owned character as the tree's challengeability test reads it; none owned meets the level.
    const auto owned = GetQuestProgressPossessions().FindOwnedCharacter(episode->GetCharaId());
    const std::shared_ptr<const MasterChara> chara = episode->GetChara();
    // A required level of 0 means no level condition. With 30 required, an owned character at 25
    // falls short and one at 30 does not.
    const bool levelShort = level > 0 && owned && owned->lv < level;
    EpisodeButtonSetActive(reasons.ReleaseCondition.LevelConditionText, levelShort);
    if (levelShort) {
        std::string line = thumbnail::Replace(m_OriginalLevelConditionText, "<chara_name>", chara ? chara->name() : "");
        EpisodeButtonSetText(reasons.ReleaseCondition.LevelConditionText,
                             thumbnail::Replace(std::move(line), "<chara_lv>", std::to_string(level)));
    }

    const std::shared_ptr<SaveQuestEpisode> unlock = episode->GetUnlockQuestEpisode();
    // Without a preceding episode, or without its master row, there is nothing to name and the
    // line stays hidden.
    const bool clearShort = unlock && unlock->master && !unlock->IsCleared();
    EpisodeButtonSetActive(reasons.ReleaseCondition.ClearConditionText, clearShort);
    if (clearShort) {
        std::string line = thumbnail::Replace(m_OriginalClearConditionText, "<section_no>", std::to_string(unlock->master->section_no()));
        line = thumbnail::Replace(std::move(line), "<chapter_no>", std::to_string(unlock->master->chapter_no()));
        EpisodeButtonSetText(reasons.ReleaseCondition.ClearConditionText,
                             thumbnail::Replace(std::move(line), "<episode_no>", std::to_string(unlock->GetEpisodeNumber())));
    }
}

void EpisodeListButton::UpdatePeriodText() {
    const EpisodeListButton_NodeGroup& nodes = m_NodeGroup;
    const std::shared_ptr<SaveQuestEpisode> episode = SaveEpisode();
    // Only event episodes show a time; for others the period stays null and the node is hidden
    // below.
    const auto period = episode && dynamic_cast<const MasterQuestEventEpisode*>(m_QuestEpisode.get())
                            ? episode->GetQuestEventPeriod()
                            : nullptr;
    if (m_Form == EpisodeCatalogForm::ScenarioList || !period) {
        EpisodeButtonSetActive(nodes.TimeLeft.Root, false);
        return;
    }
    using namespace std::chrono;
    const microseconds left = period->end_at() - GetQuestProgressClock().GetApplicationTime();
    const auto days = duration_cast<date::days>(left).count();
    // Shown from 30 days and some hours down to zero; hidden at 31 full days or more and once the
    // end has passed.
    EpisodeButtonSetActive(nodes.TimeLeft.Root, left >= microseconds::zero() && days < 31);

    const auto hours = duration_cast<std::chrono::hours>(left).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(left).count() % 60;
    const auto secs = duration_cast<seconds>(left).count() % 60;
    // Writes one number with its unit. The largest non-zero unit is used, rounded down: 1 day 5
    // hours reads "1日", 90 minutes "1時間" and 45 seconds "45秒".
    const auto show = [&nodes](long long number, const char* tail) {
        EpisodeButtonSetText(nodes.TimeLeft.NumText, std::to_string(number));
        EpisodeButtonSetText(nodes.TimeLeft.TailText, tail);
    };
    if (days >= 1) show(days, "日");
    else if (hours >= 1) show(hours, "時間");
    else if (minutes >= 1) show(minutes, "分");
    else if (secs >= 0) show(secs, "秒");
}

void EpisodeListButton::OnClick() {
    if (m_ClickAction) m_ClickAction();
}

// Time and progress can change while the button is on screen, so both steps are repeated here.
// Title, badge and challenge count change only through SetEpisode.
void EpisodeListButton::Update() {
    ViewBase::Update();
    UpdateCondition();
    UpdatePeriodText();
}

std::optional<InputListenerClass> EpisodeListButton::InputListenerType() const {
    return InputListenerClass::Of<EpisodeListButton_InputListener>();
}

// Starts nothing for an episode without condition text. The handle is kept so that
// IsRunningAppearConditionEnumerator can report on the animation.
void EpisodeListButton::AppearCondition() {
    if (EpisodeButtonText(m_NodeGroup.Condition.Text).empty()) return;
    m_AppearConditionEnumerator = StartEnumerator(AppearConditionEnumerator());
}

bool EpisodeListButton::IsRunningAppearConditionEnumerator() const {
    return m_AppearConditionEnumerator && IsRunningEnumerator(m_AppearConditionEnumerator);
}

// Grows the balloon from nothing while sliding it to its place. Once the routine has first waited,
// only the reference is used, because the object may be destroyed between frames.
engine::Routine EpisodeListButton::AppearConditionEnumerator() {
    const engine::Ref<engine::Object> balloon = m_NodeGroup.Condition.Root;
    if (!balloon) co_return;
    engine::Object& object = *balloon.Get();
    object.SetActive(true);
    // Read before the balloon is moved: the position it has now is where the slide ends.
    const engine::Vector3 destination = object.LocalPosition();
    engine::Vector2 size{};
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        const engine::Rect local = rect->LocalRect();
        size = {local.width, local.height};
    }
    // Starts half the balloon's size to the left of and above the parent's origin: a 200 by 80
    // balloon starts at (-100, 40). Without a RectTransform the size is zero and it starts at the
    // origin itself.
    object.SetLocalPosition({-size.x / 2, size.y / 2, 0});

    engine::TweenRunner& tweens = GetRuntime().Tweens();
    engine::TweenSettings settings;
    settings.duration = AppearConditionTime;
    settings.ease = engine::Ease::easeInOutCirc;
    // The callback captures the reference and tests it at each step, so a tween that outlives the
    // balloon writes nothing.
    const engine::TweenId move = tweens.Value(object, object.LocalPosition(), destination, settings,
                                              [balloon](engine::Vector3 at) {
                                                  if (balloon) balloon->SetLocalPosition(at);
                                              });
    // Set at once, so the balloon is not seen at full size before the first tween step.
    object.SetLocalScale({0, 0, 1});
    // Shares duration and easing with the slide, so both finish together; the wait below ends as
    // soon as either stops or the balloon is gone.
    const engine::TweenId grow = tweens.Value(object, 0.0f, 1.0f, settings, [balloon](float scale) {
        if (balloon) balloon->SetLocalScale({scale, scale, 1});
    });
    while (balloon && tweens.IsRunning(move) && tweens.IsRunning(grow)) co_await engine::NextFrame{};
}
