// The bar of a panel that tries the library's code sets for a device being added: it steps through the
// candidates, and adds the device with the one that the user picks.
#pragma once

#include <vector>

#include "framework/view/node.h"
#include "home/model/records/code_library.h"

namespace domovane {

class TrialBar : public QELSprite {
 public:
  // Null while there is none.
  const DModelKKRemoteList* candidate() const;

 private:
  void InitEvent() override;
  void InitView() override;
  void InitData() override;

  void _RefreshDeviceModels(const EventContext& event);
  void Show(int index);
  void _OnClickChooseTest();
  void _OnDeviceAddSuc(const EventContext& event);

  std::vector<DModelKKRemoteList> _candidates;
  int _index = 0;
  int _add = 0;  // The trial's last add that was sent.
};

}  // namespace domovane
