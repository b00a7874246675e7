/*
 * Draws debug labels with battle values over party members, enemies and the prism gauge while the
 * battle scene is active. Each update destroys the previous labels and builds new ones, so text
 * and positions follow the current state. Status records are first copied into a plain Values
 * struct, which the text functions format according to the mode in m_attr. m_texts tracks the
 * labels for the next rebuild, and m_reported remembers which objects have already caused a
 * warning.
 */
#include "debug/BattleDebugParam.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcData.h"
#include "content/AssetBundleCache.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "shell/scenes/SceneManager.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/extensions/Attribute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// A line here advances by the font size times the spacing: a spacing under 1 draws the label's lines
// over one another.
constexpr float LabelLineSpacing = 1.0f;
// Read stores the resistances in this order and ResistLines pairs them with its headings by index,
// so both lists must change together.
constexpr std::array<Attribute, 4> ResistAttributes{Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind};

std::string Num(int32_t value) { return std::to_string(value); }

// Each heading starts with a line break, so the result can be appended straight after a line of
// text.
std::string ResistLines(const BattleDebugParam::Values& v) {
    static constexpr std::array<const char*, 4> heads{"\n火耐性:", "\n水耐性:", "\n地耐性:", "\n風耐性:"};
    std::string text;
    for (std::size_t i = 0; i < heads.size(); ++i)
        text += heads[i] + Num(BattleDebugParam::ResistPercent(v.Resist[i])) + "%";
    return text;
}

}  // namespace

// Takes one snapshot for party and enemies alike. Rebuild later clears or replaces the fields that
// do not apply to an enemy.
BattleDebugParam::Values BattleDebugParam::Read(const TemporaryBattleStatusBase& status) {
    Values v;
    v.Level = status.Level;
    v.Hp = status.Hp();
    v.MaxHp = status.BaseMaxHp();
    v.Attack = status.Attack();
    v.Defense = status.Defense();
    v.DamageCut = status.GetDamageCutProb();
    v.FormationAttack = status.GetFormationBuffAttack();
    v.FormationDefense = status.GetFormationBuffDefense();
    v.ActiveAttack = status.GetActiveBuffAttack();
    v.ActiveDefense = status.GetActiveBuffDefense();
    v.AttrAttack = status.AttrAtkUpProb();
    v.AttrDefense = status.AttrDefUpProb();
    for (std::size_t i = 0; i < ResistAttributes.size(); ++i) v.Resist[i] = status.GetAttrResist(ResistAttributes[i]);
    v.Critical = status.CriticalUpProb();
    v.Stun = status.AtkStunUpProb();
    v.Avoidance = status.Avoidance();
    v.PrismDrop = status.PrismDrop();
    return v;
}

// Turns a multiplier into a signed change: 1.25 gives 25 and 1 gives 0. In the default rounding
// mode a half goes to the even number, so 1.125 gives 12.5 and prints as 12.
int32_t BattleDebugParam::BuffPercent(float factor) {
    const float percent = factor * 100.0f - 100.0f;
    return static_cast<int32_t>(std::nearbyint(percent));
}

// Here the value is a fraction, not a multiplier, so nothing is subtracted. For values from zero
// up, adding 0.5 before the cast rounds halves up: 0.125 gives 12.5, then 13.
int32_t BattleDebugParam::ResistPercent(float resist) {
    const float percent = resist * 100.0f + 0.5f;
    return static_cast<int32_t>(percent);
}

std::string BattleDebugParam::FloatText(float value) {
    char text[32];
    // Seven significant digits without trailing zeros: 12.5 stays "12.5" and 100 prints as "100".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string BattleDebugParam::PartyText(ParamDatal mode, const Values& v) {
    switch (mode) {
    case ParamDatal::None:
        // The formation defense is shown here as the whole factor times 100, so 1.25 reads 125,
        // while the buff mode shows the same factor as 25%.
        return "Lv:" + Num(v.Level) + "\nHP:" + Num(v.Hp) + "/" + Num(v.MaxHp) + "\nATK:" + Num(v.Attack) +
               "\nDEF:" + Num(v.Defense) + "/" + FloatText(v.FormationDefense * 100.0f) + "\nDamegeCut:" +
               Num(v.DamageCut) + "%";
    case ParamDatal::ATK_DEF_Buff:
        return "陣形効果\t\t\t\t\t\n攻撃力:" + Num(BuffPercent(v.FormationAttack)) + "% 防御力:" +
               Num(BuffPercent(v.FormationDefense)) + "%\nスキル\t\t\t\t\t  \n攻撃力:" + Num(BuffPercent(v.ActiveAttack)) +
               "% 防御力:" + Num(BuffPercent(v.ActiveDefense)) + "%\n";
    case ParamDatal::AttrBute:
        return "属性ATK:" + Num(v.AttrAttack) + "%\n属性DEF:" + Num(v.AttrDefense) + "%" + ResistLines(v);
    case ParamDatal::Other:
        return "クリ率Up" + Num(v.Critical) + "%\nピヨリ率Up" + Num(v.Stun) + "%\n回避率" + Num(v.Avoidance) +
               "%\nプリズム獲得量" + Num(v.PrismDrop);
    }
    // Reached when the mode holds a number outside the enum, which the cast in ReadFields allows.
    return {};
}

