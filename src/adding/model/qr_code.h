// The readers of scanned codes. A device's reader hands SetupContext what the code says and opens the screen
// that sets the device up, or rejects the code. Whoever opens the scanner first says in SetupContext which
// floor and room it is for.
#pragma once

#include <string>

#include "adding/model/device_code.h"
#include "framework/store/data_module.h"
#include "home/model/records/home_tree.h"
#include "platform/ui/picture.h"

namespace domovane {

// The code that one account shows to another.
struct DModelPersonQrCode {
  std::string mobile;
  std::string sign;
  std::string time;
};
BOOST_DESCRIBE_STRUCT(DModelPersonQrCode, (), (mobile, sign, time))

class CDataQRCode : public CUserDataModule<CDataQRCode> {
 public:
  CDataQRCode() : CUserDataModule("CDataQRCode") {}

  void QRCenterBox(const std::string& qrcode);
  void QRCenterBoxOnLine(const std::string& qrcode);  // A wired hub.
  void QRTerminal(const std::string& qrcode);
  void QRControlLight(const std::string& qrcode);
  void QRWifi485(const std::string& qrcode);
  // Makes the shown account a sub-account of the user's: KDataAddSonAccount, with a bool.
  void BindAccount(const std::string& qrcode);

  static ui::PicturePtr Encode(std::string_view textForEncoding, int width, int height);

  // Says why, and closes the scan page.
  static void Reject(std::string_view reason);
  // Why the unit or switch panel cannot work under this hub, or under none; empty when it can.
  static std::string_view Mismatch(const Hardware& hardware, const CenterBoxPtr& hub);
  // Opens the page that adds a switch panel which is known by its model alone.
  static void AddSwitchPanel(int lightCount, std::string_view e_model);
};

}  // namespace domovane
