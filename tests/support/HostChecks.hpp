#pragma once
// What every host's tests compare with: the docs/panels resources, their
// headless pictures, and the names formview's event lines give senders.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "platform/Classes.hpp"

// Every docs/panels resource, in name order.
inline std::vector<std::string> DocsPanels() {
    std::vector<std::string> panels;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/docs/panels"))
        if (entry.path().extension() == ".dfm") panels.push_back(entry.path().string());
    std::sort(panels.begin(), panels.end());
    return panels;
}

// formview --shots of a docs/panels resource: its headless picture.
inline std::unique_ptr<TBitmap> HeadlessPanelShot(const std::string& Dfm) {
    const std::string shots = TempPath(std::filesystem::path(Dfm).stem().string() + "-shots");
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_FORMVIEW, {Dfm, "--shots", shots});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return ReadPng(shots + "/form.png");
}

// The sender as formview's event lines name it.
inline String SenderName(TObject* Sender) {
    auto* component = dynamic_cast<TComponent*>(Sender);
    if (component && !component->Name().empty()) return component->Name();
    return Sender ? Sender->ClassName() : String("nil");
}
