#pragma once

namespace sorbane::testing {

// Leaves the upper halves of the wide registers in use, as some painting
// code of the system's libraries does; nothing where there are none. The
// tests are compiled without AVX, so the compiler never clears the halves
// again behind it.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
inline void FillUpperHalves() {
  static const float one = 1;
  if (__builtin_cpu_supports("avx"))
    __asm__ volatile("vbroadcastss %0, %%ymm0" : : "m"(one) : "xmm0");
}
#else
inline void FillUpperHalves() {}
#endif

}  // namespace sorbane::testing
