/*
 * Types story text into the two lines of a page and records it for the backlog. DoAction strips
 * the ruby marks from a piece and starts MessageDisplay, which splits the text into tag blocks,
 * has DispMessage reveal them step by step, then stocks the line and moves on to the next.
 * Meanwhile the SetRuby routine looks each frame for marked words that have been drawn and puts a
 * ruby label over them. Both routines share m_Rubies_ and _flatMess_. Once a page holds two lines,
 * ClearMessage has to run before another piece is taken.
 */
#include "scenario/MessageAction.h"

#include "content/SoundManager.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "scenario/GameUtility.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/TextRubyPositions.h"
#include "shell/TimeUtil.h"
#include "state/PlayerCaches.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view MessageIdeographicSpace = "\u3000";
constexpr std::string_view MessageColorOpen = "<color=";
constexpr std::string_view MessageColorClose = "</color>";

std::int32_t Units(std::string_view text) { return static_cast<std::int32_t>(engine::CountUtf16Units(text)); }
std::int32_t Codepoints(std::string_view text) { return static_cast<std::int32_t>(engine::CountCodepoints(text)); }

std::string Colored(std::string_view color, std::string_view text) {
    return std::string(MessageColorOpen) + std::string(color) + ">" + std::string(text) + std::string(MessageColorClose);
}

/// The colour of a ruby mark at byte `place` of the unstripped line: that of the colour pair around it.
std::string MarkColor(std::string_view unstripped, std::size_t place) {
    // The nearest colour tag before the mark counts only if its closing tag comes after the mark.
    // Otherwise the result is empty, and PlaceRubies settles the colour when it places the ruby.
    const std::size_t open = unstripped.substr(0, place).rfind(MessageColorOpen);
    if (open == std::string_view::npos) return {};
    const std::size_t close = unstripped.find(MessageColorClose, open);
    if (close == std::string_view::npos || close <= place) return {};
    // Seven units take in the "#" and six digits, so "#ff0000ff" comes back as "#ff0000".
    return std::string(engine::FirstUtf16Units(unstripped.substr(open + MessageColorOpen.size()), 7));
}

}  // namespace

// Speed 9 gives 0.05 s, the default 5 about 0.083 s and speed 0 gives 0.5 s. Values of -1 or less
// are replaced first because they would make the divisor zero or negative.
float MessageAction::StepTimeFor(float messageSpeed) {
    if (!(messageSpeed > -1)) messageSpeed = 5;  // NaN too
    return 0.05f / ((messageSpeed + 1) / 10);
}

// A block gets one reveal more than it has units: three units run through counters 0 to 3, and the
// block has ended at 4. An empty block therefore still gets one reveal.
bool MessageAction::MessageDisplayCallback(const StringBlock& block) { return block.counter <= Units(block.Value); }

// Each bracket moves the state on by one, whichever of the two it is. Plain "a", a tagged "x" and
// plain "c" give three blocks, the middle one with both tags filled in. An empty line gives no
// blocks.
std::vector<MessageAction::StringBlock> MessageAction::StringBlock::SplitStringBlock(std::string_view text) {
    std::vector<StringBlock> blocks;
    Type state = Type::Text;
    std::size_t at = 0;
    while (true) {
        const std::size_t cut = text.find_first_of("<>", at);
        const std::string_view part = text.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at);
        switch (state) {
        case Type::Text:
            // Nothing between two neighbouring tags, or before a leading one, makes no block.
            if (!part.empty()) blocks.push_back({{}, {}, std::string(part), 0});
            state = Type::Start;
            break;
        case Type::Start:
            blocks.push_back({"<" + std::string(part) + ">", {}, {}, 0});
            state = Type::Mid;
            break;
        case Type::Mid:
            // Mid and End may use back() because Start has already pushed the block they fill.
            blocks.back().Value = part;
            state = Type::End;
            break;
        case Type::End:
            blocks.back().TagEnd = "<" + std::string(part) + ">";
            state = Type::Text;
            break;
        }
        if (cut == std::string_view::npos) break;
        at = cut + 1;
    }
    return blocks;
}

