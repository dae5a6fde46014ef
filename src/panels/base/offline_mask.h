// The card that covers a device's page while the device cannot be controlled: it says why, and its key leads
// to the mend, adding the missing hub or unit or helping with the one that is offline.
//
//   _mask.emplace(*this);                                   // after the content, so that it covers it
//   KeepFitted(Bind([this] { _mask->Fit(); }));
//   _mask->Show(_data);                                     // on each new record of the device
#pragma once

#include <string_view>

#include "navigation/records.h"

namespace domovane {
namespace ui {
class Component;
}  // namespace ui

class OfflineMask {
 public:
  // Keeps a place over `view` for the card, below its title bar. The card is made the first time that it
  // shows, since most devices are online and making it cost a good part of opening their panel.
  explicit OfflineMask(ui::Component& view);

  // Keeps the card reaching down to the stage's foot.
  void Fit();
  // The same from `top` down, for a page that keeps what lies above in reach, such as a bed's side tabs.
  void Fit(double top);
  // Shows the card while `device` cannot be controlled, and hides it once it can.
  void Show(const DevicePtr& device);
  void Hide();

  // The component of the card, which a copy made ahead for a device that cannot be controlled holds too.
  static constexpr std::string_view kPackage = "common";
  static constexpr std::string_view kComponent = "控制界面设备掉线提示";

 private:
  ui::Component& Card();
  void Place();

  ui::Component& _view;
  // Among the children that code added to the view, so that what was added after still lies above the card.
  int _index;
  double _top;
  ui::Component* _card = nullptr;
};

}  // namespace domovane
