// Fresh singletons over an empty data folder, for tests that need no screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/store/paths.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"
#include "platform/io/files.h"

namespace domovane {

class StorageFixture : public testing::Test {
 protected:
  StorageFixture() {
    EXPECT_NE(mkdtemp(_folder.data()), nullptr);
    Restart();
  }

  ~StorageFixture() override {
    Singletons::Reset();
    io::Remove(_folder);
  }

  const std::string& folder() const { return _folder; }

  // Like killing the app: only what is on disk remains.
  void Restart() {
    Singletons::Reset();
    CPathUtils::o().SetStoragePath(_folder);
  }

  static void Pass(double seconds) {
    Clock::o().Advance(seconds);
    Timers::o().Tick();
  }

 private:
  std::string _folder = testing::TempDir() + "domovane-XXXXXX";
};

}  // namespace domovane
