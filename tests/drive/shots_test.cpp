// A journey's pictures: one test to each name in a run.
#include <gtest/gtest-spi.h>

#include <cstdlib>

#include "platform/io/files.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::HasSubstr;

class Shots : public Journey {
 protected:
  // What saving the shot reported, with the name claimed by `owner` before.
  std::vector<std::string> Saving(const std::string& name, const std::string& owner) {
    io::WriteFile(Marker(name), owner);
    testing::TestPartResultArray failures;
    {
      const testing::ScopedFakeTestPartResultReporter intercept(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      Shot(name);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i) messages.emplace_back(failures.GetTestPartResult(i).message());
    return messages;
  }
  // The folder that the journeys of this run save to, as JOURNEY_HEIGHT chooses it.
  static std::string Folder() {
    const char* height = std::getenv("JOURNEY_HEIGHT");
    return io::PackedAssetsFolder() + "/../../shots" + (height ? height : "");
  }
  static std::string Marker(const std::string& name) { return Folder() + "/.names/" + name; }
};

TEST_F(Shots, ANameThatAnotherTestSavedOnPurposeFails) {
  Start();
  const std::string name = "CModuleLogin-claimed";
  EXPECT_THAT(Saving(name, "Other.Test on purpose"),
              testing::ElementsAre(HasSubstr("is saved by Other.Test on purpose too")));
  // A screen's picture saved as another journey reached it is taken over.
  EXPECT_THAT(Saving(name, "Other.Test on arrival"), testing::IsEmpty());
  EXPECT_EQ(io::ReadFile(Marker(name)), "Shots.ANameThatAnotherTestSavedOnPurposeFails on purpose");
  EXPECT_THAT(Saving(name, "Shots.ANameThatAnotherTestSavedOnPurposeFails on purpose"), testing::IsEmpty());
  io::Remove(Marker(name));
  io::Remove(Folder() + "/" + name + ".png");
}

}  // namespace
}  // namespace domovane
