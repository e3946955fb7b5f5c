#pragma once
// The page's settings. A browser cannot start the room service inside the game, so the page names the
// service it plays two-player and keeps its scores on: the page's own address when it names one
// (index.html?service=wss://rooms.example.org:7370), else page-settings.json beside the module
// ({"roomServiceAddress": "ws://127.0.0.1:7370"}). It must be a ws:// or wss:// address of a host and a
// port; one that is not is ignored (the page then has no service), and the page says so.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// "ws://HOST:PORT" or "wss://HOST:PORT" (HOST a name, IPv4 or bracketed IPv6 address, as the
// settings file's address), written the standard way; nullopt for anything else.
std::optional<std::string> ParseBrowserServiceUrl(std::string_view text);

// The room service's address the page names, or "" when it names none that is valid. Reads the page
// and says on it what it ignores: call it once, at start.
std::string TakePageRoomServiceAddress();

}  // namespace Engine
