// A few words about a device that cannot be reached.
#include "account/model/person_center.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/fault_help.h"

namespace domovane {
namespace {

class FeedbackView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("sendButton", Bind(&FeedbackView::Send));
    AddGlobalEventListener(CDataConsts::KFeedback, [] {
      Tips::Show("发送成功");
      Screens::Pop();
    });
  }

  // Only an empty text is refused: a blank says something too.
  void Send() {
    const std::string message = text("msgTextField");
    if (message.empty()) return Tips::Show("反馈内容不能为空!");
    CDataFaultHelp::o().feedback(EnterParam<std::string>(), message);
  }
};

}  // namespace

void BindFeedbackScreen() {
  BindScreen<FeedbackView>(screen::CModuleFeedbackView, {"common", "反馈意见"});
}

}  // namespace domovane
