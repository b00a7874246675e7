#pragma once
// The full-size skill growth view that the results popup and the enhancement sequence open. The
// character growth screens sit above the quest screens and register their view at start-up; without a
// registration no view opens and its OK actions run at once.

#include "battle/hud/CharaSkillExtendMode.h"
#include "content/ActiveSkillType.h"
#include "state/SeamRegistration.h"

#include <functional>
#include <memory>
#include <string>

class MasterCharaActiveSkillGrowth;

namespace engine {
class Object;
}

class SkillGrowthView {
public:
    /// What one view shows: the unlock of a skill (no row before) or its rank-up.
    struct Request {
        ActiveSkillType type = ActiveSkillType::ActiveSkill1;
        /// "c" and the character id as five digits.
        std::string resourceId;
        std::shared_ptr<const MasterCharaActiveSkillGrowth> before;
        std::shared_ptr<const MasterCharaActiveSkillGrowth> after;
        CHARA_SKILL_EXTEND_MODE mode = CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH;
    };

    virtual ~SkillGrowthView() = default;
    /// Opens and shows the view under parent (world position not kept); onOk runs once its OK is
    /// pressed, and the view then disappears by itself. By default nothing opens and onOk runs here.
    virtual void Open(engine::Object& /*parent*/, const Request& /*request*/, std::function<void()> onOk) { onOk(); }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetSkillGrowthView(SkillGrowthView* view) { SeamRegistration<SkillGrowthView>::Set(view); }
inline SkillGrowthView& GetSkillGrowthView() { return SeamRegistration<SkillGrowthView>::Get(); }
