#pragma once
// Opening web pages (the store page, the game's social page) in the desktop's browser.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Hands `url` to the system; false when it was refused or nothing could be started.
    virtual bool OpenURL(std::string_view url) = 0;

    // http, https and mailto URLs only: anything else could be read as a command-line option or a file.
    static bool IsOpenableUrl(std::string_view url);
};

// Starts `xdg-open URL` (found on PATH) without a shell and without waiting for it; finished openers
// are reaped on the next call and on destruction.
class XdgUrlOpener final : public IUrlOpener {
public:
    XdgUrlOpener() = default;
    ~XdgUrlOpener() override;
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

    bool OpenURL(std::string_view url) override;

private:
    void ReapFinished();

    std::vector<pid_t> _running;
};

// A test double: records every URL; `succeed` is what OpenURL answers.
class RecordingUrlOpener final : public IUrlOpener {
public:
    std::vector<std::string> opened;
    bool succeed = true;

    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return succeed;
    }
};

}  // namespace Engine
