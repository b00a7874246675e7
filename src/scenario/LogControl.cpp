/*
 * Fills the backlog popup from a list of entry texts and closes it again. Init walks the entries
 * in order, making a row for a plain entry and attaching a ruby entry's labels to the row made
 * last, then sets the scroll position and lifts the popup above the system canvas. The hub's IsLog
 * flag is set when building starts and cleared by the close button's handler, which also closes
 * the popup and resumes auto mode.
 */
#include "scenario/LogControl.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/SystemCanvasOrder.h"
#include "scenario/view/Avg.h"
#include "ui/SceneObjectExtentions.h"

#include <charconv>

namespace {

// Keeps empty parts: "a)b)" cut at ")" gives "a", "b" and an empty one, and an empty text gives
// one empty part. The parts are views into the text, so it must outlive them.
std::vector<std::string_view> LogSplit(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t cut = text.find(separator, at);
        parts.push_back(text.substr(at, cut == std::string_view::npos ? std::string_view::npos : cut - at));
        if (cut == std::string_view::npos) return parts;
        at = cut + 1;
    }
}

std::string LogWithoutMarks(std::string_view part) {
    constexpr std::string_view mark = "*ruby(";
    std::string rest(part);
    // Each search starts again from the beginning, so a mark formed by joining the text around an
    // erased one is removed too.
    for (std::size_t at = rest.find(mark); at != std::string::npos; at = rest.find(mark)) rest.erase(at, mark.size());
    return rest;
}

}  // namespace

// The entry "*ruby(12,abc,x,red)" is cut at ")" into "*ruby(12,abc,x,red" and an empty part. The
// first yields position 12, text "abc" and colour "red", with the third field ignored; the empty
// part has a single field and is skipped.
std::vector<LogControl::RubyRecord> LogControl::ReadRubyRecords(std::string_view entry) {
    std::vector<RubyRecord> records;
    for (std::string_view part : LogSplit(entry, ')')) {
        // Has to be a named string that lives through the whole pass, because the fields below are
        // views into it.
        const std::string rest = LogWithoutMarks(part);
        const std::vector<std::string_view> fields = LogSplit(rest, ',');
        if (fields.size() < 4) continue;
        RubyRecord record;
        const std::string_view position = fields[0];
        const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), record.position);
        // The end check rejects a number followed by other characters, such as "12x", which
        // from_chars alone would accept as 12. Leading spaces or a plus sign fail as well.
        if (error != std::errc() || end != position.data() + position.size()) {
            engine::Log(engine::LogLevel::Warning, "LogControl: ruby record with a bad position: " + std::string(part));
            continue;
        }
        // Assigning to the record's strings copies the characters, so the record stays valid after
        // rest is gone.
        record.rubyText = fields[1];
        record.color = fields[3];
        records.push_back(std::move(record));
    }
    return records;
}

// Position 100 becomes 18.5 over a row that opens with the quote bracket and 49.5 over any other.
float LogControl::RubyX(float position, std::string_view rowText) {
    return position + (rowText.starts_with("「") ? QuoteRubyOffset : PlainRubyOffset);
}

void LogControl::Init(const std::vector<std::string>& messages) {
    ScenarioUtility::Instance().IsLog = true;
    engine::Object* content = m_Content_.Get();
    engine::Ref<engine::Object> row;
    std::string rowText;
    for (const std::string& message : messages) {
        // A ruby entry needs a row before it; while none has been made, the entry goes on to
        // become a row itself.
        if (message.find("*ruby") != std::string::npos && row) {
            AddRubies(*row, rowText, message);
            continue;
        }
        if (!content) continue;
        engine::Object* made = GameUtility::addChild(*content, ScenarioUtility::PrefabPath + std::string("LogMessage"), "Message");
        if (!made) continue;
        if (engine::Object* label = made->FindDescendant("MessageText"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(message);
        // Remembered for the ruby entries that follow, which need both the row and its text to
        // place their labels.
        row = made;
        rowText = message;
    }
    if (engine::Object* scroll = GetObject().FindDescendant("ScrollContent")) {
        // Twelve messages give 53 * 12 - 526 = 110; nine give 477 - 526, below zero, so the
        // content stays at 0.
        const float y = std::max(0.0f, RowHeight * static_cast<float>(messages.size()) - VisibleHeight);
        scroll->SetLocalPosition({scroll->LocalPosition().x, y, 0});
    }
    RaiseAboveSystemCanvas();
}

void LogControl::AddRubies(engine::Object& row, const std::string& rowText, const std::string& entry) {
    for (const RubyRecord& record : ReadRubyRecords(entry)) {
        engine::Object* ruby = GameUtility::addChild(row, ScenarioUtility::PrefabPath + std::string("RubyText"), "ruby");
        // Every record uses the same template, so the first failure ends the loop instead of
        // logging once for each record.
        if (!ruby) return;
        if (auto* text = ruby->GetComponentInChildren<engine::Text>(true))
            text->SetText(record.color.empty() ? record.rubyText : "<color=" + record.color + ">" + record.rubyText + "</color>");
        ruby->SetLocalPosition({RubyX(record.position, rowText), row.LocalPosition().y + RubyRaise, 0});
    }
}

// Works on the grandparent and does nothing if it already has a canvas, so the canvas is added and
// the scrollbar tinted at most once. Without a system canvas order there is nothing to rise above,
// and no canvas is added. An order of 100 there gives 125 here.
void LogControl::RaiseAboveSystemCanvas() {
    engine::Object* parent = GetObject().Parent();
    engine::Object* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent || grandparent->GetComponent<engine::Canvas>()) return;
    const std::optional<std::int32_t> order = SystemCanvasOrder(GetObject());
    if (!order) return;
    auto& canvas = grandparent->AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(*order + SortingRaise);
    if (auto* scrollbar = GetObject().GetComponentInChildren<engine::Scrollbar>(true))
        SceneObjectExtentions::SetAdditiveColor(scrollbar->GetObject(), {0.5f, 0.5f, 0.5f, 1});
}

// Each step copes with a missing partner on its own, so IsLog is cleared even when there is no
// utility, view or controller. Auto mode resumes at once, without waiting for the popup to fade
// out.
void LogControl::OnCloseButton() {
    if (GameUtility* utility = GameUtility::Instance()) utility->ClosePopupWindow(PopupName);
    if (Avg* view = GetRuntime().FindObjectOfType<Avg>())
        if (auto* control = view->GetComponent<ScenarioControl>()) control->ResumeAutoMode();
    ScenarioUtility::Instance().IsLog = false;
}

void LogControl::SetUp() {
    // The button must already have been read from the fields, since a null one is not bound later.
    // The handler holds a reference, so a click after this component is destroyed does nothing.
    if (engine::Button* button = m_CloseButton_.Get())
        button->OnClick().Add([self = engine::Ref<LogControl>(*this)] {
            if (LogControl* control = self.Get()) control->OnCloseButton();
        });
}

void LogControl::ReadFields(const engine::FieldReader& fields) {
    engine::Object* object = nullptr;
    if (fields.Read("m_Content", object)) m_Content_ = object;
    // Cleared so that the content object from the first read cannot be taken for the close
    // button's object.
    object = nullptr;
    if (fields.Read("m_CloseButton", object)) m_CloseButton_ = object ? object->GetComponent<engine::Button>() : nullptr;
}

// Writes the button's object, not the component, which matches how ReadFields finds the button
// again.
void LogControl::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("m_Content", m_Content_.Get());
    const engine::Button* button = m_CloseButton_.Get();
    fields.Write("m_CloseButton", button ? &button->GetObject() : nullptr);
}
