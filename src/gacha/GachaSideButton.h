#pragma once
// One side banner: a tap shows its group on the centre banner and the buy buttons and moves the
// shared cursor to it; its optional label counts the group's draws left.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

class GachaSideButton final : public engine::Component {
public:
    static constexpr const char* ButtonName = "Ref_button";
    static constexpr const char* CursorName = "Ref_on_cursor";
    static constexpr const char* LimitTextPath = "Ref_button/Ref_Limit_Text";
    static constexpr const char* TapSe = "se_cmn_tab";

    void Setup(bool isActiveGacha, int32_t no);
    int32_t GachaGroupNo = 0;
    const std::string& ButtonBaseText() const { return m_ButtonBaseText; }
    /// The cursor of the banner chosen last, shared by all banners.
    static engine::Object* CursorImage() { return cursorImage_.Get(); }

    void OnTap();

protected:
    void Start() override;
    void Update() override;

private:
    static void Choose(engine::Object* cursor);

    std::string m_ButtonBaseText;
    inline static engine::Ref<engine::Object> cursorImage_;
};
