#pragma once
// One started damage, miss, total or recovery pop-up: builds its digits and label under "Move/Scale",
// holds, drifts up and fades out, then destroys itself.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

class BattleDamageNum;

class BattleSingleDamageDraw final : public TvBehaviour {
public:
    static constexpr std::string_view Folder = "Download/UiScene/Pack_Battle/";
    static constexpr std::string_view TemplatePath = "Download/UiScene/Pack_Battle/DamagPopUp/BattleSingleDamageDraw.prefab";
    static constexpr std::string_view NumTemplatePath = "Download/UiScene/Pack_Battle/DamagPopUp/BattleDamageNum.prefab";
    static constexpr std::string_view LabelTemplatePath =
        "Download/UiScene/Pack_Battle/DamagPopUp/BattleDamageCritical.prefab";
    static constexpr std::string_view MaterialPath =
        "Download/UiScene/Pack_Battle/DamagPopUp/BattleCopyDefaultUIMaterial.mat";
    static constexpr std::string_view HealFolder = "DamagPopUp/number_heal";
    static constexpr std::string_view MissPicture = "Download/UiScene/Pack_Battle/DamagPopUp/Miss.png";
    static constexpr std::string_view TotalPicture = "Download/UiScene/Pack_Battle/DamagPopUp/Total.png";

    /// counter: the slot 0 to 3; dname: the digit folder under Folder; cname: the label, empty for none.
    void Damage(int _damage, int counter, const std::string& dname, const std::string& cname, float size,
                float totalOffset);
    void Total(int _damage, int counter, const std::string& dname, float totalOffset);
    void Recovery(int value, int counter);
    void Miss(int counter);
    /// The exit: once every digit has ended, the hold, then "Move" to v with the fade-out, then the end.
    engine::Routine MoveUp(engine::Vector3 v);

    /// The digits from the ones digit up; the miss sign is not entered.
    std::vector<engine::Ref<BattleDamageNum>> NumList;

    /// "Download/UiScene/Pack_Battle/" + folder + "/" + digit + ".png".
    static std::string DigitPicture(std::string_view folder, int digit);

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    /// One digit copy per decimal digit of a value (0 gives 0, a negative value none), into NumList;
    /// the digits from the ones digit up, as many as copies were made.
    std::vector<int> BuildDigits(int value);
    /// The exit with the kind's out vector, as a root step routine.
    void StartMoveUp(bool recovery);
    BattleDamageNum* NewDigit();
    engine::Object* NewLabel();
};