std::string BattleDebugParam::EnemyText(ParamDatal mode, const Values& v) {
    switch (mode) {
    case ParamDatal::None:
        return "HP:" + Num(v.Hp) + "/" + Num(v.MaxHp) + "\nATK:" + Num(v.Attack) + "\nDEF:" + Num(v.Defense) +
               "\nDamegeCut:" + Num(v.DamageCut) + "%";
    // Enemies have no text in this mode; their labels are still built but stay blank.
    case ParamDatal::ATK_DEF_Buff: return {};
    case ParamDatal::AttrBute:
        return "\n属性ATK:" + Num(v.AttrAttack) + "%\n属性DEF:" + Num(v.AttrDefense) + "%" + ResistLines(v);
    case ParamDatal::Other: return "クリ率Up" + Num(v.Critical) + "%\nピヨリ率Up" + Num(v.Stun) + "%";
    }
    return {};
}

std::string BattleDebugParam::PrismText(float prism) {
    char text[48];
    // The current amount keeps two decimals and the maximum drops trailing zeros, so 3.5 starts as
    // "3.50/".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(prism));
    return text + ("/" + FloatText(TemporaryBattleData::MAX_PRISM));
}

std::vector<engine::Object*> BattleDebugParam::Texts() const {
    std::vector<engine::Object*> texts;
    for (const auto& text : m_texts)
        if (text) texts.push_back(text.Get());
    return texts;
}

void BattleDebugParam::ReadFields(const engine::FieldReader& fields) {
    // Starting from the current mode keeps it unchanged when the template does not name the field.
    int32_t mode = static_cast<int32_t>(m_attr);
    if (fields.Read("m_attr", mode)) m_attr = static_cast<ParamDatal>(mode);
}

void BattleDebugParam::Start() { m_texts.clear(); }

// Returns true once per living object. Rebuild runs on each battle update, so without this check
// the same warning would fill the log.
bool BattleDebugParam::FirstReport(const engine::Object& object) {
    // Dropping the references to destroyed objects keeps the list from growing through a long
    // session.
    std::erase_if(m_reported, [](const engine::Ref<engine::Object>& ref) { return !ref; });
    if (std::any_of(m_reported.begin(), m_reported.end(), [&](const auto& ref) { return ref.Get() == &object; }))
        return false;
    m_reported.emplace_back(const_cast<engine::Object*>(&object));
    return true;
}

// Creates an empty label under this object and leaves position and text to the caller.
engine::Object& BattleDebugParam::BuildLabel(int32_t size, bool prism) {
    engine::Object& label = GetRuntime().CreateObject(LabelName);
    label.AddComponent<engine::RectTransform>();
    label.SetParent(&GetObject(), true);
    auto& text = label.AddComponent<engine::Text>();
    text.SetFont(AssetBundleCache::GetFont(FontPath));
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    text.SetLineSpacing(LabelLineSpacing);
    text.SetRaycastTarget(false);
    // The tint reaches a material with a colour property; the graphic's own colour shows it on the
    // default material too.
    const engine::Color tint = prism ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    text.SetColor(tint);
    SceneObjectExtentions::SetMultiplicativeColor(label, tint);
    // Recording the label here is what lets the next Rebuild destroy it.
    m_texts.emplace_back(label);
    return label;
}

void BattleDebugParam::Update() {
    const auto* scenes = Talvane::SceneManager::Instance();
    // Outside the battle scene labels are neither built nor removed.
    if (!scenes || scenes->ActiveScene() != SceneList::Scene::Battle) return;
    Rebuild();
}

