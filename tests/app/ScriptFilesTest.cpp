// Plays every script of tests/app/scripts against the demo scene, the way `zonko --headless` does,
// and checks the exit code and output each one declares in its header.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScripts = fs::path(ZONKO_SOURCE_DIR) / "tests/app/scripts";

struct Declared {
    int exitCode = 0;
    std::vector<std::string> stderrParts;
    std::vector<std::string> stdoutParts;
};

// Reads the "# exit:", "# stderr:" and "# stdout:" header lines.
Declared ReadDeclarations(const fs::path& script) {
    Declared declared;
    std::ifstream in(script);
    std::string line;
    auto valueOf = [&line](std::string_view key) { return line.substr(key.size()); };
    while (std::getline(in, line)) {
        if (line.rfind("# exit: ", 0) == 0) declared.exitCode = std::stoi(valueOf("# exit: "));
        else if (line.rfind("# stderr: ", 0) == 0) declared.stderrParts.push_back(valueOf("# stderr: "));
        else if (line.rfind("# stdout: ", 0) == 0) declared.stdoutParts.push_back(valueOf("# stdout: "));
    }
    return declared;
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScripts))
        if (entry.path().extension() == ".zs") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptFile, EndsAsItsHeaderDeclares) {
    TempFolder data;
    const fs::path script = kScripts / GetParam();
    const Declared declared = ReadDeclarations(script);
    std::ostringstream out, err;
    const int exitCode = Zonko::RunApp(
        {"zonko", "--headless", "--data-dir", data.path().string(), "--script", script.string()}, out, err);
    EXPECT_EQ(exitCode, declared.exitCode) << "stderr:\n" << err.str();
    for (const auto& part : declared.stderrParts) EXPECT_NE(err.str().find(part), std::string::npos) << part << "\nin:\n" << err.str();
    for (const auto& part : declared.stdoutParts) EXPECT_NE(out.str().find(part), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& script) {
                             std::string name = fs::path(script.param).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
