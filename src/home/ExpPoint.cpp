/*
 * Copies the user's rank progress into the gauge, the top-rank mark and the remaining-experience
 * text. Without a user nothing is changed, and a missing node skips only its own part.
 */
#include "home/ExpPoint.h"

#include "content/MasterRank.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <string>

void ExpPoint::Draw() {
    const std::shared_ptr<SaveUser>& user = SaveData::User();
    if (!user) return;
    const engine::Object& root = GetObject();
    if (auto* gauge = FindNodeComponent<engine::Image>(root, "Ref_Gauge")) gauge->SetFillAmount(user->GetExpRateToNextRank());
    const bool top = user->Rank == MasterRank::Max();
    if (engine::Object* mark = root.Find("Ref_RankMax")) mark->SetActive(top);
    // A requirement of 500 with 380 experience shows 120 after the prefix; the top rank clears the
    // text.
    if (auto* count = FindNodeComponent<engine::Text>(root, "Ref_Count"))
        count->SetText(top ? std::string() : RemainingPrefix + std::to_string(user->NextRequireExp() - user->Experience));
}