std::string MessageAction::RubyRecord(const RubyCustom& ruby) {
    char position[32];
    // to_chars writes the shortest text that reads back as the same float, such as "120.5", which
    // fits easily into 32 characters.
    const auto written = std::to_chars(position, position + sizeof position, ruby.rubyPos);
    return "*ruby(" + std::string(position, written.ptr) + "," + ruby.rubyName + "," + std::to_string(ruby.wordSize) +
           "," + ruby.color + ")";
}

bool MessageAction::ReadRubyMarks(std::string& text, std::int32_t line, std::int32_t totalLine,
                                  std::vector<RubyCustom>& rubies) {
    const std::string unstripped = text;
    // The work is done on a copy and a separate list, so a malformed mark found late leaves both
    // text and rubies as they were.
    std::string stripped = text;
    std::vector<RubyCustom> read;
    std::size_t removed = 0;
    for (std::size_t i = stripped.find('['); i != std::string::npos; i = stripped.find('[')) {
        // This is the first "]" of the whole line, so one standing before the "[" also makes the
        // line malformed.
        const std::size_t j = stripped.find(']');
        if (j == std::string::npos || j < i) return false;
        const std::string_view inner = std::string_view(stripped).substr(i + 1, j - i - 1);
        const std::size_t equals = inner.find('=');
        if (equals == std::string_view::npos) return false;
        RubyCustom ruby;
        ruby.Key = inner.substr(0, equals);
        const std::string_view rest = inner.substr(equals + 1);
        // A second "=" ends the reading: "[A=b=c]" gives the key "A" and the reading "b". Without
        // one, the find returns npos and the rest is taken whole.
        ruby.rubyName = rest.substr(0, rest.find('='));
        // The mark's own place in the unstripped line: the marks removed before it added back.
        ruby.color = MarkColor(unstripped, i + removed);
        ruby.line = line;
        ruby.totalLine = totalLine;
        read.push_back(std::move(ruby));
        // In "A[A=b]C[C=d]" the first mark takes away 5 bytes, so the second, found at 2 in the
        // stripped text, stood at 7 in the unstripped one.
        removed += j + 1 - i;
        stripped.erase(i, j + 1 - i);
    }
    text = std::move(stripped);
    rubies.insert(rubies.end(), read.begin(), read.end());
    return true;
}

// ---- Lines

void MessageAction::OnEnable() {
    // The positions are read once, before PlaceLines has moved the lines. Reading them again on a
    // later enable could take the raised position as the default, and the raise would add up. The
    // step time is also fixed here.
    if (!std::exchange(enabledOnce_, true)) {
        m_StepTime_ = StepTimeFor(PlayerCaches::GetFloat("MessageSpeed", 5));
        if (engine::Object* line = GetObject().FindDescendant("MessageText1")) default_win1Pos_ = line->LocalPosition();
        if (engine::Object* line = GetObject().FindDescendant("MessageText2")) default_win2Pos_ = line->LocalPosition();
    }
    if (rubyRoutine_ == 0) rubyRoutine_ = StartRoutine(SetRuby());
}

void MessageAction::OnDisable() {
    StopRoutine(rubyRoutine_);
    // Zero marks the loop as stopped, which lets the next OnEnable start it again.
    rubyRoutine_ = 0;
}

void MessageAction::OnDestroy() { m_StockMessages_.clear(); }

bool MessageAction::HasNameHandler() const { return ScenarioUtility::Instance().NameLabelAction.Get() != nullptr; }

// An empty name, or no name handler, means narration; this decides colours, quotes and indents
// throughout the class.
std::string MessageAction::Speaker() const {
    const NameAction* names = ScenarioUtility::Instance().NameLabelAction.Get();
    return names ? names->CharaNameText() : std::string();
}

