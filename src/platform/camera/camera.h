// Live pictures: from the machine's cameras or, where it has none, from a stand-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/loader.h"

namespace domovane::camera {

struct Device {
  std::string name;
  bool frontFacing = false;
};

// An open camera. While it plays, its picture fills the viewfinder, upright.
class Feed {
 public:
  virtual ~Feed() = default;

  virtual void Play() = 0;
  virtual void Stop() = 0;
  // A recent frame; null while there is none.
  virtual ui::PicturePtr Grab() = 0;
};

class Source {
 public:
  virtual ~Source() = default;

  virtual std::vector<Device> Devices() = 0;
  // The viewfinder must outlive the feed. `failed` reports, now or later, a camera that is refused or broken.
  virtual std::unique_ptr<Feed> Open(const Device& device, ui::Loader& viewfinder, Callback<> failed) = 0;
};

// Holds until the singletons are reset.
void SetStandIn(std::shared_ptr<Source> source);
// Null when there is neither a camera nor a stand-in. A headless app leaves the machine's cameras alone.
std::shared_ptr<Source> FindSource();

}  // namespace domovane::camera
