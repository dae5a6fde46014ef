// Learning one key: naming it, waiting for the press on the user's own remote, and how that ended.

#include <algorithm>

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "navigation/learning.h"
#include "navigation/panels.h"
#include "panels/base/learning_service.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-Radiofrequencyremotecontrol";

class VoviveAddStduyView : public QELSuperScene {
  static constexpr int kLongestName = 6;

  void InitView() override {
    OnClick("back", Screens::Pop);
    OnClick("btnclear", Bind([this] { SetText("name", ""); }));
    OnClick("btnnext", Bind(&VoviveAddStduyView::Next));
  }

  void Next() {
    const std::string name = text("name");
    if (name.empty()) return Tips::Show("请输入名称");
    if (text::Length(name) > kLongestName)
      return Tips::Show(CDataStringConsts::nameTooLong("长度", kLongestName));

    const auto param = EnterParam<NewKeyParam>();
    Screens::Pop();
    Screens::Enter(screen::CModuleVovivePressStduyView, {param.deviceId, "label", name, param.type});
  }
};

// Runs one attempt at a time, and hears of its outcome only while it is the page on top.
class VovivePressStduyView : public QELSuperScene {
  static constexpr double kWaitSeconds = 60;
  static constexpr int kPressAgain = 300;

  void InitEvent() override {
    AddNetListener(CNetMsgConsts::onMessage, Bind(&VovivePressStduyView::OnResult));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&VovivePressStduyView::OnHouseUpdate));
    AddGlobalEventListener(CDataConsts::KDataShenpinStudy, Bind(&VovivePressStduyView::Fail));
  }

  void InitView() override {
    _param = EnterParam<LearnKeyParam>();
    OnClick("back", Screens::Pop);
    OnClick("hw", Bind(&VovivePressStduyView::Repeat));

    if (_param.type == LearningRoute::Radio) {
      SetPage("radio/c1", _param.value == kQuickStudy ? "quick" : "key");
    } else {
      SetPage("c1", _param.type == LearningRoute::Speaker ? "speaker" : "unit");
    }
  }

  void InitData() override {
    _knownCodes = LearntCodes();
    Start(OnV2Unit() ? CDataVovive::kLearnOnV2 : CDataVovive::kLearn);
  }

  bool OnV2Unit() const { return _param.type == LearningRoute::V2Unit; }
  bool Listening() const { return !_succeeded && Screens::IsOnTop(screen::CModuleVovivePressStduyView); }

  void Send(int type) { CDataVovive::o().SetStduy(_param.deviceId, _param.name, _param.value, type); }

  // The last failure's reason stands until a success clears it, so a wait that runs out shows it again.
  void Start(int type) {
    Send(type);
    DelayCall(kWaitSeconds, Bind(&VovivePressStduyView::Fail));
  }

  void Repeat() {
    if (std::exchange(_succeeded, false)) _knownCodes = LearntCodes();
    Start(OnV2Unit() && !_inSecondStep ? CDataVovive::kLearnOnV2 : CDataVovive::kRepeat);
  }

  // A success clears the last failure's reason, whichever device it names; anything else counts only for
  // this attempt's device.
  void OnResult(const Json& push) {
    if (!Listening()) return;
    const bool namesDevice = json::Has(push, "deviceId");
    const bool ours = !namesDevice || json::Text(push, "deviceId") == _param.deviceId;
    const int code = json::Int(push, "code");
    if (code == ResponseStatus::kSuccess) CDataVovive::o().SetErrorMessage("");
    if (!ours) return;

    if (code == ResponseStatus::kSuccess) {
      if (namesDevice && json::Get(push, "studyKey").is_string()) Succeed();
    } else if (code == kPressAgain) {
      SetText("v2MsgShow", json::Text(push, "msgShow"));
      Send(CDataVovive::kLearn);
      _inSecondStep = true;
    } else {
      if (json::Has(push, "msgShow")) CDataVovive::o().SetErrorMessage(json::Text(push, "msgShow"));
      Fail();
    }
  }

  // What the cache holds for the key being learnt. Several keys may share a label.
  JsonArray LearntCodes() const {
    JsonArray codes;
    const DevicePtr device = CDataMainData::o().GetDeviceByID(_param.deviceId);
    if (!device) return codes;
    for (const auto& [key, study] : device->studyData) {
      if (study && study->bitLength != 0 && (_param.name == "label" ? study->label : key) == _param.value)
        codes.push_back(JsonArray{key, study->bitLength, study->data});
    }
    return codes;
  }

  void OnHouseUpdate() {
    const auto isNew = [this](const Json& code) { return std::ranges::count(_knownCodes, code) == 0; };
    if (Listening() && std::ranges::any_of(LearntCodes(), isNew)) Succeed();
  }

  void Succeed() {
    _succeeded = true;
    RemoveTimer(Bind(&VovivePressStduyView::Fail));
    // So that the device's panel fetches its extra keys anew.
    CDataVovive::o().SaveData(nullptr, _param.deviceId);
    Screens::Enter(screen::CModuleVoviveStduySucView, _param.type);
  }

  void Fail() {
    if (!Listening()) return;
    RemoveTimer(Bind(&VovivePressStduyView::Fail));
    Screens::Enter(screen::CModuleVoviveStduyFailView, _param.type);
  }

  LearnKeyParam _param;
  JsonArray _knownCodes;
  bool _succeeded = false;
  bool _inSecondStep = false;  // A V2 unit has asked for the second press.
};

class VoviveStduySucView : public QELSuperScene {
  void InitView() override {
    OnClick("back", Screens::Pop);
    OnClick("btn_ok", Bind(&VoviveStduySucView::ReturnToList));
  }

  void ReturnToList() {
    const bool radio = EnterParam<LearningRoute>() == LearningRoute::Radio;
    if (!Screens::PopTo(radio ? screen::CModuleVoviveStudyView : screen::CModuleMusicBoxIRLearning))
      Screens::Pop();
  }
};

class VoviveStduyFailView : public VoviveStduySucView {
  void InitData() override {
    if (const std::string& reason = CDataVovive::o().errormsg(); !reason.empty()) SetText("errorMsg", reason);
  }
};

}  // namespace

void BindLearningSteps() {
  BindScreen<VoviveAddStduyView>(screen::CModuleVoviveAddStduyView, {kPackage, "增加按键"});
  BindScreen<VovivePressStduyView>(screen::CModuleVovivePressStduyView, {kPackage, "按键学习"});
  BindScreen<VoviveStduySucView>(screen::CModuleVoviveStduySucView, {kPackage, "学习成功"});
  BindScreen<VoviveStduyFailView>(screen::CModuleVoviveStduyFailView, {kPackage, "学习失败"});
}

}  // namespace domovane
