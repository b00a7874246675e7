#include "quest/results/QuestResultExpGauge.h"

QuestResultExpGauge* QuestResultExpGauge::Create(std::shared_ptr<const SaveCharacter> /*before*/,
                                                 std::shared_ptr<const SaveCharacter> /*after*/,
                                                 engine::Object& /*member*/) {
    return CreateView<QuestResultExpGauge>(BundlePath, TemplatePath);
}

void QuestResultExpGauge::StartGaugeAnimation() {}

void QuestResultExpGauge::SkipGaugeAnimation() {}
