// libFuzzer entry point: see fuzz/targets/FuzzTargets.h and the README's "Fuzzing".
#include <cstddef>
#include <cstdint>

#include "fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zonko::Fuzz::FuzzDataFiles({reinterpret_cast<const char*>(data), size});
    return 0;
}
