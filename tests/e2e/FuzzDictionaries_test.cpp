// What a new control must not be forgotten in: the fuzz targets'
// dictionaries hold every name the registry publishes, so that the fuzzers
// try it as soon as it exists, and the README's architecture tree names
// every unit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzPanel.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Registry.hpp"

namespace {

using streaming::TClassInfo;
using streaming::TClassRegistry;
using streaming::TPropKind;

// The quoted entries of a dictionary file.
std::set<std::string> Entries(const std::string& Name) {
    std::ifstream in(QX_SOURCE_DIR "/tests/fuzz/" + Name);
    std::set<std::string> entries;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') entries.insert(line.substr(1, line.size() - 2));
    return entries;
}

std::vector<std::string> Missing(const std::set<std::string>& Entries, const std::set<std::string>& Names) {
    std::vector<std::string> missing;
    for (const std::string& name : Names)
        if (!Entries.contains(name)) missing.push_back(name);
    return missing;
}

// Every property and method name, and with Members every class name and
// every member of an enumeration or set.
std::set<std::string> PublishedNames(bool Members) {
    std::set<std::string> names;
    for (const TClassInfo* info : TClassRegistry::Instance().Classes()) {
        if (Members) names.insert(info->Name);
        for (const auto& property : info->Properties) {
            names.insert(property.Name);
            if (Members && (property.Kind == TPropKind::Enum || property.Kind == TPropKind::Set))
                names.insert(property.Members.begin(), property.Members.end());
        }
        for (const auto& method : info->Methods) names.insert(method.Name);
    }
    return names;
}

TEST(FuzzDictionaries, TheResourceDictionaryNamesEveryClassPropertyMethodAndMember) {
    RegisterGlowpanelClasses();
    EXPECT_EQ(Missing(Entries("resource.dict"), PublishedNames(true)), std::vector<std::string>{});
}

TEST(FuzzDictionaries, TheScriptDictionaryNamesEveryPropertyMethodAndControlOfItsForm) {
    RegisterGlowpanelClasses();
    std::set<std::string> names = PublishedNames(false);
    fuzz::TFuzzForm form(nullptr);
    for (int i = 0; i < form.ComponentCount(); ++i) names.insert(form.Components(i)->Name() + ".");
    EXPECT_EQ(Missing(Entries("script.dict"), names), std::vector<std::string>{});
}

TEST(ArchitectureTree, NamesEveryUnitOfTheLibrary) {
    std::ifstream in(QX_SOURCE_DIR "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const std::size_t from = readme.find("## Architecture");
    ASSERT_NE(from, std::string::npos);
    const std::string tree = readme.substr(from, readme.find("```", readme.find("```", from) + 3) - from);
    int units = 0;
    for (const char* family : {"base", "indicators", "meters", "inputs", "graphs"})
        for (const auto& entry : std::filesystem::directory_iterator(std::string(QX_SOURCE_DIR "/") + family)) {
            if (entry.path().extension() != ".hpp") continue;
            ++units;
            const std::string unit = entry.path().stem().string();
            EXPECT_NE(tree.find(unit + " ("), std::string::npos) << unit << " is not in the README's architecture tree";
        }
    EXPECT_GT(units, 0);
}

}  // namespace
