#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "fuzz/readers/Readers.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t* data, std::size_t size));

namespace {

constexpr std::size_t kEdges = 1 << 16;
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] alignas(64) std::uint8_t g_edgeCounts[kEdges];
std::uintptr_t g_lastBlock = 0;
const fuzz::Reader* g_reader = nullptr;

int readOne(const std::uint8_t* data, std::size_t size) {
    g_lastBlock = 0;
    g_reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace

/// g++ calls this on entering any block of code. libFuzzer does not understand that call, but it does read counters.
extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++g_edgeCounts[(block ^ g_lastBlock) % kEdges];
    g_lastBlock = block >> 1;
}

// Nor does it know these.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}

int main(int argc, char** argv) {
    const auto readers = fuzz::allReaders();
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    const auto reader = std::ranges::find(readers, wanted, &fuzz::Reader::name);
    if (reader == readers.end()) {
        fmt::print(stderr, "usage: fuzz READER [libFuzzer's options, folders or files]; see tests/fuzz/corpus\n");
        return wanted == "--help" ? 0 : 1;
    }
    g_reader = &*reader;

    // Static, since libFuzzer ends the process itself.
    static const fuzz::Sandbox sandbox;
    argv[1] = argv[0];
    return LLVMFuzzerRunDriver(&--argc, &++argv, readOne);
}
