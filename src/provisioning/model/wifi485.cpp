#include "provisioning/model/wifi485.h"

#include <array>
#include <utility>

#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kModel[] = "wifi485dev";

// A list of texts, whatever the server wrote them as: a number stands as its digits.
std::optional<std::vector<std::string>> TextsOf(const Json& list) {
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const Json& item : list.as_array()) {
    if (item.is_string()) {
      texts.emplace_back(item.as_string());
    } else if (item.is_number()) {
      texts.push_back(json::Write(item));
    }
  }
  return texts;
}

}  // namespace

std::optional<Wifi485Choices> CDataWifi485::ReadChoices(const Json& reply) {
  const JsonArray& customs = json::Array(json::Get(json::Get(reply, "data"), "properties"), "customs");
  if (customs.size() < 4) return std::nullopt;
  std::array<std::vector<std::string>, 4> lists;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const auto texts = TextsOf(json::Get(customs[i], "enum"));
    if (!texts) return std::nullopt;
    lists[i] = *texts;
  }
  return Wifi485Choices{lists[0], lists[1], lists[2], lists[3]};
}

void CDataWifi485::getDeviceConfig() {
  Request("main.deviceHandler.getDeviceConfig", {{"e_model", kModel}}, Bind(&CDataWifi485::OnConfig),
          Busy::Shown);
}

// A description that lacks a list leaves the boxes empty. A reply that never came says so too: it has no
// text.
void CDataWifi485::OnConfig(const Json& reply) {
  if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
  const auto choices = ReadChoices(reply);
  if (!choices) Tips::Show("读取串口设置失败，请稍后再试");
  Broadcast(CDataConsts::KDataWifi485Config, choices.value_or(Wifi485Choices{}));
}

int CDataWifi485::RemoteControl(const std::string& deviceid, const std::string& Baudrate,
                                const std::string& datalength, const std::string& stopmark,
                                const std::string& datacheck) {
  // Tapped again once the busy indicator has given up on a slow bus, a save would be sent twice.
  if (std::exchange(_saving, true)) return 0;
  const int ask = ++_saves;
  JsonArray props;
  for (const auto& [name, value] : {std::pair{"Baudrate", &Baudrate}, std::pair{"datalength", &datalength},
                                    std::pair{"stopmark", &stopmark}, std::pair{"datacheck", &datacheck}})
    props.push_back(JsonObject{{"name", name}, {"method", "set"}, {"value", *value}});
  // A save that got no answer must not pass for one that was refused in silence.
  const auto onReply = [this, ask](const Json& reply) {
    _saving = false;
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    Tips::Show("保存成功");
    Broadcast(CDataConsts::KDataWifi485SetData, ask);
  };
  Request("main.userHandler.remoteControll", {{"deviceId", deviceid}, {"props", props}}, Bind(onReply),
          Busy::Shown);
  return ask;
}

}  // namespace domovane
