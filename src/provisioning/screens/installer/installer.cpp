// The installer's page, behind a password of its own: every V2 unit and Wi-Fi radio bridge of the home with
// how well it hears its Wi-Fi, and the channels that the server suggests for the home.

#include <optional>
#include <vector>

#include "framework/assets/tables.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/password_prompt.h"
#include "home/model/cache/main_data.h"
#include "home/screens/device_rows.h"
#include "home/screens/rooms/rows.h"
#include "navigation/provisioning.h"
#include "provisioning/model/records.h"

namespace domovane {
namespace {

using Row = DModelInstallerData;

constexpr char kItemUrl[] = "ui://sidebar/Item_二代射频";
constexpr char kSignalText[] = "n73";
constexpr char kSignalBars[] = "n74";
// The row of the Other table that holds the installer's password, which whoever configures the tables sets.
constexpr char kPasswordRow[] = "install_pwd";

// The lock's password prompt, with the installer's own password.
class InstallerPwdView : public PasswordPromptView {
  void OnInitPrompt() override {
    prompt().SetText("topbar_title", "安装密码");
    SetLabel("安装密码");
  }

  // Exactly as the table has it; with no row in the table, nothing opens the page.
  void OnConfirm(const std::string& typed) override {
    const OtherConfig* row = TableCenter::o().OtherTable.Find(kPasswordRow);
    if (!row || row->content.empty() || typed != row->content) return Warn("安装密码不正确");
    Screens::Enter(screen::CModuleInstallerView);
  }
};

struct WifiSuggest {
  std::optional<std::vector<int>> list;  // Channel numbers.
};
BOOST_DESCRIBE_STRUCT(WifiSuggest, (), (list))

class InstallerItemView : public QELSprite {
 public:
  void RefreshWithData(const Row& shown) {
    room = shown;
    const CDataMainData& cache = CDataMainData::o();
    if (room.level == Row::LEVEL_TERMINAL) {
      const RoomPtr where = cache.GetRoomByID(room.terminal->homeGrid);
      SetIcon("icon", "icon:settings_input_antenna/accent");
      SetText("text_tag", (where ? where->name : "") + " 单元");
      return showRssi(room.terminal->rssi);
    }
    const RoomPtr where = cache.GetRoomByID(room.device->homeGrid);
    SetIcon("icon", "icon:cell_tower/accent");
    SetText("text_tag", (where ? where->name : "") + " " + room.device->getName());
    showRssi(room.device->GetPropertyInt("rssi"));
  }

  Row room;

 private:
  void showRssi(int rssi) { ShowSignalGrade(*this, {kSignalBars, kSignalText}, rssi); }
};

class InstallerView : public QELSuperScene {
  void InitEvent() override {
    _list.SetVirtual();
    _list.SetProvider(Bind([](int) -> std::string { return kItemUrl; }));
    _list.SetRenderer(Bind([this](ui::Component& item, int index) {
      item.As<InstallerItemView>().RefreshWithData(listData[index]);
    }));
  }

  void InitView() override { OnClick("back_btn", Screens::Pop); }

  void InitData() override {
    RequestWifiChannelSuggest();
    update();
  }

  void RequestWifiChannelSuggest() {
    Request<WifiSuggest>("main.deviceHandler.getWifiChannelSuggest",
                         {{"homeId", CDataMainData::o().currentHomeId()}}, Bind(&InstallerView::OnSuggest),
                         Busy::Shown);
  }

  // Any other reply leaves the designed text.
  void OnSuggest(const ResponseData<WifiSuggest>& reply) {
    if (!reply.ok() || !reply.hasData || !reply.data.list) return;
    std::string text = "WIFI信道配置建议：";
    const std::vector<int>& channels = *reply.data.list;
    for (size_t i = 0; i < channels.size(); ++i) text += (i ? "，" : "") + std::to_string(channels[i]);
    SetText("text_suggest", text);
  }

  // Floor by floor: its V2 units, then its radio bridges.
  void update() {
    ShowHouseHeading(*this);
    listData.clear();
    const HousePtr house = CDataMainData::o().currentHome();
    if (house) {
      for (const LayerPtr& layer : house->layers) {
        for (const RoomPtr& room : layer->homeGrids)
          if (room->terminal && room->terminal->isV2()) listData.push_back({.terminal = room->terminal});
        for (const RoomPtr& room : layer->homeGrids)
          for (const DevicePtr& device : room->devices)
            if (device->IsWifisp()) listData.push_back({.level = Row::LEVEL_VOVIVE, .device = device});
      }
    }
    _list.SetCount(std::ssize(listData));
  }

  std::vector<Row> listData;
  ui::List& _list = Child<ui::List>("tableview");
};

}  // namespace

void BindInstallerScreens() {
  BindScreen<InstallerPwdView>(screen::CModuleInstallerPwdView);
  BindScreen<InstallerView>(screen::CModuleInstallerView, {"sidebar", "安装人员专属页面"});
}

}  // namespace domovane
