#pragma once
// The backlog popup's content: one row per stock entry, rubies over their rows, scrolled to the end.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine

/// Built afresh from the whole stock each time the backlog opens. Main thread only.
class LogControl : public engine::Component {
public:
    static constexpr const char* PopupName = "LogWindowBase";
    static constexpr float RowHeight = 53;
    static constexpr float VisibleHeight = 526;
    static constexpr float RubyRaise = 67;
    static constexpr float QuoteRubyOffset = -81.5f;
    static constexpr float PlainRubyOffset = -50.5f;
    /// Drawing order above the system canvas's.
    static constexpr int SortingRaise = 25;

    /// One ruby record of a ruby entry.
    struct RubyRecord {
        float position = 0;
        std::string rubyText;
        std::string color;  ///< empty: the row's colour
    };
    /// The records of a ruby entry: its parts between ")" with "*ruby(" removed, each cut at ",";
    /// parts of fewer than four fields, or whose position is not a number, are left out.
    static std::vector<RubyRecord> ReadRubyRecords(std::string_view entry);
    /// The horizontal place of a ruby label over a row whose text is rowText.
    static float RubyX(float position, std::string_view rowText);

    /// Sets the hub's IsLog and builds the rows from the entry texts.
    void Init(const std::vector<std::string>& messages);
    /// Closes the popup, gives auto mode back to the scene's controller when the backlog took it, and
    /// clears the hub's IsLog.
    void OnCloseButton();

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    /// Binds the close button of the template ("m_CloseButton").
    void SetUp() override;

private:
    void AddRubies(engine::Object& row, const std::string& rowText, const std::string& entry);
    void RaiseAboveSystemCanvas();

    engine::Ref<engine::Object> m_Content_;
    engine::Ref<engine::Button> m_CloseButton_;
};
