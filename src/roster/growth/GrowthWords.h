#pragma once
// The lines of the character growth views, read from the session's menu voice table.

#include "state/session/ScriptMenuCharacterVoice.h"

#include <cstdint>
#include <string>

namespace growth_words {

using List = const VoiceNames& (ScriptMenuCharacterVoice::*)() const;

/// Entry index of the list of the character's row; empty without a row or with an index outside the
/// list.
std::string Entry(const std::string& resourceId, List list, int64_t index);
/// "c" and the five-digit id of the master row; empty (logged) when the master data lacks it.
std::string CharaResourceId(int32_t charaId);

}  // namespace growth_words
