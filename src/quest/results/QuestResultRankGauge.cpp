/*
 * Runs the player's rank through the same gauge fill as the member levels. The course starts at
 * m_NewRank and ends at the saved user's rank, with SetNewRank and PopupRankUpLabel as its
 * callbacks.
 */
#include "quest/results/QuestResult.h"

#include "content/MasterRank.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "quest/results/ResultGaugeFill.h"
#include "script/TvActionScript.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <string>

engine::Routine QuestResult::RankGaugeAnimationEnumerator() {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    ResultGaugeCourse course;
    course.gauge = m_NodeGroup.RankGauge;
    course.shown = m_NewRank;
    // Without a user the course ends at the rank it starts from, so there is no rank to gain.
    course.reached = user ? user->Rank : m_NewRank;
    course.top = MasterRank::Max();
    course.finalRate = user ? user->GetExpRateToNextRank() : 0;
    course.setShown = [this](int32_t rank) { SetNewRank(rank); };
    course.stepUp = [this] { PopupRankUpLabel(); };
    return FillResultGauge(std::move(course));
}

void QuestResult::SetNewRank(int32_t rank) {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    // Played only for the rank the user now holds: on the way from 5 to 8, ranks 6 and 7 pass
    // without it and 8 plays it.
    if (user && rank == user->Rank) TvActionScript::PlayAndEndDelete("questresult_popupAP", "POPUP", {}, &GetObject());
    m_NewRank = rank;
    if (engine::Text* text = m_NodeGroup.NewRankText.Get()) text->SetText(std::to_string(rank));
    if (engine::Object* arrow = m_NodeGroup.RankArrow.Get()) arrow->SetActive(true);
    if (engine::Object* max = m_NodeGroup.RankMaxLabel.Get()) max->SetActive(m_NewRank >= MasterRank::Max());
}

void QuestResult::PopupRankUpLabel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_rank_up");
    PopupResultLabel("questresult_rankup", &GetObject(), *this, m_RankUpIn, m_RankUpLoop);
}
