// The card that covers a device's page while the device cannot be controlled: it says why, and its key leads
// to the mend, adding the missing hub or unit or helping with the one that is offline.
//
//   _mask.emplace(*this);                                   // after the content, so that it covers it
//   KeepFitted(Bind([this] { _mask->Fit(); }));
//   _mask->Show(_data);                                     // on each new record of the device
#pragma once

#include "navigation/records.h"

namespace domovane {
namespace ui {
class Component;
}  // namespace ui

class OfflineMask {
 public:
  // Lays the hidden card over `view`, below its title bar.
  explicit OfflineMask(ui::Component& view);

  // Keeps the card reaching down to the stage's foot.
  void Fit();
  // The same from `top` down, for a page that keeps what lies above in reach, such as a bed's side tabs.
  void Fit(double top);
  // Shows the card while `device` cannot be controlled, and hides it once it can.
  void Show(const DevicePtr& device);
  void Hide();

 private:
  ui::Component& _card;
};

}  // namespace domovane
