/*
 * Makes a uniquely named folder for a test and deletes it with its contents on destruction;
 * copying is disabled so that only one object removes it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zonko-test-XXXXXX").string();
        // mkdtemp fills in the X's in place; if it fails, the path stays empty.
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
