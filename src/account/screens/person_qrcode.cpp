// The code that another account scans to become this one's sub account. It says who shows it, until when it
// holds, and proves both with the login token, which it never shows.
#include <fmt/format.h>

#include "account/model/auth.h"
#include "account/screens/person_code.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/time_convert.h"
#include "navigation/account.h"
#include "platform/crypto/crypto.h"
#include "platform/image/qr.h"

namespace domovane {
namespace {

constexpr int kSide = 256;

class SidebarPersonQrcodeView : public QELSuperScene {
  void InitView() override { OnClick("back_btn", Screens::Pop); }

  void InitData() override {
    const CDataAuth& auth = CDataAuth::o();
    const std::string payload = PersonCode(auth.mobile(), auth.token(), TimeConvert::Now().unixMillis());
    Child<ui::Loader>("qrcode").SetPicture(qr::Encode(payload, kSide, kSide));
  }
};

}  // namespace

std::string PersonCode(std::string_view mobile, std::string_view token, std::int64_t nowMillis) {
  const std::string time = std::to_string(nowMillis + kPersonCodeLifeMillis);
  const std::string sign = crypto::Md5(fmt::format("{}{}{}", mobile, time, token));
  // As the scanning side reads it: no spaces, the values as they are.
  return fmt::format(R"({{"mobile":"{}","time":"{}","sign":"{}"}})", mobile, time, sign);
}

void BindPersonQrcodeScreen() {
  BindScreen<SidebarPersonQrcodeView>(screen::CModuleSidebarPersonQrcodeView, {"sidebar", "帐号二维码"});
}

}  // namespace domovane
