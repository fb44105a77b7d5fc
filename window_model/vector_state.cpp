#include "vector_state.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define SORBANE_X86_VECTOR_STATE 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace sorbane {

#ifdef SORBANE_X86_VECTOR_STATE

namespace {

// The processor has AVX and the system saves its registers.
bool HasAvx() {
  static const bool has = __builtin_cpu_supports("avx");
  return has;
}

__attribute__((target("avx"))) void ZeroUpper() {
  _mm256_zeroupper();
}

// XGETBV with ECX = 1 reads which register states are in use.
bool CanReadStateInUse() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return HasAvx() && __get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) && (eax & (1u << 2));
}

}  // namespace

void ClearUpperVectorState() {
  if (HasAvx())
    ZeroUpper();
}

bool UpperVectorStateInUse() {
  static const bool readable = CanReadStateInUse();
  if (!readable)
    return false;
  unsigned low = 0, high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  return (low & (1u << 2)) != 0;  // the upper halves of the YMM registers
}

#else

void ClearUpperVectorState() {}

bool UpperVectorStateInUse() {
  return false;
}

#endif

}  // namespace sorbane
