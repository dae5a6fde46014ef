// The banner of a notice pushed while the app runs. There is one at most: a second push takes it over.
#include "account/model/push_notice.h"
#include "framework/view/window.h"

namespace domovane {
namespace {

constexpr double kShownSeconds = 3;

class GeTuiDialog : public QELWindow {
 public:
  static constexpr int GETUI_TYPE_EZO = 11;
  static constexpr int GETUI_TYPE_EZO_CAMERA = 12;
  static constexpr int GETUI_TYPE_WEATH = 21;
  static constexpr int GETUI_TYPE_DEVICE = 22;
  static constexpr int GETUI_TYPE_NEWS = 23;

  GeTuiDialog() : QELWindow("common", "个推推送提示框") { _disableTouchOnAnim = false; }

  static std::shared_ptr<GeTuiDialog> PopWithMessage(const DModelGetuiInfo& info, Callback<> onConfirm) {
    std::shared_ptr<GeTuiDialog> banner = instance().lock();
    if (!banner || banner->closing()) {
      banner = std::make_shared<GeTuiDialog>();
      instance() = banner;
      banner->Pop();
    }
    banner->_info = info;
    banner->_onConfirm = std::move(onConfirm);
    banner->Refresh();
    return banner;
  }

 private:
  static std::weak_ptr<GeTuiDialog>& instance() {
    static std::weak_ptr<GeTuiDialog> open;
    return open;
  }

  void OnInitialize() override {
    QELWindow::OnInitialize();
    content().OnClick("content/openButton", Bind(&GeTuiDialog::Open));
  }

  // A kind that has no colour keeps the one that shows.
  void Refresh() {
    content().SetText("content/title", _info.title);
    RemoveTimer(Bind(&GeTuiDialog::Dismiss));
    DelayCall(kShownSeconds, Bind(&GeTuiDialog::Dismiss));
    switch (_info.id) {
      case GETUI_TYPE_EZO:
      case GETUI_TYPE_EZO_CAMERA:
        return content().SetPage("content/c1", "red");
      case GETUI_TYPE_WEATH:
        return content().SetPage("content/c1", "blue");
      case GETUI_TYPE_DEVICE:
      case GETUI_TYPE_NEWS:
        return content().SetPage("content/c1", "green");
      default:
        return;
    }
  }

  void Dismiss() { Close(); }

  void Open() {
    RemoveTimer(Bind(&GeTuiDialog::Dismiss));
    Close(_onConfirm);
  }

  DModelGetuiInfo _info;
  Callback<> _onConfirm;
};

}  // namespace

void BindPushBanner() {
  CModulePushNotice::SetBanner([](const DModelGetuiInfo& info, Callback<> onConfirm) {
    GeTuiDialog::PopWithMessage(info, std::move(onConfirm));
  });
}

}  // namespace domovane
