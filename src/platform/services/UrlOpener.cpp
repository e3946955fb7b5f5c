/*
 * Hands links to xdg-open in a child process and answers whether that process started, not whether
 * a page appeared. Each OpenURL call reaps finished children, checks the link, spawns the opener
 * and keeps its pid for a later reap.
 */
#include "platform/services/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/Diagnostics.h"

extern char** environ;

namespace Engine {

bool IUrlOpener::IsOpenableUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
            return std::none_of(url.begin(), url.end(), [](char c) {
                // Without the cast, UTF-8 bytes would be negative where char is signed and be
                // taken for control characters.
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
            });
        }
    }
    return false;
}

XdgUrlOpener::~XdgUrlOpener() { ReapFinished(); }

bool XdgUrlOpener::OpenURL(std::string_view url) {
    ReapFinished();
    if (!IsOpenableUrl(url)) {
        Warn("not opening \"{}\": only http, https and mailto links are opened", url);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};

    // The opener must not read the game's standard input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Warn("cannot open {}: xdg-open could not be started ({}); install the Debian package xdg-utils", url,
             std::strerror(error));
        return false;
    }
    _running.push_back(child);
    return true;
}

void XdgUrlOpener::ReapFinished() {
    // waitpid gives 0 while the child still runs, which keeps it listed; a reaped pid or an error
    // drops it.
    std::erase_if(_running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Engine
