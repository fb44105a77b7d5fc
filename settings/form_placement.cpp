#include "form_placement.h"

#include <exception>
#include <utility>

#include "text_int.h"

namespace sorbane {

namespace {

// A value that begins and ends with the same quote would lose that pair to the
// reader, so it gets one more pair of double quotes.
std::string QuotedForReading(const std::string& value) {
  if (value.empty())
    return value;
  const char first = value.front();
  if ((first == '"' || first == '\'') && value.back() == first)
    return '"' + value + '"';
  return value;
}

}  // namespace

TFormPlacement::TFormPlacement(PlacementWindow& window, FailureReport report)
    : window_(window), report_(std::move(report)) {
  FormEvents& events = window_.Events();
  previous_ = events;
  events.OnShow = [this] { HandleShow(); };
  events.OnCloseQuery = [this](bool& can_close) { HandleCloseQuery(can_close); };
  events.OnDestroy = [this] { HandleDestroy(); };
}

TFormPlacement::~TFormPlacement() {
  window_.Events() = previous_;
}

void TFormPlacement::HandleShow() {
  if (Active)
    Reporting([this] { RestoreSettings(); });
  if (previous_.OnShow)
    previous_.OnShow();
}

void TFormPlacement::HandleCloseQuery(bool& can_close) {
  if (previous_.OnCloseQuery)
    previous_.OnCloseQuery(can_close);
  // Every close request saves; the window closes whatever became of the save.
  if (can_close && Active)
    Reporting([this] { SaveSettings(); });
}

void TFormPlacement::HandleDestroy() {
  if (Active && !save_done_) {
    saving_at_destroy_ = true;
    Reporting([this] { SaveSettings(); });
    saving_at_destroy_ = false;
  }
  if (previous_.OnDestroy)
    previous_.OnDestroy();
}

void TFormPlacement::Reporting(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    report_(e.what());
  }
}

void TFormPlacement::RestoreSettings() {
  save_done_ = false;
  WithIniFile([this] {
    if (ReadIntSetting("FormVersion", 0) >= Version)
      RestoreWindowPlacement();
    restore_done_ = true;
  });
  AdjustMaxPosition();
}

void TFormPlacement::SaveSettings() {
  if (!restore_done_ && Active)
    return;
  WithIniFile([this] {
    WriteIntSetting("FormVersion", Version);
    SaveWindowPlacement();
  });
  // Done once the file holds it all.
  save_done_ = true;
}

void TFormPlacement::WithIniFile(const std::function<void()>& pass) {
  ini_file_.emplace(IniFileName);
  std::exception_ptr failure;
  try {
    pass();
  } catch (...) {
    failure = std::current_exception();
  }
  // Freeing the file object flushes the file, also when the pass failed: what
  // was written before the failure is kept. The first failure is the one told.
  try {
    ini_file_->UpdateFile();
  } catch (...) {
    if (!failure)
      failure = std::current_exception();
  }
  ini_file_.reset();
  if (failure)
    std::rethrow_exception(failure);
}

TIniFile& TFormPlacement::IniFile() {
  return ini_file_.value();
}

std::string TFormPlacement::Section() const {
  return IniSection.empty() ? window_.ClassName() : IniSection;
}

std::string TFormPlacement::ReadSetting(const std::string& key, const std::string& default_value) {
  return IniFile().ReadString(Section(), key, default_value);
}

void TFormPlacement::WriteSetting(const std::string& key, const std::string& value) {
  IniFile().WriteString(Section(), key, QuotedForReading(value));
}

std::int32_t TFormPlacement::ReadIntSetting(const std::string& key, std::int32_t default_value) {
  std::string text = ReadSetting(key, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.replace(0, 2, "$");
  std::int32_t value = 0;
  return TryTextToInt(text, value) ? value : default_value;
}

void TFormPlacement::WriteIntSetting(const std::string& key, std::int32_t value) {
  IniFile().WriteString(Section(), key, IntToText(value));
}

}  // namespace sorbane
