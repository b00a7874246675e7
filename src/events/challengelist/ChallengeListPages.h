#pragma once
// The challenge list's two page views over the mirror's page of challenges: the detail page of both
// forms and the simple page of the select form. One empty slot a challenge; rows are made as their
// slots come into view, one new row a frame while every row made is in view, and rows whose slots
// have scrolled out are taken over first.

#include "engine/Ref.h"
#include "events/challengelist/ChallengeListRules.h"
#include "shell/ViewBase.h"
#include "ui/LazyThumbnailFill.h"

#include <vector>

struct ChallengeListPage_NodeGroup {
    ChallengeListPage_NodeGroup() = default;
    explicit ChallengeListPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Viewport;   ///< "Ref_Scroll_View/Ref_Viewport"
    engine::Ref<engine::Object> Content;    ///< "Ref_Scroll_View/Ref_Viewport/Ref_Content"
};

/// Main thread only. The page reads SaveData::ChallengeList at each fill, so a slot filled after the
/// list was replaced shows the new list's entry, and a slot past its end stays empty.
class ChallengeListPage : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ChallengeList";
    /// New rows a step while every row made lies in view.
    static constexpr int32_t FillCap = 1;

    /// Forgets the rows and lays out one slot per challenge of the mirror's page.
    void Refresh();
    /// The rows made so far, in the order made.
    std::vector<engine::Object*> ListItemInstances() const { return m_Fill.Items(); }
    const ChallengeListPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const LazyThumbnailFill& Fill() const { return m_Fill; }

protected:
    void Update() override;
    /// Resolves the nodes and prepares the fill; then Refresh.
    void Build();
    virtual engine::Object* MakeRow(engine::Object& slot, int32_t index) = 0;
    virtual void PointRow(engine::Object& row, int32_t index) = 0;

private:
    ChallengeListPage_NodeGroup m_NodeGroup;
    LazyThumbnailFill m_Fill;
};

class ChallengeListDetailPage final : public ChallengeListPage {
public:
    static constexpr const char* TemplatePath = "ChallengeListDetailPage.prefab";

    /// Under parent, not shown yet; nullptr (logged) when the template cannot be loaded.
    static ChallengeListDetailPage* Create(ChallengeListForm form, engine::Object* parent);
    ChallengeListForm Form() const { return m_Form; }

protected:
    engine::Object* MakeRow(engine::Object& slot, int32_t index) override;
    void PointRow(engine::Object& row, int32_t index) override;

private:
    ChallengeListForm m_Form = ChallengeListForm::List;
};

class ChallengeListSimplePage final : public ChallengeListPage {
public:
    static constexpr const char* TemplatePath = "ChallengeListSimplePage.prefab";

    static ChallengeListSimplePage* Create(engine::Object* parent);

protected:
    engine::Object* MakeRow(engine::Object& slot, int32_t index) override;
    void PointRow(engine::Object& row, int32_t index) override;
};
