// Plays every script of tests/app/scripts (and its subfolders) the way `zonko --headless` does, with the
// options its "# args:" header adds, and checks the exit code and output each one declares.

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

const fs::path kSource = ZONKO_SOURCE_DIR;
// Built from kSource, so it has to stay below it: globals of one file are initialised from top to
// bottom.
const fs::path kScripts = kSource / "tests/app/scripts";

// What a script's header asks for. A script without header lines must end with 0, and its output
// is not checked.
struct Declared {
    int exitCode = 0;
    std::vector<std::string> args;  // paths among them already made absolute
    std::vector<std::string> stderrParts;
    std::vector<std::string> stdoutParts;
};

// An option's value that names something under the repository root, as the scripts write paths.
std::string FromSourceRoot(const std::string& arg) {
    // Options and words that name nothing in the repository pass through unchanged. A bare word
    // that happens to match an entry there, such as "data", becomes an absolute path, so the tests
    // run from any working directory.
    if (arg.starts_with("-") || !fs::exists(kSource / arg)) return arg;
    return (kSource / arg).string();
}

void AddArgs(const std::string& line, std::vector<std::string>& args) {
    // Splits at white space and knows no quotes, so a value containing a space can't be written in
    // an args line.
    std::istringstream words(line);
    for (std::string word; words >> word;) args.push_back(FromSourceRoot(word));
}

// Reads the "# exit:", "# stderr:", "# stdout:" and "# args:" header lines.
Declared ReadDeclarations(const fs::path& script) {
    Declared declared;
    std::ifstream in(script);
    std::string line;
    // Refers to `line` itself, so it cuts the key off whichever line was read last.
    auto valueOf = [&line](std::string_view key) { return line.substr(key.size()); };
    while (std::getline(in, line)) {
        // rfind with position 0 tests only the start of the line. A later exit line replaces an
        // earlier one, while the other three keys add up. An exit value that is not a number makes
        // stoi throw.
        if (line.rfind("# exit: ", 0) == 0) declared.exitCode = std::stoi(valueOf("# exit: "));
        else if (line.rfind("# stderr: ", 0) == 0) declared.stderrParts.push_back(valueOf("# stderr: "));
        else if (line.rfind("# stdout: ", 0) == 0) declared.stdoutParts.push_back(valueOf("# stdout: "));
        else if (line.rfind("# args: ", 0) == 0) AddArgs(valueOf("# args: "), declared.args);
    }
    return declared;
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kScripts))
        if (entry.path().extension() == ".zs") names.push_back(fs::relative(entry.path(), kScripts).generic_string());
    // The order in which a directory is walked is unspecified; sorting keeps the test order the
    // same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptFile : public ::testing::TestWithParam<std::string> {};

// Plays one script on an empty data folder. The declared parts may appear anywhere in the output
// and in any order, since each is searched for separately.
TEST_P(ScriptFile, EndsAsItsHeaderDeclares) {
    TempFolder data;
    const fs::path script = kScripts / GetParam();
    const Declared declared = ReadDeclarations(script);
    std::ostringstream out, err;
    std::vector<std::string> args{"zonko", "--headless", "--data-dir", data.path().string()};
    args.insert(args.end(), declared.args.begin(), declared.args.end());
    args.insert(args.end(), {"--script", script.string()});
    const int exitCode = Zonko::RunApp(args, out, err);
    EXPECT_EQ(exitCode, declared.exitCode) << "stderr:\n" << err.str();
    for (const auto& part : declared.stderrParts) EXPECT_NE(err.str().find(part), std::string::npos) << part << "\nin:\n" << err.str();
    for (const auto& part : declared.stdoutParts) EXPECT_NE(out.str().find(part), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFile, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& script) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. The script menu/open.zs becomes
                             // menu_open, so a file menu_open.zs beside that folder would clash
                             // with it.
                             std::string name = fs::path(script.param).replace_extension().generic_string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
