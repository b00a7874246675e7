#include "battle/enemies/BossActionNormal.h"

engine::Object* BossActionNormal::SetupBossUI() { return nullptr; }

engine::Object* BossActionNormal::SetupBossPartsUI(int32_t /*line*/) { return nullptr; }
