// The fuzz targets' dictionaries hold every name the registry publishes, so
// that a new control, property, method or member is tried by the fuzzers
// as soon as it exists.

#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
