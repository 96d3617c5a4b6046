#pragma once
// Vector code beside the portable loops. On x86-64 some loops are built twice: for the
// baseline, which every such processor runs, and for AVX2, which runs only where the
// processor has it; a function marked VELLUMAR_AVX2 holds the AVX2 build of the loops
// inlined into it. A few loops the compiler cannot vectorise are written for SSE2, part of
// the baseline. The portable loops stay the reference, and the only code elsewhere.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELLUMAR_AVX2_BUILD 1
#define VELLUMAR_AVX2 __attribute__((target("avx2")))
#else
#define VELLUMAR_AVX2_BUILD 0
#define VELLUMAR_AVX2
#endif

#if defined(__SSE2__)
#define VELLUMAR_SSE2_CODE 1
#else
#define VELLUMAR_SSE2_CODE 0
#endif

namespace vellumar {

// Whether the AVX2 builds run: where the processor has AVX2 (and the system saves its wider
// registers), unless vector code is turned off.
bool use_avx2();
// Whether the SSE2 code runs: wherever it is built, unless vector code is turned off.
bool use_sse2();

// Turns all of the above off, or back on: for the tests, which hold the portable loops and
// the vector code to the same results.
void allow_vector_code(bool allowed);

}  // namespace vellumar
