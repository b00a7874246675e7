// Scenario scripts from content: any bytes are analysed into pieces and the parameters of every
// command piece are read. No piece holds a separator, the cursor walks the whole list, and reading
// parameters gives pairs without separators or a failure with a message.

#include "engine/Log.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAnalyze.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
    for (const auto& param : analysis.m_CommandParams) {
        if (param->Message.find(',') != std::string::npos || param->Message.find("<br>") != std::string::npos) std::abort();
        pieceBytes += param->Message.size();
        if (param->CommandType != ScenarioUtility::CommandType::Message) CheckParams(param->Message);
    }
    if (pieceBytes + analysis.m_CommandParams.size() - 1 > size) std::abort();
    std::size_t read = 0;
    while (analysis.ReadLineNoMove()) {
        if (!analysis.nextLine() && !analysis.ReadLine()) std::abort();
        if (++read > analysis.m_CommandParams.size()) std::abort();
    }
    if (read == 0 || analysis.ReadLine()) std::abort();
    return 0;
}
