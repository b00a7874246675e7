#include "battle/hud/PrismGauge.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/hud/HudEffect.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcData.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterStatus.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

std::string PrismGaugeTwoDigits(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

engine::Image* PrismGaugeImage(const engine::Object& gauge, const std::string& path) {
    engine::Object* node = gauge.Find(path);
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

void PrismGaugeSwitch(const engine::Object& gauge, const std::string& path, bool on) {
    if (engine::Object* node = gauge.Find(path)) node->SetActive(on);
}

void PrismGaugePlaySe(const std::string& cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// An effect character under the parent, when there is one.
void PrismGaugeEffect(engine::Object* parent, int32_t id, bool repeat) {
    if (parent) HudEffect::Load(id, *parent, repeat);
}

const GaugeBehaviour::GetValueFunc& PrismGaugeStock() {
    static const GaugeBehaviour::GetValueFunc stock = [] { return TemporaryData::BattleData().Prism(); };
    return stock;
}

const GaugeBehaviour::GetValueMaxFunc& PrismGaugeMax() {
    static const GaugeBehaviour::GetValueMaxFunc max = [] { return TemporaryBattleData::MAX_PRISM; };
    return max;
}

}  // namespace

std::string PrismGauge::CrystalChargePath(int k) { return "Node_Crystal/Crystal_" + PrismGaugeTwoDigits(k) + "/Crystal_Charge"; }
std::string PrismGauge::CrystalEffectPath(int k) { return "Node_Crystal_Effect/Effect_" + PrismGaugeTwoDigits(k); }
std::string PrismGauge::CrystalFlashParentPath(int k) { return CrystalEffectPath(k) + "_Anim"; }
std::string PrismGauge::CrystalSe(int k) { return "se_btl_prismGauge_" + PrismGaugeTwoDigits(k); }
float PrismGauge::CrystalRate(int k) {
    return static_cast<float>(k) * TemporaryBattleData::REQUIRED_PRISM_FOR_BURST / TemporaryBattleData::MAX_PRISM;
}

void PrismGauge::Start() {
    engine::Object& self = GetObject();
    if (engine::Image* bar = PrismGaugeImage(self, BarPath)) bar->SetFillAmount(0);
    if (engine::Image* glow = PrismGaugeImage(self, GlowPath)) glow->SetFillAmount(0);
    PrismGaugeSwitch(self, GlowPath, false);
    for (int k = 1; k <= CrystalCount; ++k) SetCrystal(self, k, false);
    PrismGaugeSwitch(self, BurstSignPath, false);

    if (auto* gauge = self.GetComponentInChildren<GaugeBehaviour>()) {
        gauge->SetValueFunc(PrismGaugeStock());
        gauge->SetValueMaxFunc(PrismGaugeMax());
        gauge->SetChangeSprite([owner = engine::Ref<engine::Object>(self)](float prevRate, float newRate) {
            return owner ? OnCrystal(*owner.Get(), prevRate, newRate) : nullptr;
        });
        const TemporaryBattleData& record = TemporaryData::BattleData();
        if (record.BackupLoad()) {
            gauge->ReloadAnimation();
            const float stock = record.Prism();
            for (int k = 1; k <= CrystalCount; ++k) {
                if (stock < TemporaryBattleData::REQUIRED_PRISM_FOR_BURST * static_cast<float>(k)) continue;
                SetCrystal(self, k, true);
                StartGlow(self);
                if (k == CrystalCount && stock >= TemporaryBattleData::MAX_PRISM) ShowFull(self);
            }
        }
    }

    Battle* battle = Battle::Instance();
    engine::Object* area = battle ? battle->GetObject().FindDescendant(TouchAreaName) : nullptr;
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->OnClick().Add(&OnTap);
}

void PrismGauge::Update() {
    const engine::Object& self = GetObject();
    const engine::Image* bar = PrismGaugeImage(self, BarPath);
    engine::Image* glow = PrismGaugeImage(self, GlowPath);
    if (bar && glow) glow->SetFillAmount(bar->FillAmount());
}

void PrismGauge::SetCrystal(engine::Object& gauge, int k, bool lit) {
    PrismGaugeSwitch(gauge, CrystalChargePath(k), lit);
    PrismGaugeSwitch(gauge, CrystalEffectPath(k), lit);
}

void PrismGauge::StartGlow(engine::Object& gauge) {
    engine::Object* glow = gauge.Find(GlowPath);
    if (!glow) return;
    glow->SetActive(true);
    engine::TweenRunner& tweens = gauge.GetRuntime().Tweens();
    tweens.Stop(*glow);
    const auto* image = glow->GetComponent<engine::Image>();
    engine::TweenSettings loop;
    loop.duration = GlowLoopTime;
    loop.ease = engine::Ease::linear;
    loop.loop = engine::TweenLoop::PingPong;
    tweens.Fade(*glow, image ? image->Alpha() : 1, 0, loop);
}

void PrismGauge::ShowFull(engine::Object& gauge) {
    PrismGaugeSwitch(gauge, BurstSignPath, true);
    PrismGaugeEffect(gauge.Find(FullEffectParentPath), FullEffectId, true);
}

std::shared_ptr<engine::Sprite> PrismGauge::OnCrystal(engine::Object& gauge, float prevRate, float newRate) {
    const float first = CrystalRate(1);
    for (int k = 1; k <= CrystalCount; ++k) {
        const float rate = CrystalRate(k);
        if (prevRate < rate && newRate >= rate) {
            SetCrystal(gauge, k, true);
            PrismGaugePlaySe(CrystalSe(k));
            PrismGaugeEffect(gauge.Find(CrystalFlashParentPath(k)), CrystalFlashId, false);
            if (prevRate < first) StartGlow(gauge);
            if (newRate >= 1) ShowFull(gauge);
        } else if (prevRate >= rate && newRate < rate) {
            SetCrystal(gauge, k, false);
            if (newRate < first) {
                if (engine::Object* glow = gauge.Find(GlowPath)) {
                    gauge.GetRuntime().Tweens().Stop(*glow);
                    glow->SetActive(false);
                }
            }
            if (prevRate >= 1) {
                PrismGaugeSwitch(gauge, BurstSignPath, false);
                if (engine::Object* full = gauge.Find(FullEffectPath)) full->GetRuntime().Destroy(*full);
            }
        }
    }
    return nullptr;
}

std::vector<engine::Object*> PrismGauge::BurstMembers(std::vector<engine::Object*> alive, float stock) {
    const auto index = [](const engine::Object* member) {
        const auto* data = member->GetComponent<PcData>();
        return data ? data->Index() : 0;
    };
    std::stable_sort(alive.begin(), alive.end(), [&](const engine::Object* a, const engine::Object* b) { return index(a) < index(b); });
    std::erase_if(alive, [](const engine::Object* member) {
        const auto* status = member->GetComponent<CharacterStatus>();
        const TemporaryBattleStatusBase* record = status ? status->ReferenceDataObject().get() : nullptr;
        return !record || record->IsStun() || record->Hp() < 1;
    });
    const auto paid = static_cast<std::size_t>(std::max(0.0f, stock / TemporaryBattleData::REQUIRED_PRISM_FOR_BURST));
    if (alive.size() > paid) alive.resize(paid);
    return alive;
}

void PrismGauge::OnTap() {
    engine::Runtime* runtime = engine::Runtime::Current();
    auto* party = runtime ? runtime->FindObjectOfType<BattlePartyBehaviour>() : nullptr;
    EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
    if (!party || !enemies) return;
    const std::vector<engine::Object*> members = BurstMembers(party->GetAliveMainList(), TemporaryData::BattleData().Prism());
    if (enemies->getAllEnemyList().empty() || members.empty() || party->IsMemberChange()) return;
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) GetTutorialWait().PauseEnd();
    PrismGaugePlaySe(BurstStartSe);
    PauseManager::PauseForPrismBurstStart(members);
    party->StartPrismBurst(members);
}
