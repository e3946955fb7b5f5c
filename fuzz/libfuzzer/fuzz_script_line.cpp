// libFuzzer entry point: see fuzz/targets/FuzzTargets.h and the README's "Fuzzing".
#include <cstddef>
#include <cstdint>

#include "fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Zonko::Fuzz::ScriptLineFuzzer fuzzer = [] {
        Zonko::Fuzz::SetSourceRoot(ZONKO_SOURCE_DIR);
        return Zonko::Fuzz::ScriptLineFuzzer();
    }();
    fuzzer.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