engine::Text* MessageAction::Line(std::size_t line) const { return ScenarioUtility::Instance().m_Line.at(line).Get(); }

// m_NowLine_ moves on only when typing ends, so the next piece has to wait until MessageDisplay
// has lowered IsMessageOn.
void MessageAction::DoAction(const std::string& cmdMessage) {
    if (!HasNameHandler() || m_NowLine_ > 1) return;
    if (m_NowLine_ == 0) DestroyRubyObjects();
    // The speaker goes into the stock before the line is typed, so the name stands ahead of its
    // text. The flag is used up, so further pieces do not repeat the name until it is set again.
    if (std::exchange(m_IsRetCmd_, false)) SetNameLog(Speaker());
    if (m_NowLine_ == 0) IsMessageCenterPos_ = true;
    std::string text = cmdMessage;
    const std::size_t before = m_Rubies_.size();
    if (!ReadRubyMarks(text, m_NowLine_, m_TotalLine_, m_Rubies_)) {
        engine::Log(engine::LogLevel::Error, "MessageAction: malformed ruby mark, line dropped: " + cmdMessage);
        return;
    }
    if (m_NowLine_ == 0 && m_Rubies_.size() > before) IsMessageCenterPos_ = false;
    const auto line = static_cast<std::size_t>(m_NowLine_);
    m_OrgMessage_[line] = std::move(text);
    m_DispMessage_[line].clear();
    RubyCheckPos_ = 0;
    ScenarioUtility::Instance().IsMessageOn = true;
    StartRoutine(MessageDisplay());
}

void MessageAction::SkipMessage(const std::string& message) {
    if (!message.empty()) m_OrgMessage_[1] = message;
    m_IsSkip_ = true;
}

void MessageAction::ClearMessage() {
    for (std::size_t line = 0; line < 2; ++line)
        if (engine::Text* label = Line(line)) label->SetText({});
    m_NowLine_ = 0;
    ++m_TotalLine_;
    DestroyRubyObjects();
    // Emptying the marks also keeps the running SetRuby loop from placing labels for the old page,
    // since _flatMess_ is not cleared here.
    m_Rubies_.clear();
    m_OrgMessage_ = {};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ClearSe);
}

void MessageAction::PlaceLines() {
    // The raise is added to the stored defaults, not to the current position, so calling this for
    // both lines does not add it twice.
    const engine::Vector3 raise{0, IsMessageCenterPos_ ? CenterRaise : 0, 0};
    if (engine::Object* line = GetObject().FindDescendant("MessageText1")) line->SetLocalPosition(default_win1Pos_ + raise);
    if (engine::Object* line = GetObject().FindDescendant("MessageText2")) line->SetLocalPosition(default_win2Pos_ + raise);
}

// One reveal: ended blocks are shown whole, the first open block is shown up to its counter, and
// later blocks not at all. The closing tag is added even to a partly shown block, so the label
// receives complete tag pairs.
void MessageAction::DispMessage(std::vector<StringBlock>& blocks) {
    const auto line = static_cast<std::size_t>(m_NowLine_);
    std::string& shown = m_DispMessage_[line];
    shown.clear();
    for (StringBlock& block : blocks) {
        if (!MessageDisplayCallback(block)) {
            shown += block.Origin();
            continue;
        }
        shown += block.TagStart;
        shown += engine::FirstUtf16Units(block.Value, static_cast<std::size_t>(std::max(block.counter, 0)));
        shown += block.TagEnd;
        // A block that ends here lets the loop run on, so the next block opens in the same reveal
        // with zero units. "ab" followed by a tagged "d" takes four reveals, showing 0, 1, 2 and 3
        // units.
        if (++block.counter <= Units(block.Value)) break;
    }
    // The flat text leaves out tags so that ruby places count visible text only. The counter has
    // already moved on, so this can be one unit ahead of the label; PlaceRubies asks IsDraw before
    // it relies on it.
    std::string& flat = _flatMess_[line];
    flat.clear();
    for (const StringBlock& block : blocks)
        flat += MessageDisplayCallback(block) ? engine::FirstUtf16Units(block.Value, static_cast<std::size_t>(block.counter))
                                              : std::string_view(block.Value);
    if (engine::Text* label = Line(line)) label->SetText(Speaker().empty() ? Colored(NarrationColor, shown) : shown);
}

