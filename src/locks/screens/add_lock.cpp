// Adding a cloud lock, which the lock firm's installer does: the page with the firm's number, then the
// installer's password, on which the app creates the lock in the room, finds the home's area and hands the
// lock cloud the building. The same contact page serves for repairs.

#include "bridge/native_manager.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/password_prompt.h"
#include "home/model/cache/main_data.h"
#include "locks/model/smart_lock.h"
#include "navigation/home.h"
#include "navigation/lock.h"

namespace domovane {
namespace {

// Rows of the Other table, which whoever configures the tables fills in.
constexpr char kInstallNumber[] = "Yeeuu_add";
constexpr char kRepairNumber[] = "yeeuu_maintain";
constexpr char kInstallerPassword[] = "yeeuu_pwd";

class AddSmartLockView : public QELSuperScene {
  void InitView() override {
    OnClick("back", Screens::Pop);
    OnClick("btn_call", Bind([this] { NativeManager::callEstate(phoneNumber); }));
    OnClick("btn_next", Bind([] { Screens::Enter(screen::CModuleSmartLockInstallPwdView); }));
  }

  void InitData() override {
    const AddLockParam param = EnterParam<AddLockParam>();
    const bool repair = param.type == AddLockParam::TYPE_MAINTAIN;
    if (!repair && param.room) CDataSmartLock::o().SetCurrentRoom(param.room);
    SetVisible("btn_next", !repair);
    SetText("topbar_title", repair ? "设备维修" : "智能门锁");
    SetText("text_label", repair ? "请联系禾川望客服人员进行维修" : "请联系禾川望施工人员进行安装");
    if (repair) SetText("text_note", "门锁出现故障时，请拨打客服电话预约，维修人员会上门检修。");
    if (const OtherConfig* row = TableCenter::o().OtherTable.Find(repair ? kRepairNumber : kInstallNumber))
      phoneNumber = row->content;
    if (!phoneNumber.empty()) SetText("text_phone", "联系电话：" + phoneNumber);
  }

  std::string phoneNumber = CApplicationConfig::o().CONTACT_NUMBER;
};

// The lock is created once a visit: a retry after a failure repeats only the steps that have not answered.
class SmartLockInstallPwdView : public PasswordPromptView {
  static constexpr int kCreated = 2;
  static constexpr int kAreas = 1;

  void OnInitPrompt() override {
    prompt().SetText("topbar_title", "安装密码");
    AddGlobalEventListener(CEventConsts::KDataSmartLockAddView,
                           Bind(&SmartLockInstallPwdView::OnStep, kCreated));
    AddGlobalEventListener(CEventConsts::KDataSmartLockGetAreaId,
                           Bind(&SmartLockInstallPwdView::OnStep, kAreas));
    AddGlobalEventListener(CEventConsts::KDataSmartLockbuildSuc,
                           Bind([] { Screens::PopTo(screen::CModuleMainIndex); }));
  }

  void OnConfirm(const std::string& typed) override {
    const OtherConfig* row = TableCenter::o().OtherTable.Find(kInstallerPassword);
    if (!row || row->content.empty() || typed != row->content) return Warn("安装密码不正确");
    Clear();
    CDataSmartLock& service = CDataSmartLock::o();
    if (!(type & kCreated)) service.AddLock();
    if (!(type & kAreas)) {
      const HousePtr home = CDataMainData::o().currentHome();
      service.lockAreas(home ? home->province : "", home ? home->city : "", home ? home->area : "");
    }
    if (type == (kCreated | kAreas)) service.uploadBuilding();
  }

  void OnStep(int step) {
    if (type & step) return;
    type |= step;
    if (type == (kCreated | kAreas)) CDataSmartLock::o().uploadBuilding();
  }

  int type = 0;  // The answers that have come.
};

}  // namespace

void BindAddLockScreens() {
  BindScreen<AddSmartLockView>(screen::CModuleAddSmartLockView, {"electronics-lock", "添加提示"});
  BindScreen<SmartLockInstallPwdView>(screen::CModuleSmartLockInstallPwdView);
}

}  // namespace domovane
