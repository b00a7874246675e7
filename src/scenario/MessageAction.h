#pragma once
// The message typewriter of a story scene: types each message piece into one of the two lines of the
// message window, keeps rich-text tags whole, places ruby over marked words once they are drawn, and
// keeps the backlog stock.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

class TextRubyPositions;

/// One per scenario view, on its root. Lengths and positions in texts count 16-bit units; texts stay
/// UTF-8 and are cut only between code points. Main thread only.
class MessageAction : public engine::Component {
public:
    /// One ruby mark of a page.
    struct RubyCustom {
        std::string Key;       ///< the base text
        std::string rubyName;  ///< the reading shown over it
        float rubyPos = 0;     ///< centre in the message window's space, with the backlog's indent
        std::int32_t wordSize = 0;
        std::string color = "#ffffffff";
        std::int32_t index = -1;  ///< -1 until placed; then one more than the base's place in the line
        std::int32_t line = 0;
        std::int32_t totalLine = 0;
    };

    /// One rich-text block of a line: an opening tag, its text and its closing tag, or plain text.
    struct StringBlock {
        enum class Type { Text = 0, Start = 1, Mid = 2, End = 3 };
        std::string TagStart;
        std::string TagEnd;
        std::string Value;
        std::int32_t counter = 0;  ///< units of Value the next reveal shows

        std::string Origin() const { return TagStart + Value + TagEnd; }
        /// Cuts a line at every "<" and ">" into blocks; only flat tag pairs around plain text match.
        static std::vector<StringBlock> SplitStringBlock(std::string_view text);
    };

    /// One backlog entry.
    struct StockMessage {
        StockMessage(std::int32_t totalLine, std::string message) : TotalLine(totalLine), Message(std::move(message)) {}
        std::int32_t TotalLine;  ///< the line's counter; -1 for names and blanks
        std::string Message;
    };

    static constexpr const char* NarrationColor = "#cdcd99ff";
    static constexpr const char* NameColor = "#ffa500";
    static constexpr const char* ClearSe = "se_cmn_choice";
    /// How much higher both lines stand on a page whose line 0 carries no ruby.
    static constexpr float CenterRaise = 6;
    /// Ruby labels stand this far above their line, 32 high, 18 wide per unit plus 2.
    static constexpr float RubyRaise = 52;
    /// The backlog indents a speech's second line by one ideographic space of this width.
    static constexpr float SecondLineIndent = 31;

    /// Seconds per reveal for a message-speed preference; a preference of -1 or less, or not a number,
    /// counts as the default 5.
    static float StepTimeFor(float messageSpeed);
    /// True while the block has not ended.
    static bool MessageDisplayCallback(const StringBlock& block);
    /// The backlog record of a placed ruby: "*ruby(" position "," reading "," base length "," colour
    /// ")", the position in decimal text with a point whatever the locale.
    static std::string RubyRecord(const RubyCustom& ruby);
    /// Reads the ruby marks of text in place (the marks are removed) into rubies for the line; false
    /// when a mark is malformed ("[" without a later "]", or no "=" inside), text then untouched.
    static bool ReadRubyMarks(std::string& text, std::int32_t line, std::int32_t totalLine,
                              std::vector<RubyCustom>& rubies);

    // Runner and window calls.
    /// Starts typing the piece as the next line of the page; a third piece on a page is dropped.
    void DoAction(const std::string& cmdMessage);
    /// Completes the page at once; a non-empty message becomes line 1.
    void SkipMessage(const std::string& message);
    /// Empties both lines and the page's rubies, plays the clear sound.
    void ClearMessage();

    // The backlog stock.
    void SetNameLog(const std::string& name);
    /// The entry of the line just completed.
    void SetStockMessage();
    /// Closes the speaker's quote and appends a blank entry; with checkSkip nothing while a tapped
    /// page is being completed.
    void SetNextStep(bool checkSkip);
    /// Moves the placed rubies into ruby entries behind their lines.
    void RubySet();
    /// The entries' texts in stock order.
    std::vector<std::string> StockMessages() const;
    void SetIsRetCmd(bool on) { m_IsRetCmd_ = on; }

    /// The template's references: where ruby labels go, and the label they copy.
    void SetMessageWindow(engine::Object* window);
    void SetRubyPrefabs(engine::Object* prefab);

    // State, for the view and tests.
    std::int32_t NowLine() const { return m_NowLine_; }
    bool IsSkip() const { return m_IsSkip_; }
    const std::vector<RubyCustom>& Rubies() const { return m_Rubies_; }
    std::vector<engine::Object*> RubyObjects() const;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine MessageDisplay();
    engine::Routine SetRuby();
    void DispMessage(std::vector<StringBlock>& blocks);
    void PlaceLines();
    void PlaceRubies(std::size_t line);
    void DestroyRubyObjects();
    std::string Speaker() const;
    bool HasNameHandler() const;
    engine::Text* Line(std::size_t line) const;

    engine::Ref<engine::Object> m_MessageWindow_;
    engine::Ref<engine::Object> m_RubyPrefabs_;
    bool IsMessageCenterPos_ = false;
    std::vector<StockMessage> m_StockMessages_;
    bool m_IsRetCmd_ = false;
    bool m_IsSkip_ = false;
    std::int32_t m_NowLine_ = 0;
    std::int32_t m_TotalLine_ = 0;
    float m_StepTime_ = 0.05f;
    std::array<std::string, 2> m_OrgMessage_;
    std::array<std::string, 2> m_DispMessage_;
    engine::Vector3 default_win1Pos_;
    engine::Vector3 default_win2Pos_;
    std::vector<RubyCustom> m_Rubies_;
    std::vector<engine::Ref<engine::Object>> m_RubyObjects_;
    std::vector<RubyCustom> m_SendRubies_;
    std::int32_t RubyCheckPos_ = 0;
    std::array<std::string, 2> _flatMess_;
    bool enabledOnce_ = false;
    engine::RoutineId rubyRoutine_ = 0;
};