engine::Routine MessageAction::MessageDisplay() {
    if (m_NowLine_ > 1) co_return;
    ScenarioUtility& hub = ScenarioUtility::Instance();
    PlaceLines();
    std::vector<StringBlock> blocks = StringBlock::SplitStringBlock(m_OrgMessage_[static_cast<std::size_t>(m_NowLine_)]);
    // The handler is checked again for each reveal because it may go away while the routine waits.
    while (std::any_of(blocks.begin(), blocks.end(), MessageDisplayCallback) && HasNameHandler()) {
        if (m_IsSkip_)
            for (StringBlock& block : blocks) block.counter = Units(block.Value) + 1;
        DispMessage(blocks);
        // Whole frames per reveal, counted afresh each time; a tap ends the wait.
        for (float t = 0; t < m_StepTime_ && !m_IsSkip_;) {
            // With a step of 0.05 s and frames of 0.02 s a reveal lasts three frames, and the 0.01
            // s left over is not carried on.
            t += TimeUtil::AnimationTimestep();
            co_await engine::NextFrame{};
        }
    }
    if (!HasNameHandler()) co_return;
    // The line is stocked before the counters move, since the entry is made from the current
    // m_NowLine_ and m_TotalLine_. RubySet follows so that it finds that entry. A ruby placed
    // later stays in m_SendRubies_ until the next RubySet, which still matches it by its line
    // counter.
    SetStockMessage();
    RubySet();
    ++m_NowLine_;
    ++m_TotalLine_;
    RubyCheckPos_ = 0;
    if (m_IsSkip_ && m_NowLine_ == 1) {
        co_await engine::NextFrame{};
        if (!ReadRubyMarks(m_OrgMessage_[1], 1, m_TotalLine_, m_Rubies_)) {
            engine::Log(engine::LogLevel::Error, "MessageAction: malformed ruby mark, line dropped: " + m_OrgMessage_[1]);
            // The emptied line still gets its run, which closes the page and lowers IsMessageOn.
            m_OrgMessage_[1].clear();
        }
        StartRoutine(MessageDisplay());
        co_return;
    }
    hub.IsMessageOn = false;
    // This has to come before the flag is cleared, and passes false because m_IsSkip_ is still set
    // and would otherwise stop the call.
    if (m_IsSkip_) SetNextStep(false);
    m_IsSkip_ = false;
    m_OrgMessage_ = {};
}

// ---- Rubies

std::vector<engine::Object*> MessageAction::RubyObjects() const {
    std::vector<engine::Object*> objects;
    for (const auto& ref : m_RubyObjects_)
        if (engine::Object* object = ref.Get()) objects.push_back(object);
    return objects;
}

void MessageAction::DestroyRubyObjects() {
    for (const auto& ref : m_RubyObjects_)
        if (engine::Object* object = ref.Get()) GetRuntime().Destroy(*object);
    m_RubyObjects_.clear();
}

// Runs until OnDisable stops it. Each frame is checked because words become drawn one after
// another while a line is being typed.
engine::Routine MessageAction::SetRuby() {
    while (true) {
        for (std::size_t line = 0; line < 2; ++line)
            if (!_flatMess_[line].empty()) PlaceRubies(line);
        co_await engine::NextFrame{};
    }
}

