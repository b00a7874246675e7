#pragma once
// A character's standing picture shown large with a line of its words while a section of the script
// "CharaExtend" plays; on the quest map it carries the limit break's result panel. It leaves with the
// script's "OUT" section and is destroyed at its end.

#include "shell/ViewBase.h"

#include <cstdint>
#include <string>

/// Main thread only.
class CharaExtend final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_CharaExtend";
    static constexpr const char* TemplatePath = "CharaExtend.prefab";
    static constexpr const char* ScriptName = "CharaExtend";

    /// The view of the master character, without a parent and not shown yet; the caller places it,
    /// may change PlayLabel and calls Appear. nullptr (logged) when the master data lacks the
    /// character or the template cannot be loaded.
    static CharaExtend* Create(int32_t charaId);

    std::string OutAnimationFileName() const override { return ScriptName; }
    std::string OutAnimationTag() const override { return "OUT"; }

    int32_t charaId = 0;
    /// Into the character's awakening words and voices: 0 or 3, drawn when the view starts.
    int32_t cueIndex = 0;
    /// The section of the script played when the view starts.
    std::string PlayLabel = "OK";

protected:
    void Start() override;
};
