#include "adding/model/qr_code.h"

#include <algorithm>
#include <cctype>

#include "adding/model/central_air.h"
#include "adding/model/consts.h"
#include "base/text.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/service_request.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "net/net_return.h"
#include "platform/image/qr.h"

namespace domovane {
namespace {

using enum Hardware::Kind;
using enum Generation;

constexpr std::string_view kWrongDevice = CDataStringConsts::SHOW_QRCODE_ERROR;
constexpr std::string_view kMalformed = CDataStringConsts::SHOW_QRCODE_ERROR1;

const Hardware* HardwareOf(const DeviceCode& code) {
  return Hardware::OfType(code.Value("TYPE").value_or(""));
}

// The first generation's ID is its serial number; the second's is its repair code.
JsonObject Identity(const DeviceCode& code, Generation generation) {
  JsonObject identity;
  if (const auto serial = code.Value(generation == LumBra ? "ID" : "SERIALNO"))
    identity["serialno"] = *serial;
  if (const auto id = code.Value("ID"); id && generation != LumBra) identity["repairCode"] = *id;
  return identity;
}

bool IsOfGeneration(const DModelCenterbox& hub, Generation generation) {
  return generation == LumBra ? hub.isLumBra() : generation == SorVik ? hub.isSorVik() : hub.isV2();
}

void EnterWifi(SetupType type) {
  Screens::Enter(screen::CModuleWifiInitView, {.type = type});
}

void SetUpV2Unit(const DeviceCode& code) {
  SetupContext::o().SetData({{"repairCode", code.Part(1)}});
  EnterWifi(SetupType::TYPE_TERMINALV2_ADD);
}

// "ID:", 24 letters or digits, ",TYPE:01", and then anything.
std::optional<std::string> WiredHubSerial(std::string_view text) {
  constexpr std::string_view kHead = "ID:";
  constexpr std::size_t kLength = 24;
  if (!text.starts_with(kHead)) return std::nullopt;
  const std::string_view serial = text.substr(kHead.size(), kLength);
  const bool fits = text.substr(kHead.size() + serial.size()).starts_with(",TYPE:01") &&
                    std::ranges::all_of(serial, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
  return fits ? std::optional(text::ToLower(serial)) : std::nullopt;
}

}  // namespace

void CDataQRCode::QRCenterBox(const std::string& qrcode) {
  const DeviceCode code(qrcode);
  const Hardware* hardware = HardwareOf(code);
  if (!code.HasPairs(1, 2) || !hardware) return Reject(kWrongDevice);

  // A V2 unit can stand in for the hub, but it has to stand in a room.
  const bool inRoom = !SetupContext::o().homeGridId().empty();
  if (hardware->kind == Unit && hardware->generation == V2 && inRoom) return SetUpV2Unit(code);
  if (hardware->kind != Hub) return Reject(kWrongDevice);

  JsonObject identity = Identity(code, hardware->generation);
  identity["deviceType"] = hardware->generation == LumBra ? "01" : "11";
  SetupContext::o().SetData(std::move(identity));
  EnterWifi(SetupType::TYPE_CENTERBOX_ADD);
}

void CDataQRCode::QRCenterBoxOnLine(const std::string& qrcode) {
  const std::optional<std::string> serial = WiredHubSerial(qrcode);
  if (!serial) return Reject(kMalformed);
  SetupContext::o().SetData({{"serialno", *serial}});
  Screens::Enter(screen::CModuleCenterBoxInitOnline4View);
}

// A unit's code is read by position, whatever its keys are.
void CDataQRCode::QRTerminal(const std::string& qrcode) {
  const DeviceCode code(DeviceCode::WithPlainCommas(qrcode));
  const Hardware* unit = Hardware::OfType(text::ToLower(code.Part(3)));
  if (!code.HasPairs(2, 2) || !unit || unit->kind != Unit) return Reject(kWrongDevice);

  const LayerPtr floor = CDataMainData::o().GetLayerByID(SetupContext::o().layerId());
  const std::string_view mismatch = Mismatch(*unit, floor ? floor->centerBox : nullptr);
  if (!mismatch.empty()) return Reject(mismatch);

  switch (unit->generation) {
    case LumBra:
      SetupContext::o().SetData(
          {{"serialno", text::ToLower(code.Part(1))}, {"repairCode", ""}, {"deviceType", "02"}});
      return EnterWifi(SetupType::TYPE_TERMINAL_ADD);
    case SorVik:
      SetupContext::o().SetData({{"serialno", ""}, {"repairCode", code.Part(1)}, {"deviceType", "12"}});
      return Screens::Enter(screen::CModuleTerminalSVInitView1);
    case V2:
      return SetUpV2Unit(code);
  }
}

void CDataQRCode::QRControlLight(const std::string& qrcode) {
  const DeviceCode code(qrcode);
  const Hardware* panel = HardwareOf(code);
  if (!code.HasPairs(1, 3) || !panel || panel->kind != SwitchPanel || panel->generation == V2) {
    return Reject(kMalformed);
  }
  JsonObject identity = Identity(code, panel->generation);
  identity["lightCount"] = panel->keys;
  identity["e_model"] = Hardware::PanelModel(panel->generation);
  SetupContext::o().SetData(std::move(identity));
  Screens::Enter(screen::CModuleControlLightAddView);
}

void CDataQRCode::QRWifi485(const std::string& qrcode) {
  const DeviceCode code(qrcode);
  const std::string serial = code.Value("ID").value_or("");
  if (!code.HasPairs(2, 2) || serial.empty()) return Reject(kMalformed);
  CDataCentralAir::o().AddWifi485(serial);
}

void CDataQRCode::BindAccount(const std::string& qrcode) {
  const auto person = FromJson<DModelPersonQrCode>(json::Parse(qrcode).value_or(Json()));
  if (person.mobile.empty()) return Tips::Show(kMalformed);

  const auto onReply = [](const Json& reply) {
    Broadcast(CDataConsts::KDataAddSonAccount, CNetReturn::SucceededOrToast(ResponseStatus(reply)));
  };
  Request(CAppRequestUrlConfig::addSonAccount, json::Object(ToJson(person)), onReply, Busy::Shown);
}

ui::PicturePtr CDataQRCode::Encode(std::string_view textForEncoding, int width, int height) {
  return qr::Encode(textForEncoding, width, height);
}

void CDataQRCode::Reject(std::string_view reason) {
  Tips::Show(reason);
  Broadcast(CEventConsts::KQRcodeStart);
}

std::string_view CDataQRCode::Mismatch(const Hardware& hardware, const CenterBoxPtr& hub) {
  if (hardware.kind == Unit && hardware.generation == V2) {
    return !hub || hub->isV2() ? "" : CDataStringConsts::SHOW_NOT_V2;
  }
  if (!hub) return CDataStringConsts::SHOW_QRCODE_NOCENTER;
  return IsOfGeneration(*hub, hardware.generation) ? "" : kWrongDevice;
}

void CDataQRCode::AddSwitchPanel(int lightCount, std::string_view e_model) {
  SetupContext::o().SetData(
      {{"lightCount", lightCount}, {"serialno", ""}, {"repairCode", ""}, {"e_model", e_model}});
  Screens::Enter(screen::CModuleControlLightAddView);
}

}  // namespace domovane
