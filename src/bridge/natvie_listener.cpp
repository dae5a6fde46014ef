/*
 * Takes the shell's messages through OnMessage and looks each name up in two tables. kRelays is
 * tried first and turns a message into one event. kHandlers holds the messages that need decoding,
 * a stored value, a choice between events or a direct call to the speech managers. A name in
 * neither table is logged as an error and dropped. Attach must run before the shell has a receiver
 * to send to.
 */
#include "bridge/natvie_listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/json.h"
#include "base/log.h"
#include "bridge/android_manager.h"
#include "bridge/consts.h"
#include "bridge/speech_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "framework/dialogs/tips.h"
#include "framework/store/paths.h"
#include "framework/tools/manufacturer_utils.h"
#include "platform/crypto/crypto.h"
#include "platform/image/jpeg.h"
#include "platform/io/files.h"
#include "platform/shell/shell.h"

namespace domovane {
namespace {

using Text = const std::string&;

constexpr char kPhotoSizeEvent[] = "KDataPicMsghhh";
constexpr int kPhotoQuality = 20;
// 64 << 20 is 67,108,864 bytes, the limit that ReadPhoto hands to ReadFile.
constexpr std::int64_t kLargestPhoto = 64 << 20;  // Beyond what any phone's camera makes.

// A message that only becomes an event.
struct Relay {
  std::string_view message;
  std::string_view event;
  // False sends an empty std::any, so a listener to such an event must not cast its data to a
  // string.
  bool withText = true;
};

// A name belongs here or in kHandlers, not in both: OnMessage searches this table first, and a
// match ends the search.
constexpr Relay kRelays[] = {
    {"KOnWifiDisconnected", CEventConsts::KOnWifiDisconnected, false},
    {"KOnWifiConnected", CEventConsts::KOnWifiConnected},
    {"KOnWifiClosed", CEventConsts::KOnWifiClosed, false},
    {"KOnWifiOpened", CEventConsts::KOnWifiOpened, false},
    {"KOnGetuiMessage", CEventConsts::KOnGetuiMessage},
    {"KOnGetuiClientID", CEventConsts::KOnGetuiClientID},
    {"KOnCheckVersion", CEventConsts::CheckVersionResult},
    {"OnNetWorkChange", CDataConsts::KDataWifiChange},
    {"OnBaiduDeviceInfo", CEventConsts::KDataBaiduDeviceInfo},
    {"GetAreaIdReault", CDataConsts::KDataSetTopBoxAreaId},
    {"GetOperatersReault", CDataConsts::KDataSetTopBoxBrandDataLoad},
    {"ManualMatchResult", CDataConsts::KDataSetTopBoxManualMatchResult},
    {"EasyLinkSuccess", CEventConsts::EasyLinkSuccess},
    {"EasyLinkFail", CEventConsts::EasyLinkFail},
    {"ScanedBlueDevice", CEventConsts::ScanedBlueDevice},
    {"BlueScanOver", CEventConsts::BlueScanOver, false},
    {"PermissionResult", CEventConsts::RequestPermissionResult},
    {"PermissionsResult", CEventConsts::RequestPermissionsResult},
    {"DuerConfigSuc", CEventConsts::DuerBLEConfigSuc},
    {"DuerConfigFail", CEventConsts::DuerBLEConfigFail},
    {"DuerBleDevice", CEventConsts::DuerBLEDiscoveryResult},
    {"OnVoiceRecoderEnd", CEventConsts::KDataOnVoiceRecoderEnd, false},
    {"KOnYSMessage", CEventConsts::KOnYSMessage},
    {"OnEZprobeDeviceInfo", CDataConsts::YSProbeDeviceInfo},
    {"startConfigWifiCallback", CDataConsts::YSConfigWifiCallback},
    {"sendStreamFlow", CDataConsts::YS_SEND_STREAM_FLOW},
    {"OnEZGetDeviceInfo", CDataConsts::YSOnEZGetDeviceInfo},
    {"OnDefenceResult", CEventConsts::KDataDefenceResult},
    {"EzoLogOutSuc", CEventConsts::KDataEzoLogOutSuc, false},
};

// Both photo routes end here. The picture is encoded again at kPhotoQuality; if that fails, the
// error is logged and no KDataAddPic goes out.
void PostJpeg(Text picture) {
  const std::optional<std::string> jpeg = ConvertToJpeg(picture, kPhotoQuality);
  if (!jpeg) return CLog::Error("The photo is not a picture");
  Broadcast(CDataConsts::KDataAddPic, *jpeg);
}

// A name that fails IsInsidePath gives nothing, before any path is built from it. A file in the
// app's storage folder wins; the shell's folder is the fallback when no such file exists there.
std::optional<std::string> ReadPhoto(Text fileName) {
  if (!io::IsInsidePath(fileName)) return std::nullopt;
  const std::string own = CPathUtils::o().GetStoragePath() + "/" + fileName;
  return io::ReadFile(io::FileExists(own) ? own : CApplicationConfig::o().SHELL_FILES_FOLDER + "/" + fileName,
                      kLargestPhoto);
}

// The iOS shell sends the picture itself, in Base64, where the Android shell names a file.
void TakePhotoResult(Text fileName) {
  const auto picture = ManufacturerUtils::isIos() ? crypto::FromBase64(fileName) : ReadPhoto(fileName);
  if (!picture) return CLog::Error("The photo cannot be read");
  // This is the size before PostJpeg compresses the picture, so it differs from the length of the
  // JPEG that follows. The cast fixes the type, because a std::any must be read back as exactly
  // what was put in.
  Broadcast(kPhotoSizeEvent, static_cast<int>(picture->size()));
  PostJpeg(*picture);
}

void IosUpLoadImageData(Text imageData) {
  // Text that cannot be decoded becomes an empty picture and is left to PostJpeg's conversion. No
  // size event is sent on this route.
  PostJpeg(crypto::FromBase64(imageData).value_or(""));
}

void OnGetuiNotification(Text notice) {
  AndroidManager::DeleteGeTuiJson();
  Broadcast(CEventConsts::KOnGetuiNotification, notice);
}

void OnIpv6Check(Text result) {
  // Only the exact text "1" counts as yes. The value is set before updateIpv6, which logs it from
  // the configuration.
  CApplicationConfig::o().SetIpv6(result == "1");
  NatvieListener::updateIpv6();
}

void EzoOauthSuc(Text token) {
  // Stored before the broadcast, since the event carries no data and a listener has to fetch the
  // token from the configuration.
  CApplicationConfig::o().SetEZOAccessToken(std::string(token));
  Broadcast(CEventConsts::KDataEzoOauthSuc);
}

// Android's text is passed on as it came. On iOS the list sits inside an object, so {"data":[1,2]}
// goes out as [1,2], and under a different event.
void EzoDeviceList(Text list) {
  if (!ManufacturerUtils::isIos()) return Broadcast(CEventConsts::KDataEzoDeviceList, list);
  const Json answer = json::Parse(list).value_or(Json());
  Broadcast(CEventConsts::KDataEzoDeviceListTemp, json::Write(json::Array(answer, "data")));
}

void OnDeleteEZODevice(Text result) {
  Broadcast(result == "1" ? CDataConsts::YSDeleteDevice : CDataConsts::YSDeleteDeviceFail);
}

void OnEZDeviceNameChanged(Text result) {
  Broadcast(result == "1" ? CDataConsts::YsUpdDeviceName : CDataConsts::YsUpdDeviceNameFail);
}

// A message that needs more. One without `handle` is known, and has no effect.
struct Handler {
  std::string_view message;
  void (*handle)(Text) = nullptr;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Handler.
// Removing one of the entries without a function would make OnMessage log that message as unknown.
constexpr Handler kHandlers[] = {
    {"KOnSpeechResult", [](Text data) { SpeechManager::o().OnSpeechResult(data); }},
    {"KOnSpeechComplete", [](Text data) { SpeechManager::o().OnSpeechComplete(data); }},
    {"KOnSpeechError", [](Text data) { SpeechManager::o().OnSpeechError(data); }},
    {"KOnVolumeChanged", [](Text data) { SpeechManager::o().OnVolumeChanged(data); }},
    {"KOnSynthesizerComplete", [](Text data) { SynthesizeManager::o().OnComplete(data); }},
    {"KOnSynthesizerSpeakBegin", [](Text data) { SynthesizeManager::o().OnSpeakBegin(data); }},
    {"KOnSynthesizerError", [](Text data) { SynthesizeManager::o().OnError(data); }},
    {"KOnGetuiNotification", OnGetuiNotification},
    {"OnDeleteEZODevice", OnDeleteEZODevice},
    {"OnEZDeviceNameChanged", OnEZDeviceNameChanged},
    {"EzoOauthSuc", EzoOauthSuc},
    {"EzoDeviceList", EzoDeviceList},
    {"TakePhotoResult", TakePhotoResult},
    {"iosUpLoadImageData", IosUpLoadImageData},
    {"OnIpv6Check", OnIpv6Check},
    {"KOnTest", [](Text text) { Tips::Show(text); }},
    {"OnEZVideoFlip", [](Text result) { Tips::Show(result == "1" ? "翻转成功!" : "翻转失败!"); }},
    {"KOnBeginOfSpeech"},
    {"KOnEndOfSpeech"},
    {"KOnViewHeightChanged"},
    {"HKvisit"},
    {"JumpToCameraSetting"},
    {"hasNotch"},
};

}  // namespace

void NatvieListener::Attach() {
  shell::SetReceiver(&NatvieListener::OnMessage);
}

void NatvieListener::updateIpv6() {
  const auto& config = CApplicationConfig::o();
  CLog::Debug(fmt::format("I'm in Ipv6 ==={}", config.isIpv6));
  CLog::Debug(fmt::format("CApplicationConfig.o.IS_APPSTORE_REWVIEW=={}", config.IS_APPSTORE_REWVIEW));
}

void NatvieListener::OnMessage(Text method, Text argument) {
  CLog::Debug("NatvieListener " + method);  // Not the argument, which may be a token.
  if (const Relay* relay = std::ranges::find(kRelays, method, &Relay::message); relay != std::end(kRelays)) {
    // "KOnWifiConnected" with the text "home" sends "home" as a std::string, while "KOnWifiClosed"
    // sends no data whatever its argument.
    return Broadcast(relay->event, relay->withText ? std::any(argument) : std::any());
  }
  const Handler* handler = std::ranges::find(kHandlers, method, &Handler::message);
  if (handler == std::end(kHandlers)) return CLog::Error("Unknown message from the shell: " + method);
  if (handler->handle) handler->handle(argument);
}

}  // namespace domovane
