#pragma once
// Whether the internet can be reached (the two-player mode needs it). The names follow the component
// engines' vocabulary: a desktop with a working route reports the local-area network.

#include <optional>
#include <string_view>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability internetReachability() const = 0;

    bool IsReachable() const { return internetReachability() != NetworkReachability::NotReachable; }
};

// The machine's routing table: reachable when a route that is up leaves through an interface other
// than loopback. ZONKO_NETWORK=online|offline in the environment, or an explicit setting, overrides it.
class SystemNetworkReachability final : public INetworkReachability {
public:
    // `setting`: true forces reachable, false forces not reachable; empty: the environment, then routes.
    explicit SystemNetworkReachability(std::optional<bool> setting = std::nullopt);

    NetworkReachability internetReachability() const override;

    // Reads the kernel's route tables in their /proc/net/route and /proc/net/ipv6_route text forms.
    static bool HasNonLoopbackRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

private:
    std::optional<bool> _forced;
};

// A test double: reachable until told otherwise.
class FakeNetworkReachability final : public INetworkReachability {
public:
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    NetworkReachability internetReachability() const override { return reachability; }
    void SetReachable(bool reachable) {
        reachability = reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
};

}  // namespace Engine
