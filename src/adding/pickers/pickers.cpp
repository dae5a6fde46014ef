#include "adding/pickers/pickers.h"

#include "adding/model/appliance.h"
#include "adding/model/qr_code.h"
#include "base/log.h"
#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

struct Appliance {
  std::string_view button;
  std::string_view kind;
  // One that has no brands is added at once, as this model.
  std::optional<std::string_view> model = {};
};

constexpr Appliance kAppliances[] = {
    {"Air", "aircondition"},
    {"TV", "television"},
    {"Projector", "projector"},
    {"settopbox", "setTopBox"},
    {"fanner", "fan"},
    {"camera", "slr"},
    {"heater", "waterHeater"},
    {"aircleaner", "airCleaner"},
    {"box", "box"},
    {"DVD", "dvd"},
    {"powerAmplifier", "powerAmplifier"},
    {"addlight", "light"},
    {"chuanglian", "curtain", ""},
    {"liangyijia", "hanger", "hanger_irkukong"},
};

}  // namespace

AddingDialog::AddingDialog(std::string_view package, std::string_view component)
    : QELDialog(package, component) {
  Offer("blankButton", {});
}

std::shared_ptr<AddDeviceDialog> AddDeviceDialog::PopWithMessage(const RoomPtr& currentRoom) {
  return Open<AddDeviceDialog>(currentRoom);
}

AddDeviceDialog::AddDeviceDialog(const RoomPtr& currentRoom) : AddingDialog("common", "点击添加") {
  Offer("btn_cancle", {});
  for (const Appliance& appliance : kAppliances) {
    Offer(appliance.button, Unowned([currentRoom, appliance] {
            if (!appliance.model) return ChooseBrand(currentRoom, appliance.kind);
            BeginAppliance(currentRoom, appliance.kind).AddSubGeneralDevice("", "", *appliance.model);
          }));
  }
}

std::shared_ptr<AddTVSubDialog> AddTVSubDialog::PopWithMessage(const RoomPtr& currentRoom,
                                                               const std::string& parentDeviceId) {
  return Open<AddTVSubDialog>(currentRoom, parentDeviceId);
}

AddTVSubDialog::AddTVSubDialog(const RoomPtr& currentRoom, const std::string& parentDeviceId)
    : AddingDialog("common", "添加机顶盒盒子") {
  Offer("btnBack", {});
  for (const char* kind : {"setTopBox", "box"}) {
    Offer(kind, Unowned([=] { ChooseBrand(currentRoom, kind, parentDeviceId); }));
  }
}

std::shared_ptr<StopAddDialog> StopAddDialog::PopWithMessage(Callback<> stop, Callback<> background,
                                                             std::optional<std::string_view> title) {
  return Open<StopAddDialog>(std::move(stop), std::move(background), title);
}

StopAddDialog::StopAddDialog(Callback<> stop, Callback<> background, std::optional<std::string_view> title)
    : AddingDialog("electronics-smart", "退出提示") {
  if (title) content().SetText("title", *title);
  Offer("stopButton", std::move(stop));
  Offer("backgroundButton", std::move(background));
}

std::shared_ptr<AddLightDialog> AddLightDialog::PopWithMessage() {
  return Open<AddLightDialog>();
}

AddLightDialog::AddLightDialog() : AddingDialog("common", "开关面板选择") {
  const RoomPtr room = CDataDev::o().currentRoom();
  const CenterBoxPtr hub = room ? CDataMainData::o().GetCenterBoxOfRoom(room->_id) : nullptr;
  const auto e_model = Hardware::PanelModel(hub && hub->isSorVik() ? Generation::SorVik : Generation::V2);

  Offer("btn_cancle", {});
  OfferPanel("lightBtn1", 1, e_model);
  OfferPanel("lightBtn2", 2, e_model);
  OfferPanel("lightBtn3", 3, e_model);
  if (CLog::isDebug() && hub) OfferDebugTools(hub->_id, room->_id);
}

void AddLightDialog::OfferPanel(std::string_view button, int keys, std::string_view e_model) {
  Offer(button, Unowned([=] { CDataQRCode::AddSwitchPanel(keys, e_model); }));
}

void AddLightDialog::OfferDebugTools(const std::string& hubId, const std::string& roomId) {
  content().SetVisible("debugTools", true);
  OfferPanel("oemBtn", 2, "switchPanel_ha");
  OfferPanel("sceneSelectorBtn", 4, "sceneSelector_ha");
  content().OnClick("addBtn", Unowned([=] { CDataDev::o().AddZigbeeSubDevice(hubId, roomId, true); }));
  content().OnClick("stopBtn", Unowned([=] { CDataDev::o().StopAddZigbeeSubDevice(hubId); }));
}

}  // namespace domovane
