#pragma once
// One digit (or the miss sign) of a damage pop-up, with its entry motion.

#include "battle/hud/BattleDamagePart.h"
#include "engine/Routine.h"

#include <string>

class BattleDamageNum final : public BattleDamagePart {
public:
    /// no: the digit; disit: its place from the ones digit; max: the digit count - 1; root: the pop-up.
    void Damage(int no, int disit, int max, engine::Object& root, int counter, const std::string& dname,
                const std::string& cname, float size, float totalOffset);
    void Total(int no, int disit, int max, engine::Object& root, int counter, const std::string& dname,
               float totalOffset);
    void Recovery(int no, int disit, int max, engine::Object& root, int counter);
    void Miss(engine::Object& root, int counter, float totalOffset);

    /// Waits 2 x (max - disit) frames, then moves by v and fades in over the tuning's entry time.
    engine::Routine Pattern2(int disit, int max, engine::Vector3 v, float alphaScale);
    /// Attached and no tween runs on the digit (a digit still in its start delay counts as ended).
    bool IsEnd() const;

protected:
    /// Also destroys the image's own material copy.
    void TvDestroy() override;

private:
    void Begin(int disit, int max, engine::Vector3 v);
};
