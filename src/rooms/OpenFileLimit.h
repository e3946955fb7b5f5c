#pragma once
// Every client of a node is an open socket: a node or a load generator for tens of thousands of them
// raises its own process's open-file limit first (never the system's).

#include <cstdint>

namespace Zonko::Rooms {

// Raises this process's open-file limit to at least `wanted` where it may (the soft limit up to the hard
// one; the hard one too when the process is privileged). Returns the soft limit in force afterwards.
uint64_t RaiseOpenFileLimit(uint64_t wanted);

}  // namespace Zonko::Rooms
