// A headless stage with the package "specimens" mounted, and a finger.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "base/log.h"
#include "platform/engine/application.h"
#include "platform/io/files.h"
#include "platform/ui/inspect.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/ui.h"

namespace domovane::ui {

class Ui : public testing::Test, public Owner {
 protected:
  static void SetUpTestSuite() { application.emplace(Application::Options{.headless = true}); }
  static void TearDownTestSuite() { application.reset(); }

  static std::string Specimens() {
    constexpr std::size_t kSignatureSize = 64;
    const std::string bundle = io::ReadFile(io::PackedAssetsFolder() + "/notupdate/ui/specimens.ab").value();
    return bundle.substr(0, bundle.size() - kSignatureSize);
  }

  Ui() {
    CLog::AddSink(Bind([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning && noteWarnings) return warnings.push_back(line);
      if (level == LogLevel::Warning || level == LogLevel::Exception) ADD_FAILURE() << line;
    }));
    Packages::o().Add("specimens", Specimens());
  }

  ~Ui() override {
    Stage::o().Clear();
    application->SetHooks({});
    Singletons::Reset();
  }

  static Component& Show(std::string_view component) {
    return Stage::o().root().AddChild(Create("specimens", component));
  }

  static void Pass(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) application->Step();
  }

  // Where the suite's window draws its frames, as the app's does, into memory: a headless one draws only
  // screenshots, each of all of it.
  static void DrawFrames() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    application.emplace(Application::Options{.width = 750, .height = 1334});
  }

  // The stage as a PNG, after half a second of frames.
  static std::string Picture() {
    Pass(0.5);
    return Screenshot();
  }

  // The stage as a PNG, as it is now.
  static std::string Screenshot() {
    const std::string file =
        (std::filesystem::temp_directory_path() / fmt::format("domovane-stage-{}.png", getpid())).string();
    EXPECT_TRUE(inspect::SaveScreenshot(file));
    std::string bytes = io::ReadFile(file).value_or("");
    io::Remove(file);
    return bytes;
  }

  static Point CenterOf(const Object& object) {
    return object.ToStage({object.width() / 2, object.height() / 2});
  }

  static void Tap(Point point) {
    inspect::Press(point);
    inspect::Release(point);
  }
  static void Tap(const Object& object) { Tap(CenterOf(object)); }

  // The finger rests for `pause` before it lifts; with none, the drag is a fling.
  static void Drag(Point from, double dx, double dy, double pause = 0.2) {
    constexpr int kSteps = 10;
    inspect::Press(from);
    for (int step = 1; step <= kSteps; ++step) {
      application->Step();
      inspect::Move({from.x + dx * step / kSteps, from.y + dy * step / kSteps});
    }
    Pass(pause);
    inspect::Release({from.x + dx, from.y + dy});
  }

  auto Note(std::string what) {
    return Bind([this, what] { notes.push_back(what); });
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  static inline std::optional<Application> application;
  std::vector<std::string> notes;
  // A test that means to cause warnings sets this, and finds them in `warnings` in place of failures.
  bool noteWarnings = false;
  std::vector<std::string> warnings;
};

// A table row's name among the test's: the letters and digits of its `what`.
template <class Row>
std::string NameOfRow(const testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

}  // namespace domovane::ui
