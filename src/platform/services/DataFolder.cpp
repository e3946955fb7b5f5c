#include "platform/services/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Diagnostics.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A file descriptor closed on every path out of a function.
class FileHandle {
public:
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return _fd; }
    // False when closing reported an error (a delayed write failure on some file systems).
    bool Close() {
        if (_fd < 0) return true;
        const bool closed = ::close(_fd) == 0;
        _fd = -1;
        return closed;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool IsTemporaryName(const std::string& name) { return !name.empty() && name.front() == '.'; }

}  // namespace

bool IDataFolder::IsValidName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

fs::path DefaultDataFolderPath(std::string_view appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / appName;
    return fs::path(appName);
}

// ---- FileDataFolder ----------------------------------------------------------------------------------

FileDataFolder::FileDataFolder(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error, ignored;
    fs::create_directories(_folder, error);
    if (!fs::is_directory(_folder, ignored)) {
        _error = error ? error.message() : "it is not a folder";
        return;
    }
    // Temporary files left by a crash mid-write: the file they were meant to replace is still whole.
    for (const auto& entry : fs::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsTemporaryName(name) && entry.is_regular_file(error)) fs::remove(entry.path(), error);
    }
}

bool FileDataFolder::CheckName(std::string_view name, const char* operation) const {
    if (IsValidName(name)) return true;
    Fail("data folder {}: {} refused the file name \"{}\"", _folder.string(), operation, name);
    return false;
}

std::optional<std::string> FileDataFolder::Read(std::string_view name) const {
    if (!CheckName(name, "Read") || !Exists(name)) return std::nullopt;
    std::ifstream in(_folder / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(contents).str();
}

bool FileDataFolder::Write(std::string_view name, std::string_view contents) {
    if (!CheckName(name, "Write")) return false;
    const fs::path target = _folder / name;
    std::string temporary = (_folder / ("." + std::string(name) + ".XXXXXX")).string();
    FileHandle file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return WriteFailed(name, target, errno);
    // The whole text is written and closed before the rename, so a crash or a full disk leaves the old
    // file. No fsync: the game saves on every step of a counter animation, and a sync costs milliseconds
    // where the rest of a save costs microseconds; a rename over the old file is already ordered after
    // its data by the file systems a desktop or phone uses for its home folder.
    const bool replaced = WriteAll(file.get(), contents) && file.Close() &&
                          ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced) {
        const int error = errno;  // from the step that failed
        ::unlink(temporary.c_str());
        return WriteFailed(name, target, error);
    }
    if (_failingWrites.erase(std::string(name)) > 0) Warn("data folder: {} is written again", target.string());
    return true;
}

// A full or read-only disk fails every save the same way: said once, and again only when it changes.
bool FileDataFolder::WriteFailed(std::string_view name, const fs::path& target, int error) {
    auto [failure, isNew] = _failingWrites.try_emplace(std::string(name), error);
    if (isNew || failure->second != error) Warn("data folder: cannot write {}: {}", target.string(), std::strerror(error));
    failure->second = error;
    return false;
}

bool FileDataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return IsValidName(name) && fs::is_regular_file(_folder / name, error);
}

bool FileDataFolder::Remove(std::string_view name) {
    if (!CheckName(name, "Remove")) return false;
    std::error_code error;
    return fs::is_regular_file(_folder / name, error) && fs::remove(_folder / name, error);
}

std::vector<std::string> FileDataFolder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_folder, error)) {
        std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name) && entry.is_regular_file(error)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ---- MemoryDataFolder --------------------------------------------------------------------------------

std::optional<std::string> MemoryDataFolder::Read(std::string_view name) const {
    auto it = _files.find(name);
    if (it == _files.end() || unreadable.contains(name)) return std::nullopt;
    return it->second;
}

bool MemoryDataFolder::Write(std::string_view name, std::string_view contents) {
    if (failWrites || !IsValidName(name)) return false;
    _files.insert_or_assign(std::string(name), std::string(contents));
    ++_writeCount;
    return true;
}

bool MemoryDataFolder::Exists(std::string_view name) const { return _files.find(name) != _files.end(); }

bool MemoryDataFolder::Remove(std::string_view name) {
    auto it = _files.find(name);
    if (it == _files.end()) return false;
    _files.erase(it);
    return true;
}

std::vector<std::string> MemoryDataFolder::List() const {
    std::vector<std::string> names;
    for (const auto& [name, contents] : _files) names.push_back(name);
    return names;
}

}  // namespace Engine
