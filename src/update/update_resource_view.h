// The window that shows how far the resource download is, and blocks everything behind it.
#pragma once

#include "framework/view/window.h"

namespace domovane {

class UpdateResourceView : public QELWindow {
 public:
  UpdateResourceView();

  void RefreshRatio(double ratio);
};

}  // namespace domovane
