// In-app links from server data someone changed: the input splits at its first two NUL bytes into the
// link word and its two parameters, which go through the dispatcher with recorded moves. A link switches
// only to the scenes links lead to, and opens outside the game only http and https addresses.

#include "engine/Log.h"
#include "settings/links/Deeplink.h"
#include "settings/links/DeeplinkMoves.h"
#include "shell/scenes/SceneList.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using SceneList::Scene;

constexpr std::array LinkScenes = {Scene::AlchemyTop,      Scene::AlchemyCombine, Scene::EnhancementTop,
                                   Scene::EnhancementBaseSelect, Scene::QuestMap,  Scene::Gacha,
                                   Scene::MyPage,          Scene::Possession,     Scene::Shop,
                                   Scene::ExchangeTop};

bool StartsWithIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

/// Aborts on a move no link may make.
class CheckedMoves final : public DeeplinkMoves {
public:
    void NextScene(SceneList::Scene scene, bool force) override {
        if (!force || std::find(LinkScenes.begin(), LinkScenes.end(), scene) == LinkScenes.end()) std::abort();
    }
    void OpenInformation(const std::string& link) override {
        if (link.empty()) std::abort();
    }
    void OpenExternal(const std::string& address) override {
        if (!StartsWithIgnoringCase(address, "http://") && !StartsWithIgnoringCase(address, "https://")) std::abort();
        if (std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    const std::string link(input.substr(0, first));
    const std::string param_1 = first == std::string_view::npos ? "" : std::string(input.substr(first + 1, second - first - 1));
    const std::string param_2 = second == std::string_view::npos ? "" : std::string(input.substr(second + 1));
    CheckedMoves moves;
    Deeplink::Jump(link, param_1, param_2, moves);
    return 0;
}
