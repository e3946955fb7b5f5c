#include "app/Main.h"

#include <cstdio>

namespace Zonko {
int RunMain(int, char**) {
    std::puts("zonko: not yet assembled");
    return 0;
}
}  // namespace Zonko
