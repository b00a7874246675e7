/*
 * Drives one member's level gauge from the record before the quest to the record after it. Create
 * sets the starting picture and keeps the later record. The fill routine then moves the gauge on
 * through callbacks to SetNewLevel and StartLevelupEffect, or SkipGaugeAnimation jumps to the end.
 * Both paths go on from m_NewLevel, the level reached on screen so far.
 */
#include "quest/results/QuestResultExpGauge.h"

#include "content/MasterChara.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "quest/results/QuestResult.h"
#include "quest/results/ResultGaugeFill.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SaveCharacter.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

QuestResultExpGauge_NodeGroup::QuestResultExpGauge_NodeGroup(const engine::Object& root)
    : Arrow(root.Find("Ref_Lv_Arrow")),
      OldLvText(FindNodeComponent<engine::Text>(root, "Ref_Lv_Text")),
      NewLvText(FindNodeComponent<engine::Text>(root, "Ref_LvUp_Text")),
      Gauge(FindNodeComponent<engine::Image>(root, "Ref_Gauge_CharaLevel_2")),
      MaxLabel(root.Find("Ref_LevelMax")),
      LevelUpLabelPosition(root.Find("Ref_LevelUp")) {}

QuestResultExpGauge* QuestResultExpGauge::Create(std::shared_ptr<const SaveCharacter> before,
                                                 std::shared_ptr<const SaveCharacter> after, engine::Object& member) {
    if (!before || !after) {
        engine::Log(engine::LogLevel::Error, "quest result: a level gauge needs the records before and after");
        return nullptr;
    }
    // The rates read the master rows and the experience constants; without them there is no gauge.
    bool beforeAtMax = false;
    float beforeRate = 0;
    // These reads may throw, so they come before the view is created and a failure leaves no
    // half-built gauge behind. The later record's rate is read only as a test and its value
    // dropped; GaugeAnimationEnumerator asks for it again, without a catch of its own.
    try {
        beforeAtMax = before->IsMaxLv();
        beforeRate = before->GetExpRateToNextLv();
        after->GetExpRateToNextLv();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error,
                    fmt::format("quest result: character {} has no master row or experience table, no level gauge",
                                after->chara_id));
        return nullptr;
    }
    auto* gauge = CreateView<QuestResultExpGauge>(BundlePath, TemplatePath);
    if (!gauge) return nullptr;
    gauge->m_NodeGroup = QuestResultExpGauge_NodeGroup(gauge->GetObject());
    const QuestResultExpGauge_NodeGroup& nodes = gauge->m_NodeGroup;
    gauge->m_CharacterAfterBattle = std::move(after);
    // The shown level starts at the old one; the new-level text stays blank and the arrow hidden
    // until SetNewLevel runs.
    gauge->m_NewLevel = before->lv;
    gauge->m_CharacterObject = &member;
    if (engine::Object* arrow = nodes.Arrow.Get()) arrow->SetActive(false);
    if (engine::Text* old = nodes.OldLvText.Get()) old->SetText(std::to_string(before->lv));
    if (engine::Text* reached = nodes.NewLvText.Get()) reached->SetText("");
    // A member already at the top level starts with a full bar, whatever its rate says.
    if (engine::Image* fill = nodes.Gauge.Get()) fill->SetFillAmount(beforeAtMax ? 1.0f : beforeRate);
    if (engine::Object* max = nodes.MaxLabel.Get()) max->SetActive(beforeAtMax);
    return gauge;
}

int32_t QuestResultExpGauge::MaxLevel() const { return m_CharacterAfterBattle->MasterChara().max_level(); }

float QuestResultExpGauge::FinalRate() const {
    return m_CharacterAfterBattle->IsMaxLv() ? 1.0f : m_CharacterAfterBattle->GetExpRateToNextLv();
}

// The start and end values are read at this call, not when the routine first runs. The callbacks
// capture this, so the routine must not run on after the gauge is gone.
engine::Routine QuestResultExpGauge::GaugeAnimationEnumerator() {
    ResultGaugeCourse course;
    course.gauge = m_NodeGroup.Gauge;
    course.shown = m_NewLevel;
    course.reached = m_CharacterAfterBattle->lv;
    course.top = MaxLevel();
    course.finalRate = m_CharacterAfterBattle->GetExpRateToNextLv();
    course.setShown = [this](int32_t level) { SetNewLevel(level); };
    course.stepUp = [this] { StartLevelupEffect(); };
    return FillResultGauge(std::move(course));
}

void QuestResultExpGauge::StartGaugeAnimation() { StartEnumerator(GaugeAnimationEnumerator()); }

void QuestResultExpGauge::SkipGaugeAnimation() {
    if (!IsRunningAnyEnumerators()) return;
    // The routine has to go first, or a later step of it could write over the final fill.
    ClearAllEnumerators();
    if (engine::Image* fill = m_NodeGroup.Gauge.Get()) fill->SetFillAmount(FinalRate());
    // Skipped while showing 11 on the way from 10 to 13, the level goes straight to 13 with one
    // label and one sound, and 12 gets none. If 13 is already shown, only the bar moves.
    if (m_NewLevel < m_CharacterAfterBattle->lv) {
        SetNewLevel(m_CharacterAfterBattle->lv);
        StartLevelupEffect();
    }
}

void QuestResultExpGauge::SetNewLevel(int32_t level) {
    m_NewLevel = level;
    if (engine::Text* text = m_NodeGroup.NewLvText.Get()) text->SetText(std::to_string(level));
    if (engine::Object* arrow = m_NodeGroup.Arrow.Get()) arrow->SetActive(true);
    if (engine::Object* max = m_NodeGroup.MaxLabel.Get()) max->SetActive(level >= MaxLevel());
}

void QuestResultExpGauge::StartLevelupEffect() {
    PopupLevelUpLabel();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_level_up");
    // The flag is kept for the gauge's whole life, so a skip after the first level gained does not
    // queue a second voice.
    if (m_levelupVoiceHasPlayed) return;
    m_levelupVoiceHasPlayed = true;
    QuestResult* popup = QuestResult::Instance();
    if (engine::Object* member = m_CharacterObject.Get(); popup && member) popup->EnqueueLevelupVoice(*member);
}

void QuestResultExpGauge::PopupLevelUpLabel() {
    PopupResultLabel(LabelScript, m_NodeGroup.LevelUpLabelPosition.Get(), *this, m_LevelUpIn, m_LevelUpLoop);
}
