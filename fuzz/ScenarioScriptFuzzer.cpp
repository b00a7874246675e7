// Scenario scripts from content: any bytes are analysed into pieces and the parameters of every
// command piece are read. No piece holds a separator, the cursor walks the whole list, and reading
// parameters gives pairs without separators or a failure with a message. Every message piece has its
// ruby marks read and is cut into text blocks; its rubies written as backlog records read back as
// written, and any piece read as a backlog ruby entry gives records without separators. The same bytes
// read as a speaker table give, for every "file" value they hold, a row of that file or none, and
// values without line feeds or commas. Every label piece read into one label table gives labels that
// are their own keys, without separators, whether or not a piece fails.

#include "engine/Log.h"
#include "scenario/LogControl.h"
#include "scenario/MessageAction.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAnalyze.h"
#include "scenario/UnitNameControl.h"
#include "scenario/actions/CharaNameTableControl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckParams(const std::string& piece) {
    const auto params = ScenarioUtility::GetParam(piece);
    if (!params) {
        if (params.Error().empty()) std::abort();
        return;
    }
    for (const auto& [key, value] : *params)
        if (key.find_first_of(" \t\r\n<>=") != std::string::npos || value.find_first_of(" \t\r\n<>=") != std::string::npos)
            std::abort();
}

void CheckMessage(const std::string& piece, std::size_t seed) {
    std::string text = piece;
    std::vector<MessageAction::RubyCustom> rubies;
    if (!MessageAction::ReadRubyMarks(text, 0, 0, rubies)) {
        if (text != piece || !rubies.empty()) std::abort();
    } else {
        if (text.find('[') != std::string::npos || text.size() > piece.size()) std::abort();
        std::string entry;
        std::vector<LogControl::RubyRecord> written;
        for (MessageAction::RubyCustom& ruby : rubies) {
            ruby.rubyPos = static_cast<float>(static_cast<int>(seed++ % 2001) - 1000) / 4;
            // Texts that hold the record's own separators cannot come back whole.
            if (ruby.rubyName.find_first_of(",)") != std::string::npos || ruby.rubyName.find("*ruby(") != std::string::npos ||
                ruby.color.find_first_of(",)") != std::string::npos || ruby.color.find("*ruby(") != std::string::npos)
                continue;
            entry += MessageAction::RubyRecord(ruby);
            written.push_back({ruby.rubyPos, ruby.rubyName, ruby.color});
        }
        const auto records = LogControl::ReadRubyRecords(entry);
        if (records.size() != written.size()) std::abort();
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].position != written[i].position || records[i].rubyText != written[i].rubyText ||
                records[i].color != written[i].color)
                std::abort();
    }
    std::size_t valueBytes = 0;
    for (const auto& block : MessageAction::StringBlock::SplitStringBlock(text)) {
        if (block.Value.find_first_of("<>") != std::string::npos) std::abort();
        valueBytes += block.Value.size();
    }
    if (valueBytes > text.size()) std::abort();
    for (const auto& record : LogControl::ReadRubyRecords(piece))
        if (record.rubyText.find_first_of(",)") != std::string::npos || record.color.find_first_of(",)") != std::string::npos)
            std::abort();
}

void CheckSpeakerTable(std::string_view text) {
    CharaNameTableControl table;
    table.Analyze(text);
    constexpr std::string_view fileKey = "file=";
    int lookups = 0;
    for (std::size_t at = text.find(fileKey); at != std::string_view::npos && lookups < 16;
         at = text.find(fileKey, at + 1), ++lookups) {
        const std::size_t start = at + fileKey.size();
        const std::string_view file = text.substr(start, text.find_first_of(",\n", start) - start);
        if (!table.IsTabelData(file)) {
            if (!table.GetTableData(file, "file").empty()) std::abort();
            continue;
        }
        if (table.GetTableData(file, "file") != file) std::abort();
        for (const char* field : {"name", "x", "Y", "scale"})
            if (table.GetTableData(file, field).find_first_of(",\n") != std::string::npos) std::abort();
    }
}

void CheckLabels(const std::string& piece, UnitNameControl& labels) {
    const std::size_t before = labels.UnitNameTable().size();
    const auto added = labels.AddLabels(piece);
    if (!added && added.Error().empty()) std::abort();
    if (labels.UnitNameTable().size() < before) std::abort();
    for (const auto& [label, entry] : labels.UnitNameTable()) {
        if (label.empty() || entry.name != label) std::abort();
        for (const std::string* value : {&entry.name, &entry.fileName, &entry.pos})
            if (value->find_first_of(" \t\r\n<>:=") != std::string::npos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    ScenarioUtility& hub = ScenarioUtility::Instance();
    for (const auto& prefix : ScenarioUtility::CommandPrefixes)
        hub.CmdComvertPack.emplace_back(std::string(prefix.cmdName), prefix.cmdType, [](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ScriptAnalyze analysis;
    analysis.Analyze(text);
    if (!analysis.IsAnalyzeEnd || analysis.m_CommandParams.empty()) std::abort();
    std::size_t pieceBytes = 0;
    UnitNameControl labels;
    for (const auto& param : analysis.m_CommandParams) {
        if (param->CommandType == ScenarioUtility::CommandType::nameLabel) CheckLabels(param->Message, labels);
        if (param->Message.find(',') != std::string::npos || param->Message.find("<br>") != std::string::npos) std::abort();
        pieceBytes += param->Message.size();
        if (param->CommandType != ScenarioUtility::CommandType::Message) CheckParams(param->Message);
        else CheckMessage(param->Message, pieceBytes);
    }
    if (pieceBytes + analysis.m_CommandParams.size() - 1 > size) std::abort();
    std::size_t read = 0;
    while (analysis.ReadLineNoMove()) {
        if (!analysis.nextLine() && !analysis.ReadLine()) std::abort();
        if (++read > analysis.m_CommandParams.size()) std::abort();
    }
    if (read == 0 || analysis.ReadLine()) std::abort();
    CheckSpeakerTable(text);
    UnitNameControl whole;
    CheckLabels(std::string(text), whole);
    return 0;
}
