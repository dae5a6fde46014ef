// Names shared by the web-page and shop screens.
#pragma once

namespace domovane {

struct CPopConsts {
  static constexpr char jump_to_page[] = "webview_jump_to_page";
  static constexpr char shop_type[] = "shop_type";
};

}  // namespace domovane