void MessageAction::PlaceRubies(std::size_t line) {
    RubyCheckPos_ = 0;
    if (m_Rubies_.empty()) return;
    engine::Text* label = Line(line);
    const TextRubyPositions* positions = label ? label->GetComponent<TextRubyPositions>() : nullptr;
    const std::string& flat = _flatMess_[line];
    for (RubyCustom& ruby : m_Rubies_) {
        const std::size_t found = engine::FindUtf16(flat, ruby.Key, static_cast<std::size_t>(std::max(RubyCheckPos_, 0)));
        const std::int32_t a = found == std::string::npos ? -1 : static_cast<std::int32_t>(found);
        // The next search starts one unit after this match, so repeated words get their own
        // rubies: in "人と人" two marks for "人" are found at 0 and 2. A key that is not found gives
        // -1 and sends the next search back to the start.
        RubyCheckPos_ = a + 1;
        if (ruby.line != static_cast<std::int32_t>(line)) continue;
        const std::int32_t keyUnits = Units(ruby.Key);
        // The label draws a quad per code point, so its centres count code points where the text
        // counts 16-bit units: a pair before the base text (an emoji, 𠮷) is one centre.
        const std::int32_t first = a < 0 ? a : Codepoints(engine::FirstUtf16Units(flat, static_cast<std::size_t>(a)));
        const std::int32_t last = first + Codepoints(ruby.Key) - 1;
        // Asking for the last code point of the base holds the ruby back until the whole word is
        // on screen.
        if (!positions || !positions->IsDraw(last)) continue;
        if (a < 0 || ruby.Key.empty()) continue;
        if (std::any_of(m_Rubies_.begin(), m_Rubies_.end(), [&](const RubyCustom& r) { return r.index == RubyCheckPos_; }))
            continue;
        // A placed ruby no longer has index -1, so later frames pass over it and each mark gets at
        // most one label.
        if (ruby.index != -1 || positions->Centers().size() < 2) continue;
        engine::Object* window = m_MessageWindow_.Get();
        const engine::Object* prefab = m_RubyPrefabs_.Get();
        if (!window || !prefab) continue;

        engine::Object& rubyObject = GameUtility::addChild(*window, *prefab, "ruby");
        rubyObject.SetActive(true);
        if (auto* rect = rubyObject.GetComponent<engine::RectTransform>()) {
            // A reading of three units gets a width of 56.
            rect->SetSizeWithCurrentAnchors(0, 18.0f * static_cast<float>(Units(ruby.rubyName)) + 2);
            rect->SetSizeWithCurrentAnchors(1, 32);
        }
        // The label sits midway between the first and last centres: 20 and 100 give 60. The line's
        // own position is added next because the new object is a child of the window, not of the
        // line.
        const float centre = (positions->Pos(first).x + positions->Pos(last).x) / 2;
        const engine::Vector3 linePos = label->GetObject().LocalPosition();
        rubyObject.SetLocalPosition({centre + linePos.x, linePos.y + RubyRaise, 0});
        ruby.index = RubyCheckPos_;
        m_RubyObjects_.emplace_back(rubyObject);

        const bool narration = Speaker().empty();
        std::string shown;
        if (ruby.color.empty() && narration) {
            // The colour is stored as well as shown, so that the backlog record carries it. In
            // speech it stays empty.
            ruby.color = NarrationColor;
            shown = Colored(NarrationColor, ruby.rubyName);
        } else if (ruby.color.empty()) {
            shown = ruby.rubyName;
        } else {
            shown = Colored(ruby.color, ruby.rubyName);
        }
        if (auto* rubyText = rubyObject.GetComponentInChildren<engine::Text>(true)) rubyText->SetText(shown);
        ruby.rubyPos = centre + linePos.x;
        // SetStockMessage puts an ideographic space before such a line, so the recorded position
        // moves with it: 200 becomes 231. The label on screen is not moved.
        if (line == 1 && !narration && !m_OrgMessage_[1].starts_with(MessageIdeographicSpace))
            ruby.rubyPos += SecondLineIndent;
        ruby.wordSize = keyUnits;
        // The copy is taken last, when position, colour and word size are filled in, because
        // RubyRecord writes these out.
        m_SendRubies_.push_back(ruby);
    }
}

// ---- The backlog stock

