#include "update/update_resource_view.h"

#include <fmt/format.h>

#include <cmath>

namespace domovane {

UpdateResourceView::UpdateResourceView() : QELWindow("common", "注册进入更新动画") {
  content().SetOpaque(true);
  RefreshRatio(0);
}

void UpdateResourceView::RefreshRatio(double ratio) {
  content().SetText("progressText", fmt::format("{}%", std::lrint(ratio * 100)));
  content().Set("ratio", ratio);
}

}  // namespace domovane
