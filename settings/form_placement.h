#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ini_file.h"
#include "placement_window.h"

namespace sorbane {

// Which parts of the window's placement are kept.
enum TPlacementOption : unsigned {
  fpState = 1u << 0,     // normal, minimised or maximised
  fpPosition = 1u << 1,  // position and size in the normal state
};

// The program's default report of a failure that no handler expects (the
// error box), given the failure's message.
using FailureReport = std::function<void(const std::string& message)>;

// Keeps a window's placement in one section of an INI file. For its whole
// life it takes over the window's OnShow, OnCloseQuery and OnDestroy events:
// it restores when the window is first shown, before the window's own show
// handler runs, and saves at each close request or, when no save has completed
// since the restore, at the window's destruction. It calls the window's
// previous handlers itself and gives them back when it goes.
//
// The settings file object exists only during one restore or one save.
class TFormPlacement {
 public:
  TFormPlacement(PlacementWindow& window, FailureReport report);
  virtual ~TFormPlacement();
  TFormPlacement(const TFormPlacement&) = delete;
  TFormPlacement& operator=(const TFormPlacement&) = delete;

  // Settings, initialised as the main window's storage uses them.
  std::string IniFileName = kSettingsFileName;
  std::string IniSection;  // empty: the window's class name
  bool Active = true;
  unsigned Options = fpState | fpPosition;
  // A file whose stored version is smaller is not restored from.
  std::int32_t Version = 0;

  void RestoreSettings();
  // Writes nothing while Active and no restore has run: a window that never
  // got its settings back must not overwrite them.
  void SaveSettings();

  // A restore has run.
  bool RestoreDone() const { return restore_done_; }
  // A save has completed since the last restore.
  bool SaveDone() const { return save_done_; }
  // The close request that saved was withdrawn (a log-off that another
  // program cancelled) and the window goes on: what changes from now on is
  // saved again at its destruction.
  void CloseCancelled() { save_done_ = false; }
  // The save under way runs from the window's destruction.
  bool SavingAtDestroy() const { return saving_at_destroy_; }

 protected:
  virtual void SaveWindowPlacement();
  virtual void RestoreWindowPlacement();
  void AdjustMaxPosition();

  // The key with the screen suffix, then the key alone.
  void WritePosSetting(const std::string& key, const std::string& value);
  // The key with the screen suffix, or the key alone when that is missing or empty.
  std::string ReadPosSetting(const std::string& key);

  // Reads and writes of the section, valid only during a restore or a save.
  std::string ReadSetting(const std::string& key, const std::string& default_value);
  void WriteSetting(const std::string& key, const std::string& value);
  std::int32_t ReadIntSetting(const std::string& key, std::int32_t default_value);
  void WriteIntSetting(const std::string& key, std::int32_t value);

  void MarkRestoreDone() { restore_done_ = true; }

 private:
  void HandleShow();
  void HandleCloseQuery(bool& can_close);
  void HandleDestroy();
  void Reporting(const std::function<void()>& action);

  // Runs one restore or save pass with the settings file object open.
  void WithIniFile(const std::function<void()>& pass);
  TIniFile& IniFile();
  std::string Section() const;

  void RestorePosition();

  PlacementWindow& window_;
  FailureReport report_;
  FormEvents previous_;
  std::optional<TIniFile> ini_file_;
  bool restore_done_ = false;
  bool save_done_ = false;
  bool saving_at_destroy_ = false;
};

}  // namespace sorbane
