#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorbane {

// The default stop amount: the largest gain of the table (9 played, 7 blue + 2 bonus).
inline constexpr std::int32_t kDefaultStopThreshold = 36340;

// The one record of game state, owned by the main window for the program's life.
// Slots are numbered from 1 in the game's rules; here index 0 is slot 1.
struct GameState {
  bool CombinationReady = false;
  std::array<std::int32_t, 7> BlueNumbers{};
  std::array<std::int32_t, 5> BonusNumbers{};
  std::array<std::int32_t, 9> Combination{};  // ascending, 0 marks an empty slot
  std::int32_t DrawCount = 0;
  std::int32_t WinCount = 0;
  std::int32_t Gain = 0;
  std::int32_t GainTotal = 0;
  std::int32_t BestGain = 0;
  std::string LastEntry;
  std::string SavedCombinationText;
  std::int32_t StopThreshold = kDefaultStopThreshold;
  bool Stopped = false;
  bool CtrlAltFlag = false;
  bool ShiftFlag = false;
};

}  // namespace sorbane
