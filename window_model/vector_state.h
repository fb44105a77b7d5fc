#pragma once

namespace sorbane {

// On x86 processors with AVX, code that uses the 256-bit registers and
// returns without clearing their upper halves leaves every SSE instruction
// that follows slower, in whatever code, until something clears them. Some
// of the painting code of the system's libraries does so: a window that
// paints at each frame of a run would then slow every draw that follows.
// Clears them, after such painting; nothing on other processors.
void ClearUpperVectorState();

// Whether the upper halves are in use now, for a test: false where the
// processor cannot tell.
bool UpperVectorStateInUse();

}  // namespace sorbane
