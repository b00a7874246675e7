/*
 * Cuts a scene's script into entries, each bound at that moment to the handler it will run, and
 * serves them through one cursor. Analyze needs the hub's command table and typewriter in place
 * beforehand, since a later change to either does not rebind entries already made. ReadLine and
 * nextLine move the same cursor, so an entry taken through one is not returned again by the other.
 */
#include "scenario/ScriptAnalyze.h"

#include "engine/Utf8.h"

#include <string>

namespace {

constexpr std::string_view LineBreakTag = "<br>";

// Table order decides, not the position in the piece: one holding both the bg and the name prefix
// becomes a Name command if the table follows CommandPrefixes. Without a match the type stays at
// its default, Message.
std::shared_ptr<ScenarioUtility::CommandParam> MakeParam(std::string_view piece,
                                                         const std::vector<ScenarioUtility::CommandConvPack>& table,
                                                         const ScenarioUtility::Handler& messageHandler) {
    auto param = std::make_shared<ScenarioUtility::CommandParam>();
    param->Message = piece;
    for (const auto& row : table) {
        if (piece.find(row.cmdName) == std::string_view::npos) continue;
        param->CommandType = row.cmdType;
        param->callback = row.callBack;
        return param;
    }
    param->callback = messageHandler;
    return param;
}

}  // namespace

void ScriptAnalyze::Analyze(std::string_view text) {
    // A mark saved by an editor would otherwise belong to the first piece and spoil its command.
    text = engine::WithoutByteOrderMark(text);
    IsAnalyzeEnd = false;
    m_NowLoadLine = 0;
    m_CommandParams.clear();
    const ScenarioUtility& hub = ScenarioUtility::Instance();
    const ScenarioUtility::Handler messageHandler = hub.MessageHandler();
    // One pass that cuts at "," and at "<br>" gives the pieces of replacing every "<br>" by "," first.
    std::size_t start = 0;
    // Running up to and including the end of the text closes the last piece: "a,b," gives a, b and
    // an empty piece, and an empty text gives one empty piece.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t separator = 0;
        if (at == text.size()) separator = 1;
        else if (text[at] == ',') separator = 1;
        else if (text[at] == '<' && text.substr(at, LineBreakTag.size()) == LineBreakTag) separator = LineBreakTag.size();
        if (separator == 0) {
            ++at;
            continue;
        }
        m_CommandParams.push_back(MakeParam(text.substr(start, at - start), hub.CmdComvertPack, messageHandler));
        at += separator;
        start = at;
    }
    m_NowLoadLine = 0;
    IsAnalyzeEnd = true;
}

std::shared_ptr<ScriptAnalyze::CommandParam> ScriptAnalyze::ReadLineNoMove() const {
    if (m_NowLoadLine < 0 || static_cast<std::size_t>(m_NowLoadLine) >= m_CommandParams.size()) return nullptr;
    return m_CommandParams[static_cast<std::size_t>(m_NowLoadLine)];
}

std::shared_ptr<ScriptAnalyze::CommandParam> ScriptAnalyze::ReadLine() {
    auto param = ReadLineNoMove();
    if (param) ++m_NowLoadLine;
    return param;
}

std::shared_ptr<ScriptAnalyze::CommandParam> ScriptAnalyze::nextLine() {
    const auto param = ReadLineNoMove();
    // Null does not tell the caller whether a command or the end of the list stopped it; a
    // ReadLine afterwards returns that command, or null at the end.
    if (!param || param->CommandType == ScenarioUtility::CommandType::Key ||
        param->CommandType == ScenarioUtility::CommandType::End)
        return nullptr;
    ++m_NowLoadLine;
    return param;
}
