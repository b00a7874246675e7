// The battle's component types as templates and code name them: every component class that the battle's
// headers declare and no class derives from is registered under its class name, each name making a
// component of its own type. The classes are read from the declarations, so that a component added
// without its registration fails here.
#include "battle/BattleComponents.h"

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

/// A base as its class's bare name: no access word, namespace or template arguments.
std::string BattleComponentsBareName(std::string base) {
    for (const char* word : {"public ", "protected ", "private ", "virtual "})
        for (auto at = base.find(word); at != std::string::npos; at = base.find(word)) base.erase(at, std::string(word).size());
    if (const auto angle = base.find('<'); angle != std::string::npos) base.erase(angle);
    if (const auto scope = base.rfind("::"); scope != std::string::npos) base.erase(0, scope + 2);
    const auto first = base.find_first_not_of(" \t\n");
    const auto last = base.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : base.substr(first, last - first + 1);
}

/// The base list of "class Name final : public A, B<C, D>" split at the commas outside angle brackets.
std::vector<std::string> BattleComponentsBases(const std::string& list) {
    std::vector<std::string> bases;
    std::string current;
    int depth = 0;
    for (const char c : list) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0) {
            bases.push_back(BattleComponentsBareName(current));
            current.clear();
        } else {
            current += c;
        }
    }
    bases.push_back(BattleComponentsBareName(current));
    return bases;
}

struct BattleComponentsDeclared {
    /// Every class declared with bases at the start of a line of a header under src/, with its bases.
    std::map<std::string, std::vector<std::string>> bases;
    /// The classes of those declared under src/battle.
    std::set<std::string> battle;
};

/// The class a line opening with "class Name : bases {" or "struct ..." declares, into declared.
void BattleComponentsTake(const std::string& content, std::size_t line, bool inBattle, BattleComponentsDeclared& declared) {
    if (content.compare(line, 6, "class ") != 0 && content.compare(line, 7, "struct ") != 0) return;
    const auto end = content.find_first_of("{;", line);
    if (end == std::string::npos || content[end] == ';') return;
    const std::string head = content.substr(line, end - line);
    // The colon of the base list, not of a qualified name.
    std::size_t colon = head.find(':');
    while (colon != std::string::npos && head.compare(colon, 2, "::") == 0) colon = head.find(':', colon + 2);
    if (colon == std::string::npos) return;
    std::istringstream words(head.substr(0, colon));
    std::string keyword, name;
    words >> keyword >> name;
    declared.bases[name] = BattleComponentsBases(head.substr(colon + 1));
    if (inBattle) declared.battle.insert(name);
}

BattleComponentsDeclared BattleComponentsRead() {
    BattleComponentsDeclared declared;
    // A path built in, not the test's environment: the suites are listed before the tests run.
    const std::filesystem::path sources = CLIENT_SOURCES;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources, unreadable)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string content = text.str();
        const bool inBattle = entry.path().lexically_relative(sources).begin()->string() == "battle";
        for (std::size_t line = 0; line < content.size();) {
            BattleComponentsTake(content, line, inBattle, declared);
            const auto next = content.find('\n', line);
            if (next == std::string::npos) break;
            line = next + 1;
        }
    }
    return declared;
}

/// Every class the battle's headers declare that derives from engine::Component and that no class
/// derives from.
const std::vector<std::string>& BattleComponentClassNames() {
    static const std::vector<std::string> names = [] {
        const BattleComponentsDeclared declared = BattleComponentsRead();
        std::set<std::string> derivedFrom;
        for (const auto& [name, bases] : declared.bases) derivedFrom.insert(bases.begin(), bases.end());
        const std::function<bool(const std::string&, int)> isComponent = [&](const std::string& name, int depth) {
            if (name == "Component") return true;
            const auto found = declared.bases.find(name);
            if (found == declared.bases.end() || depth > 16) return false;
            for (const std::string& base : found->second)
                if (isComponent(base, depth + 1)) return true;
            return false;
        };
        std::vector<std::string> found;
        for (const std::string& name : declared.battle)
            if (!derivedFrom.count(name) && isComponent(name, 0)) found.push_back(name);
        return found;
    }();
    return names;
}

TEST(BattleComponents, TheHeadersDeclareTheBattlesComponentClasses) {
    const auto& names = BattleComponentClassNames();
    EXPECT_GT(names.size(), 100U) << "the declarations were not read";
    for (const char* known : {"Battle", "EnemyActionDeathBehaviour", "BossActionNormal", "PcActionNormal", "PauseMenu"})
        EXPECT_TRUE(std::find(names.begin(), names.end(), known) != names.end()) << known;
    for (const char* base : {"EnemyDeathSequence", "FullBurstCutin", "TvBehaviour"})
        EXPECT_TRUE(std::find(names.begin(), names.end(), base) == names.end()) << base << " is a base";
}

class BattleComponentNames : public testing::TestWithParam<std::string> {};

TEST_P(BattleComponentNames, MakeAComponentOfThatClass) {
    engine::ComponentRegistry registry;
    RegisterBattleComponents(registry);
    ASSERT_TRUE(registry.Has(GetParam()));
    const std::unique_ptr<engine::Component> made = registry.Create(GetParam());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(registry.NameOf(*made), GetParam()) << "the name's factory makes its own class";
}

INSTANTIATE_TEST_SUITE_P(Classes, BattleComponentNames, testing::ValuesIn(BattleComponentClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
