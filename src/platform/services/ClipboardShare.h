#pragma once
// The share sheet: hands a text to the player so they can paste it wherever they like.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IDataFolder;

class IClipboardShare {
public:
    virtual ~IClipboardShare() = default;
    // Offers `text` (UTF-8) for pasting; false when it could not be put anywhere.
    virtual bool Share(std::string_view text) = 0;
};

// The desktop's share sheet: the text replaces the file `fileName` in the data folder (one line in the
// log says where), which the player can open and copy from.
class FileClipboardShare final : public IClipboardShare {
public:
    static constexpr std::string_view kDefaultFileName = "shared.txt";

    explicit FileClipboardShare(std::shared_ptr<IDataFolder> folder, std::string fileName = std::string(kDefaultFileName));

    bool Share(std::string_view text) override;

private:
    std::shared_ptr<IDataFolder> _folder;
    std::string _fileName;
};

// A test double: records every shared text.
class RecordingClipboardShare final : public IClipboardShare {
public:
    std::vector<std::string> shared;

    bool Share(std::string_view text) override {
        shared.emplace_back(text);
        return true;
    }
};

}  // namespace Engine