void MessageAction::SetNameLog(const std::string& name) {
    if (!name.empty()) m_StockMessages_.emplace_back(-1, Colored(NameColor, name));
}

void MessageAction::SetStockMessage() {
    if (m_NowLine_ > 1) return;
    const std::string& text = m_OrgMessage_[static_cast<std::size_t>(m_NowLine_)];
    if (text.empty()) return;
    if (Speaker().empty()) m_StockMessages_.emplace_back(m_TotalLine_, Colored(NarrationColor, text));
    else if (m_NowLine_ == 0) m_StockMessages_.emplace_back(m_TotalLine_, text.starts_with("（") ? text : "「" + text);
    else
        m_StockMessages_.emplace_back(m_TotalLine_, text.starts_with(MessageIdeographicSpace)
                                                        ? text
                                                        : std::string(MessageIdeographicSpace) + text);
}

void MessageAction::SetNextStep(bool checkSkip) {
    if (checkSkip && m_IsSkip_) return;
    if (!Speaker().empty()) {
        // Walks back over ruby entries, which RubySet puts behind their line, to the last spoken
        // text: "「はい" becomes "「はい」". The entry at index 0 is not looked at. A blank entry ends
        // the walk, so a second call in a row adds no second quote.
        for (std::size_t k = m_StockMessages_.size(); k-- > 1;) {
            std::string& message = m_StockMessages_[k].Message;
            if (message.starts_with("*ruby")) continue;
            if (!message.empty() && !message.ends_with("）")) message += "」";
            break;
        }
    }
    m_StockMessages_.emplace_back(-1, std::string());
}

void MessageAction::RubySet() {
    if (m_SendRubies_.empty()) return;
    std::vector<StockMessage> entries;
    for (std::size_t i = 0; i < m_SendRubies_.size(); ++i) {
        const RubyCustom& ruby = m_SendRubies_[i];
        // Neighbouring rubies of the same line share one entry with their records joined. The test
        // for i == 0 comes first because it guards the access to i - 1 and creates the entry that
        // back() needs.
        if (i == 0 || ruby.totalLine != m_SendRubies_[i - 1].totalLine) entries.emplace_back(ruby.totalLine, std::string());
        entries.back().Message += RubyRecord(ruby);
    }
    for (StockMessage& entry : entries) {
        if (entry.Message.empty()) continue;
        auto behind = std::find_if(m_StockMessages_.rbegin(), m_StockMessages_.rend(),
                                   [&](const StockMessage& s) { return s.TotalLine == entry.TotalLine; });
        // The search runs from the end, and base() of the match is the place just behind it, so
        // the rubies follow the latest entry of their line. Without a match they go to the front.
        // Each insert invalidates iterators, hence a new search per entry.
        m_StockMessages_.insert(behind == m_StockMessages_.rend() ? m_StockMessages_.begin() : behind.base(),
                                std::move(entry));
    }
    m_SendRubies_.clear();
}

std::vector<std::string> MessageAction::StockMessages() const {
    std::vector<std::string> messages;
    messages.reserve(m_StockMessages_.size());
    for (const StockMessage& entry : m_StockMessages_) messages.push_back(entry.Message);
    return messages;
}

void MessageAction::SetMessageWindow(engine::Object* window) { m_MessageWindow_ = window; }

void MessageAction::SetRubyPrefabs(engine::Object* prefab) { m_RubyPrefabs_ = prefab; }

void MessageAction::ReadFields(const engine::FieldReader& fields) {
    engine::Object* object = nullptr;
    if (fields.Read("m_MessageWindow", object)) m_MessageWindow_ = object;
    // Reset so that the first reference cannot carry over into the second. A field that is not
    // read keeps its present reference.
    object = nullptr;
    if (fields.Read("m_RubyPrefabs", object)) m_RubyPrefabs_ = object;
}

void MessageAction::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("m_MessageWindow", m_MessageWindow_.Get());
    fields.Write("m_RubyPrefabs", m_RubyPrefabs_.Get());
}
