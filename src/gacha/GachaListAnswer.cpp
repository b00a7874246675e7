/*
 * Reads the whole answer before touching a session list, so a failed read is logged and leaves the
 * held lists alone.
 */
#include "gacha/GachaListAnswer.h"

#include "engine/Log.h"
#include "shell/scenes/UserDataAnswer.h"

#include <string>

bool GachaListAnswer::Apply(const net::wire::ResponseData& answer) {
    const auto lists = UserDataAnswer::ReadGachaLists(answer);
    if (!lists) {
        engine::Log(engine::LogLevel::Warning, "gacha/list: " + lists.Error() + "; the gacha lists stay as they were");
        return false;
    }
    lists.Value().Apply();
    return true;
}
