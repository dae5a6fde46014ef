// The code test for appliances whose panel has none: sends a brand's code sets one by one until the user
// says that the appliance reacted.

#include <fmt/core.h>

#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/services/code_sets.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

// The picture of a code going out, and its animation.
constexpr char kSendingPicture[] = "n30";
constexpr char kSendingMotion[] = "t0";

class DeviceAddCheckView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_next", Bind(&DeviceAddCheckView::Next));
    OnClick("btn_ok", Bind(&DeviceAddCheckView::Confirm));
    AddGlobalEventListener(CDataConsts::KDataDeviceModels, Bind(&DeviceAddCheckView::OnCodeSets));
    AddGlobalEventListener(CDataConsts::KDataDeviceAddSuc, Bind(&DeviceAddCheckView::OnAdded));
  }

  void InitData() override {
    const RoomPtr& room = _context.currentRoom();
    if (!room || !room->terminal || !room->terminal->isSorVik()) return SetPage("c1", "unsupported");
    RequestCodeSets();
  }

  void OnCodeSets(const EventContext& event) {
    _codeSets = CodeSetsIn(event);
    _index = 0;
    SetPage("c1", _codeSets.empty() ? "empty" : "testing");
    if (!_codeSets.empty()) Send();
  }

  void Next() {
    if (_index + 1 >= std::ssize(_codeSets)) return Tips::Show(CDataStringConsts::SHOW_BRAND_TEST);
    ++_index;
    Send();
  }

  void Send() {
    _context.SendTestIrCodeKukong(_codeSets[_index].remoteId);
    SetText("progress", fmt::format("{}  第 {} / {} 套方案", _context.brand(), _index + 1, _codeSets.size()));
    SetEnabled("btn_next", false);
    Child<ui::Component>(kSendingPicture).transition(kSendingMotion).Play(Bind([this] {
      SetEnabled("btn_next", true);
    }));
  }

  // A second tap while the add is on its way would add the appliance twice.
  void Confirm() {
    if (_codeSets.empty() || _context.IsAdding(_add)) return;
    const std::string& typeCode = _codeSets[_index].remoteId;
    _add = AddingSetTopBox() ? _context.AddSetTopBox(typeCode, ProviderTypeName(_context.provider()))
                             : _context.AddDevice(typeCode, _context.enbrand());
  }

  // An add sent from another road, or from a page that was left, and answered late, does not end this one.
  void OnAdded(const EventContext& event) {
    if (_add == 0 || _context.answeredAdd() != _add) return;
    const bool hasChannels = AddingSetTopBox() && _context.provider().type >= 0;
    const std::string* id = event.DataIf<std::string>();
    Screens::PopTo(screen::CModuleMainIndex);
    if (hasChannels && id) {
      Screens::Enter(screen::CModuleMatchChannel, {.deviceId = *id, .spId = _context.provider().spId});
    }
  }

  CDataDev& _context = CDataDev::o();
  std::vector<DModelKKRemoteList> _codeSets;
  int _index = 0;
  int _add = 0;  // The page's last add that was sent.
};

}  // namespace

void BindCodeTestScreen() {
  BindScreen<DeviceAddCheckView>(screen::CModuleDeviceAddCheckView, {"electronics", "发送指令"});
}

}  // namespace domovane
