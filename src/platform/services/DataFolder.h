#pragma once
// The app's persistent data folder (the save file, analytics lines, the notification list …).
//
// Files are addressed by a plain name ("save.json"): no folders, no leading dot (dot-names are the
// folder's own temporary files). Reads and writes are whole-file text. A write replaces the file
// atomically: a crash or a full disk mid-write leaves the previous content, never a truncated file.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IDataFolder {
public:
    virtual ~IDataFolder() = default;
    // The whole file, or nothing when it does not exist or cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    // Replaces the file with `contents`; false (and the old file untouched) when that failed.
    virtual bool Write(std::string_view name, std::string_view contents) = 0;
    virtual bool Exists(std::string_view name) const = 0;
    // Deletes the file; false when there was none or it could not be deleted.
    virtual bool Remove(std::string_view name) = 0;
    // Names of the files in the folder, sorted.
    virtual std::vector<std::string> List() const = 0;

    // A name the folder accepts: non-empty, no '/', no leading '.', no NUL.
    static bool IsValidName(std::string_view name);
};

// The default folder of the desktop app: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else
// ./<app> when not even HOME is set.
std::filesystem::path DefaultDataFolderPath(std::string_view appName);

// A folder on disk, created (with its parents) on construction. Writes to a folder that is not ok()
// fail; the owner decides how to report that.
class FileDataFolder final : public IDataFolder {
public:
    explicit FileDataFolder(std::filesystem::path folder);

    // The folder exists (or was created) and is a directory; otherwise error() says why.
    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    const std::filesystem::path& path() const { return _folder; }

    std::optional<std::string> Read(std::string_view name) const override;
    // Writes "<.name>.XXXXXX" beside the target, closes it and renames it over the target; on any
    // failure the temporary file is removed and the target keeps its old content. A failure is logged
    // once per file, and again when it fails differently or is written again.
    bool Write(std::string_view name, std::string_view contents) override;
    bool Exists(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    std::vector<std::string> List() const override;

private:
    bool CheckName(std::string_view name, const char* operation) const;
    bool WriteFailed(std::string_view name, const std::filesystem::path& target, int error);

    std::filesystem::path _folder;
    std::string _error;
    std::map<std::string, int, std::less<>> _failingWrites;  // file name → the error its last write met
};

// A folder in memory, for tests; `failWrites` makes every write fail as a full disk would, and the
// names in `unreadable` exist but fail to read, as files without read permission do.
class MemoryDataFolder final : public IDataFolder {
public:
    bool failWrites = false;
    std::set<std::string, std::less<>> unreadable;

    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view contents) override;
    bool Exists(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    std::vector<std::string> List() const override;

    // Successful writes so far.
    int writeCount() const { return _writeCount; }

private:
    std::map<std::string, std::string, std::less<>> _files;
    int _writeCount = 0;
};

}  // namespace Engine
