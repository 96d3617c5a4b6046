/*
 * Vector code runs when two things agree: what the build or the processor offers, looked up once
 * for AVX2, and one shared switch that starts on.
 */
#include "core/cpu_builds.h"

namespace vellumar {
namespace {

bool processor_has_avx2() {
#if VELLUMAR_AVX2_BUILD
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

bool& vector_code_allowed() {
    static bool allowed = true;
    return allowed;
}

}  // namespace

bool use_avx2() {
    static const bool present = processor_has_avx2();
    return present && vector_code_allowed();
}

bool use_sse2() { return VELLUMAR_SSE2_CODE && vector_code_allowed(); }

void allow_vector_code(bool allowed) { vector_code_allowed() = allowed; }

}  // namespace vellumar
