#pragma once

// A main window for the settings storage's tests: the six stored controls of
// Form1 and a window that records what the placement does to it.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "placement_window.h"
#include "stored_component.h"

namespace sorbane::testing {

// A control with named text and Boolean properties. Properties that it does
// not declare, in that spelling, are refused.
class FakeComponent : public StoredComponent {
 public:
  FakeComponent(std::string name, std::vector<PublishedProperty> properties)
      : name(std::move(name)), properties(std::move(properties)) {
    for (const PublishedProperty& p : this->properties) {
      if (p.kind == PropertyKind::kText)
        texts[p.name];
      else
        booleans[p.name];
    }
  }

  std::string name;
  std::vector<PublishedProperty> properties;
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> booleans;
  bool refuse_values = false;

  std::string Name() const override { return name; }
  std::vector<PublishedProperty> Properties() const override { return properties; }
  std::string GetText(const std::string& property) const override { return texts.at(property); }
  void SetText(const std::string& property, const std::string& value) override {
    Check();
    texts.at(property) = value;
  }
  bool GetBoolean(const std::string& property) const override { return booleans.at(property); }
  void SetBoolean(const std::string& property, bool value) override {
    Check();
    booleans.at(property) = value;
  }

 private:
  void Check() const {
    if (refuse_values)
      throw std::runtime_error("valeur refusée");
  }
};

// "show=0 flags=0 min=-1,-1 max=-8,-9 normal=675,171,1125,518"
inline std::string Describe(const PlacementRecord& p) {
  const auto pair = [](std::int32_t a, std::int32_t b) {
    return std::to_string(a) + "," + std::to_string(b);
  };
  const PlacementRect& r = p.normal_position;
  return "show=" + std::to_string(p.show_cmd) + " flags=" + std::to_string(p.flags) +
         " min=" + pair(p.min_position.x, p.min_position.y) +
         " max=" + pair(p.max_position.x, p.max_position.y) + " normal=" + pair(r.left, r.top) +
         "," + pair(r.right, r.bottom);
}

// Form1 as designed (left 675, top 171, 450 x 347, sizeable, not yet shown) on
// a 1280 x 1024 screen at 96 pixels per inch. Its current bounds follow the
// normal rectangle of its placement record. Calls are logged as
// "SetPlacement <Describe>", "SetWindowState normal|minimized|maximized",
// "RecordNormalState", "PostMinimizeApplication" and "Repaint".
class FakeForm : public PlacementWindow, public ComponentOwner {
 public:
  FakeForm() {
    // A window that has not been shown yet reports the normal state.
    placement.show_cmd = kShowNormal;
    placement.min_position = {-1, -1};
    placement.max_position = {-1, -1};
    placement.normal_position = {675, 171, 1125, 518};
    ComboBox1.texts["Text"] = "7";
  }

  FakeComponent Edit1{"Edit1", {{"Hint", PropertyKind::kText}, {"Text", PropertyKind::kText}}};
  FakeComponent Edit2{"Edit2", {{"Text", PropertyKind::kText}}};
  FakeComponent Edit3{"Edit3", {{"Text", PropertyKind::kText}}};
  FakeComponent Edit4{"Edit4", {{"Text", PropertyKind::kText}}};
  FakeComponent ComboBox1{"ComboBox1", {{"Text", PropertyKind::kText}}};
  FakeComponent CheckBox1{"CheckBox1",
                          {{"Caption", PropertyKind::kText}, {"Checked", PropertyKind::kBoolean}}};
  std::vector<StoredComponent*> components{&Edit1, &Edit2, &Edit3, &Edit4, &ComboBox1, &CheckBox1};

  std::string class_name = "TForm1";
  FormEvents events;
  PlacementRecord placement;
  bool visible = false;
  bool handle_allocated = true;
  BorderStyle border_style = BorderStyle::kSizeable;
  bool main_window = true;
  bool application_minimized = false;
  int screen_width = 1280;
  int screen_height = 1024;
  int pixels_per_inch = 96;
  // No screen known: a restored rectangle is applied as stored.
  std::vector<WindowBounds> screen_areas;
  // Where the origin of the placement record's coordinates lies on the
  // screen: away from 0,0 as Windows' workspace coordinates are.
  PlacementPoint workspace_origin;
  std::map<FrameKind, FrameSize> frames{{FrameKind::kThinBorder, {1, 2}},
                                        {FrameKind::kSizingFrame, {8, 9}},
                                        {FrameKind::kDialogFrame, {3, 4}},
                                        {FrameKind::kPaddedBorder, {0, 0}}};
  // The frames above are those at 96 pixels per inch; they grow with the
  // resolution.
  std::vector<MonitorScale> monitor_scales;
  bool refuse_placement = false;
  // None by default: any stored size is of use.
  OuterSize smallest_usable;
  std::vector<std::string> log;

  // The window becomes visible, in the state that it was given while hidden.
  void Show() {
    visible = true;
    placement.show_cmd = state_when_shown;
  }

  // As the window goes, it is hidden first; its record keeps its state.
  void Hide() { visible = false; }

  std::string ClassName() const override { return class_name; }
  FormEvents& Events() override { return events; }
  PlacementRecord GetPlacement() const override { return placement; }
  void SetPlacement(const PlacementRecord& p) override {
    if (refuse_placement)
      throw std::runtime_error("placement refusée");
    log.push_back("SetPlacement " + Describe(p));
    placement = p;
  }
  bool IsVisible() const override { return visible; }
  bool HandleAllocated() const override { return handle_allocated; }
  BorderStyle GetBorderStyle() const override { return border_style; }
  WindowBounds Bounds() const override {
    const PlacementRect& r = placement.normal_position;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  void SetWindowState(WindowState state) override {
    static const char* const kNames[] = {"normal", "minimized", "maximized"};
    log.push_back(std::string("SetWindowState ") + kNames[static_cast<int>(state)]);
    static const std::int32_t kShowCmds[] = {kShowNormal, kShowMinimized, kShowMaximized};
    (visible ? placement.show_cmd : state_when_shown) = kShowCmds[static_cast<int>(state)];
  }
  void RecordNormalState() override { log.push_back("RecordNormalState"); }
  void Repaint() override { log.push_back("Repaint"); }
  bool IsMainWindow() const override { return main_window; }
  bool IsApplicationMinimized() const override { return application_minimized; }
  void PostMinimizeApplication() override { log.push_back("PostMinimizeApplication"); }
  int ScreenWidth() const override { return screen_width; }
  int ScreenHeight() const override { return screen_height; }
  int PixelsPerInch() const override { return pixels_per_inch; }
  std::vector<WindowBounds> ScreenAreas() const override { return screen_areas; }
  PlacementRect NormalRectToScreen(const PlacementRect& r) const override {
    const PlacementPoint o = workspace_origin;
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
  }
  PlacementRect NormalRectFromScreen(const PlacementRect& r) const override {
    const PlacementPoint o = workspace_origin;
    return {r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
  }
  std::vector<MonitorScale> MonitorScales() const override { return monitor_scales; }
  OuterSize SmallestUsableSize() const override { return smallest_usable; }
  FrameSize SystemFrameSize(FrameKind kind, int dpi) const override {
    const FrameSize at96 = frames.at(kind);
    return {at96.width * dpi / 96, at96.height * dpi / 96};
  }

  std::vector<StoredComponent*> Components() const override { return components; }

 private:
  std::int32_t state_when_shown = kShowNormal;
};

}  // namespace sorbane::testing
