/*
 * Decides whether the machine has a network route by parsing the text of the kernel's two route
 * tables. The constructor settles a forced answer once, from its argument or the environment;
 * without one, each question rereads both tables and looks for a usable route in either. Nothing
 * is sent over the network, so a route counts even when nothing beyond it answers.
 */
#include "platform/services/NetworkReachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Diagnostics.h"

namespace Engine {

namespace {

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: an "unreachable" route

// A file that cannot be opened gives empty text, which the parsers take as a table without routes.
std::string ReadWhole(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsUsableRoute(const std::string& interface, const std::string& flagsHex) {
    if (interface.empty() || interface == "lo") return false;
    // Both tables write the flags in hex without a prefix: "0003" has the up bit and passes,
    // "0201" is up but rejecting and fails. Text that is no number parses as 0, so it counts as
    // down.
    const unsigned long flags = std::strtoul(flagsHex.c_str(), nullptr, 16);
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

// "Iface Destination Gateway Flags …" after one header line.
bool AnyIpv4Route(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags;
        if (fields >> interface >> destination >> gateway >> flags && IsUsableRoute(interface, flags)) return true;
    }
    return false;
}

// "dest plen src plen next-hop metric refcnt use flags iface", no header.
bool AnyIpv6Route(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string skip, flags, interface;
        bool complete = true;
        // Eight columns stand before the flags. A line that runs out early is skipped, not judged
        // on the wrong fields.
        for (int i = 0; i < 8 && complete; ++i) complete = static_cast<bool>(fields >> skip);
        if (complete && fields >> flags >> interface && IsUsableRoute(interface, flags)) return true;
    }
    return false;
}

std::optional<bool> EnvironmentSetting() {
    const char* value = std::getenv("ZONKO_NETWORK");
    if (!value || !*value) return std::nullopt;
    const std::string_view text(value);
    if (text == "online") return true;
    if (text == "offline") return false;
    Warn("ZONKO_NETWORK=\"{}\" is neither online nor offline; using the routing table", text);
    return std::nullopt;
}

}  // namespace

// The test is for presence, not value: a setting that holds false still wins over the environment.
SystemNetworkReachability::SystemNetworkReachability(std::optional<bool> setting)
    : _forced(setting ? setting : EnvironmentSetting()) {}

NetworkReachability SystemNetworkReachability::internetReachability() const {
    // The tables are small and in memory; reading them on each question keeps the answer current.
    const bool reachable =
        _forced ? *_forced : HasNonLoopbackRoute(ReadWhole("/proc/net/route"), ReadWhole("/proc/net/ipv6_route"));
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool SystemNetworkReachability::HasNonLoopbackRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return AnyIpv4Route(ipv4Routes) || AnyIpv6Route(ipv6Routes);
}

}  // namespace Engine
