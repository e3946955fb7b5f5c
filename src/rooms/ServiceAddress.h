#pragma once
// The room service's address as the settings and the command lines write it: "ws://HOST:PORT",
// HOST a name, an IPv4 address or a bracketed IPv6 address ("ws://[::1]:7370").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zonko::Rooms {

struct ServiceAddress {
    std::string host;  // without brackets
    uint16_t port = 0;

    std::string ToUrl() const;
    bool operator==(const ServiceAddress&) const = default;
};

// "ws://HOST:PORT"; `withScheme` false reads the bare "HOST:PORT" of `--listen`. Port 0 only when
// `allowAnyPort` (a listener asking for a free port).
std::optional<ServiceAddress> ParseServiceAddress(std::string_view text, bool withScheme = true, bool allowAnyPort = false);

}  // namespace Zonko::Rooms
