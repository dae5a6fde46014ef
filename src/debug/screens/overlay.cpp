// The debug overlay: a small key over every screen that opens the kept errors, the network log, the
// user's settings, the server switcher and a few checks of the phone. It lives on the root's debug layer,
// never on the scene stack, and only while debug logging is on.

#include <fmt/core.h>

#include <map>

#include "account/model/auth.h"
#include "base/log.h"
#include "bridge/native_manager.h"
#include "debug/model/consts.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/scene/scene_module.h"
#include "framework/view/root_node.h"
#include "navigation/debug.h"

namespace domovane {
namespace {

// What the detail view shows of one entry at most.
constexpr std::size_t kDetailCharacters = 12000;
// The package of every debug view.
constexpr char kPackage[] = "common";

// The first `count` characters of UTF-8 text, so that no character is cut in two.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
    do ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  }
  return text.substr(0, at);
}

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

// A view of the debug layer. It removes and disposes itself when closed.
class DebugLayerView : public QELSuperScene {
 public:
  template <class View, class... Args>
  static void Open(std::string_view component, Args&&... args) {
    // "common" is held for the whole run.
    QELRootNode::o().debugLayer().AddChild(
        ui::Create<View>(kPackage, component, std::forward<Args>(args)...));
  }

 protected:
  void InitView() override {
    OnClick("closeButton", Bind(&DebugLayerView::Dispose));
    OnClick("clearButton", Bind(&DebugLayerView::OnClear));
    InitBox();
  }

  virtual void InitBox() {}
  // Empties what the view shows, and closes it; some views have nothing to empty.
  virtual void OnClear() {}

  void ShowText(std::string_view heading, std::string_view text) {
    SetText("heading", heading);
    SetText("textarea/textarea", text);
  }
};

class DebugErrorView : public DebugLayerView {
  void InitBox() override {
    std::string text;
    for (const std::string& entry : DebugData::o().errorList) text += entry + "\n\n";
    ShowText("错误", text);
  }

  void OnClear() override {
    DebugData::ClearError();
    Dispose();
  }
};

class DebugNetLogDetailView : public DebugLayerView {
 public:
  explicit DebugNetLogDetailView(NetworkLogData entry) : _entry(std::move(entry)) {}

 private:
  void InitBox() override {
    const std::string content = _entry.content.empty() ? "" : CLog::FormatJson(_entry.content);
    ShowText("网络记录", FirstCharacters(_entry.title + "\n" + content, kDetailCharacters));
  }

  NetworkLogData _entry;
};

class DebugNetLogView : public DebugLayerView {
  void InitBox() override {
    SetText("heading", "网络记录");
    _entries.assign(DebugData::o().networkLogList.begin(), DebugData::o().networkLogList.end());
    _list.SetVirtual();
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      const NetworkLogData& entry = _entries.at(index);
      row.SetText("title", fmt::format("{} {} {}", entry.time.Format("HH:mm:ss"),
                                       entry.time.millisOfDay() % 1000, entry.title));
    }));
    _list.OnItemClick(Bind([this](int index) {
      DebugLayerView::Open<DebugNetLogDetailView>("debug显示框", _entries.at(index));
    }));
    _list.SetCount(std::ssize(_entries));
  }

  void OnClear() override {
    DebugData::ClearNetLog();
    Dispose();
  }

  std::vector<NetworkLogData> _entries;
  ui::List& _list = Child<ui::List>("list");
};

class DebugUserInfoView : public DebugLayerView {
  void InitBox() override {
    const CApplicationConfig& config = CApplicationConfig::o();
    const CDataAuth& user = CDataAuth::o();
    ShowText("用户与服务器",
             fmt::format("用户ID: {}\n用户手机: {}\n服务器ip: {}\n服务器端口: {}\n是否检测更新: {}\n"
                         "测试服还是正式服: {}\nwez ip: {}\nwez 端口: {}",
                         user.uid(), user.mobile(), config.SERVER_ADDR, config.SERVER_PORT,
                         TrueOrFalse(config.CHECK_UPDATE), config.SERVER_TYPE, config.WEZ_SERVER_ADDR,
                         config.WEZ_SERVER_PORT));
  }
};

// The overlay itself: a key that shows or hides the others.
class DebugView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDebugError, Bind([this] { MarkErrors(true); }));
  }

  void InitView() override {
    SetVisible("buttons", false);
    OnClick("debugButton", Bind([this] { SetVisible("buttons", !Child("buttons").visible()); }));
    // The switcher opens beneath the overlay, which folds its keys away so as not to cover it.
    OnClick("serverurl", Bind([this] {
              SetVisible("buttons", false);
              Screens::Enter(screen::CModuleSwitcher);
            }));
    OnClick("error", Bind([this] {
              MarkErrors(false);
              DebugLayerView::Open<DebugErrorView>("debug显示框");
            }));
    OnClick("netmsg", [] { DebugLayerView::Open<DebugNetLogView>("debugNetLog"); });
    OnClick("userInfo", [] { DebugLayerView::Open<DebugUserInfoView>("debug显示框"); });
    OnClick("close", Bind(&DebugView::Dispose));
    OnClick("test1",
            [] { DebugData::AddNetworkLog("hasLocation", TrueOrFalse(NativeManager::IsLocationEnabled())); });
    OnClick("test2", NativeManager::JumpToAppSetting);
    OnClick("test3", NativeManager::JumpToWifiSetting);
    OnClick("test4", [] {
      DebugData::AddNetworkLog("getWifiFrequency", std::to_string(NativeManager::getWifiFrequency()));
    });
    OnClick("test5", [] {
      DebugData::AddNetworkLog("isWifiConnected", TrueOrFalse(NativeManager::isWifiConnected()));
    });
  }

  // Red while an error is unread; read, the keys take their own colour again.
  void MarkErrors(bool marked) {
    for (const char* label : kMarked) {
      ui::Object& title = Child(label);
      if (!_plain.contains(label)) {
        const Json color = title.Get("color");
        _plain[label] = color.is_string() ? std::string(color.get_string()) : "text";
      }
      title.SetColor(marked ? "fault" : _plain[label]);
    }
  }

  static constexpr const char* kMarked[] = {"debugButton/title", "error/title"};
  std::map<std::string, std::string> _plain;
};

// At most one overlay, and only while debug logging is on. Closing it lets a later entry make a new one.
class CModuleDebugView : public CSceneModule<CModuleDebugView, DebugView> {
 public:
  CModuleDebugView() : CSceneModule("DebugView", kPackage, "debug主界面") {}

 private:
  bool Admits(const Param&) override { return CLog::isDebug(); }

  void Show() override {
    if (!view()->parent()) QELRootNode::o().debugLayer().AddChildAt(*view(), -1);
  }
};

}  // namespace

void BindDebugOverlay() {
  BindModule<CModuleDebugView>(screen::DebugView);
}

}  // namespace domovane
