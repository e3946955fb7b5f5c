/*
 * Writes an address as a URL and reads one back: the parser finds the colon before the port, then
 * applies the same host and port checks to bracketed and plain hosts.
 */
#include "rooms/ServiceAddress.h"

#include <cctype>
#include <charconv>

namespace Zonko::Rooms {

std::string ServiceAddress::ToUrl() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "ws://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<ServiceAddress> ParseServiceAddress(std::string_view text, bool withScheme, bool allowAnyPort) {
    constexpr std::string_view scheme = "ws://";
    if (withScheme) {
        if (!text.starts_with(scheme)) return std::nullopt;
        text.remove_prefix(scheme.size());
    }
    ServiceAddress address;
    size_t colon;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') return std::nullopt;
        address.host = std::string(text.substr(1, close - 1));
        colon = close + 1;
    } else {
        colon = text.rfind(':');
        if (colon == std::string_view::npos) return std::nullopt;
        address.host = std::string(text.substr(0, colon));
        // An IPv6 address without brackets ends here: "::1:7370" splits into "::1" and "7370", and
        // the host still holds a colon.
        if (address.host.find(':') != std::string::npos) return std::nullopt;
    }
    if (address.host.empty()) return std::nullopt;
    for (const char c : address.host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':')) return std::nullopt;
    const std::string_view port = text.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be digits: "80x" stops early and an empty port is an error. The range
    // check precedes the cast, which would turn 65536 into 0.
    if (error != std::errc{} || end != port.data() + port.size() || value > 65535) return std::nullopt;
    if (value == 0 && !allowAnyPort) return std::nullopt;
    address.port = static_cast<uint16_t>(value);
    return address;
}

}  // namespace Zonko::Rooms