// Works in a fixed order: old labels, party, enemies, prism. The old ones must go first, because
// m_texts is cleared and refilled with the new ones.
void BattleDebugParam::Rebuild() {
    engine::Runtime& runtime = GetRuntime();
    for (const auto& text : m_texts)
        if (text) runtime.Destroy(*text);
    m_texts.clear();

    // Collected weakly: a member or enemy destroyed while the labels are built is skipped.
    std::vector<engine::Ref<engine::Object>> members;
    if (const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>())
        for (engine::Object* member : party->GetAliveMainList()) members.emplace_back(member);
    for (const auto& ref : members) {
        engine::Object* member = ref.Get();
        if (!member) continue;
        const auto* data = member->GetComponent<PcData>();
        const auto* body = member->GetComponent<CharacterBodyImage>();
        if (!data || !data->Data || !body) {
            if (FirstReport(*member))
                engine::Log(engine::LogLevel::Warning, "BattleDebugParam: " + member->Name() + " has no status or body");
            continue;
        }
        engine::Object& label = BuildLabel(PartyFontSize, false);
        // The hit position is applied as a local position, so it is read relative to this object,
        // the label's parent.
        label.SetLocalPosition(body->GetHitLocalPosition());
        label.GetComponent<engine::Text>()->SetText(PartyText(m_attr, Read(*data->Data)));
    }

    std::vector<engine::Ref<engine::Object>> enemies;
    if (auto* registry = EnemiesBehaviour::Instance())
        for (engine::Object* enemy : registry->getAllEnemyList()) enemies.emplace_back(enemy);
    for (const auto& ref : enemies) {
        engine::Object* enemy = ref.Get();
        if (!enemy) continue;
        Values values;
        // At most one of these is set: local for an ordinary enemy, world for a boss hit area.
        // With neither, the label stays where BuildLabel left it.
        std::optional<engine::Vector3> local;
        std::optional<engine::Vector3> world;
        // A boss hit area carries no figure of its own here: its numbers come from the boss or
        // part status, its place from a slot on the boss object.
        if (const auto* hit = enemy->GetComponent<BossDamage>()) {
            engine::Object* boss = hit->BossObject();
            const auto* slots = boss ? boss->GetComponent<SkeletonSlotFollow>() : nullptr;
            const auto* skeleton = boss ? boss->GetComponent<CharacterBodySkeleton>() : nullptr;
            // Both are needed, since the slot table supplies the slot's name and the skeleton
            // turns that name into a world position.
            const bool placeable = slots && skeleton;
            if (!placeable && FirstReport(*enemy)) {
                engine::Log(engine::LogLevel::Warning,
                            "BattleDebugParam: the boss of " + enemy->Name() + " has no slot table or skeletal body");
                continue;
            }
            if (!placeable) continue;
            std::optional<SkeletonSlotFollow::SlotFollow> slot;
            if (hit->BossStatus()) {
                values = Read(*hit->BossStatus());
                // HP is read again from the boss status itself, whereas Read sees it through the
                // base type.
                values.Hp = hit->BossStatus()->Hp();
                slot = slots->GetAliveSlotFirst("hit_null", "hit", true);
            }
            // When a hit area has both records, the part's values and slot replace those of the
            // boss taken above.
            if (hit->BossPartsStatus()) {
                values = Read(*hit->BossPartsStatus());
                // A part shows 0 attack, whatever its status holds.
                values.Attack = 0;
                slot = slots->GetAliveSlotFirst("hit_null_line" + Num(static_cast<int32_t>(hit->LineNo())), "hit", true);
            }
            if (!hit->BossStatus() && !hit->BossPartsStatus()) values = Values{};
            if (slot) {
                // The canvas lends only its depth; x and y come from the slot position plus the
                // slot's offset. Without the canvas no world position is set.
                const engine::Object* canvas = runtime.Find("CanvasAfterUI");
                if (canvas) {
                    const engine::Vector3 p = skeleton->GetSlotWorldPosition(slot->SlotName, false);
                    world = engine::Vector3{p.x + slot->Offset.x, p.y + slot->Offset.y, canvas->Position().z};
                }
            }
        } else {
            const auto* data = enemy->GetComponent<EnemyData>();
            const auto* body = enemy->GetComponent<CharacterBodyImage>();
            if (!data || !data->Data || !body) {
                if (FirstReport(*enemy))
                    engine::Log(engine::LogLevel::Warning, "BattleDebugParam: " + enemy->Name() + " has no status or body");
                continue;
            }
            // An ordinary enemy is placed like a party member, by its body's hit position.
            local = body->GetHitLocalPosition();
            values = Read(*data->Data);
        }
        // Level is a party line only; a hit area without records shows zeros.
        values.Level = 0;
        engine::Object& label = BuildLabel(EnemyFontSize, false);
        if (local) label.SetLocalPosition(*local);
        if (world) label.SetPosition(*world);
        label.GetComponent<engine::Text>()->SetText(EnemyText(m_attr, values));
    }
    DrawPrism();
}

// Runs last in Rebuild and adds a single red label at the gauge's world position. When the scene
// has no gauge, no label is made.
void BattleDebugParam::DrawPrism() {
    const engine::Object* gauge = GetRuntime().Find("PrismGauge");
    if (!gauge) return;
    engine::Object& label = BuildLabel(PrismFontSize, true);
    label.SetPosition(gauge->Position());
    label.GetComponent<engine::Text>()->SetText(PrismText(TemporaryData::BattleData().Prism()));
}
