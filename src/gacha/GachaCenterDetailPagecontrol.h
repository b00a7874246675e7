#pragma once
// The dots under the centre banner: one per page, the current one lit; a tapped dot is kept until the
// scene takes it.

#include "engine/SingletonComponent.h"

class GachaCenterDetailPagecontrol final : public SingletonComponent<GachaCenterDetailPagecontrol> {
public:
    static constexpr const char* DotTemplate = "Download/UiScene/Pack_Gacha/center_detail_pagecontrol.prefab";
    static constexpr const char* OnName = "center_detail_pagecontrol_on";
    static constexpr const char* OffName = "center_detail_pagecontrol_off";

    /// Destroys every dot, then makes count dots named "0", "1", …; a count below 1 leaves none.
    void Reset(int count);
    /// Lights the dot at that child index and dims the others.
    void SetNo(int no);
    /// The dot tapped last and not taken yet, or -1; taking it clears it.
    int popPressedNo();

private:
    int m_PressedNo = -1;
};
