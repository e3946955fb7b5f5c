/*
 * Reads whole files and lists folders through the error_code overloads of std::filesystem, so a
 * missing path comes back as an empty result or false.
 */
#include "platform/services/AuthoredFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadAuthoredFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    // Catches a failed open; an empty file sets failbit on `contents` alone and so returns an
    // empty string.
    if (!in) return std::nullopt;
    return std::move(contents).str();
}

bool IsAuthoredFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<fs::path> ListAuthoredFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Engine
