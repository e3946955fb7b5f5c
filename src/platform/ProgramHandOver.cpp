/*
 * Finds the running executable through Linux's /proc and replaces the process image with a program
 * from the same folder.
 */
#include "platform/ProgramHandOver.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

std::string HandOverTo(std::string_view program, const std::vector<std::string>& args) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "cannot find the running program's folder: " + error.message();
    const std::string path = (self.parent_path() / program).string();
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // With no arguments the path stands in as argv[0].
    if (argv.empty()) argv.push_back(const_cast<char*>(path.c_str()));
    // `execv` finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    // Reached only when `execv` failed, since success does not return.
    return "cannot start " + path + ": " + std::strerror(errno);
}

}  // namespace Engine
