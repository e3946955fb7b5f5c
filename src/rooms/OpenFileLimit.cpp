/*
 * Raises the soft open-file limit in up to two attempts and reads back what the kernel granted; 0
 * means the limit could not be read.
 */
#include "rooms/OpenFileLimit.h"

#include <sys/resource.h>

namespace Zonko::Rooms {

uint64_t RaiseOpenFileLimit(uint64_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur >= wanted) return limit.rlim_cur;
    rlimit raised = limit;
    raised.rlim_cur = wanted;
    if (raised.rlim_max < wanted) raised.rlim_max = wanted;
    // Raising the hard limit needs privilege: with a hard limit of 4096 and 10000 wanted, an
    // unprivileged process settles for 4096.
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
        raised = limit;
        raised.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &raised);
    }
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

}  // namespace Zonko::Rooms
