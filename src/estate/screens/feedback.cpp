// Writing to the property company, with up to three photos that go to the image server as they are added;
// and the same page as a reply within a feedback's thread.
#include "account/screens/photo_dialog.h"
#include "bridge/consts.h"
#include "estate/model/estate.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/estate.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

constexpr char kInput[] = "input";
constexpr char kError[] = "com_error";
constexpr char kPhotos[] = "tableview";
constexpr char kEmptyText[] = "反馈内容不能为空!";

// How the two pages differ.
struct AnswerLayout {
  const char* pageTitle;
  const char* title;
  double around;  // the height of the area around the text
  bool reply;     // sends as a reply in the thread, with the reply key
};

class EstateAnswerBaseView : public QELSuperScene {
 public:
  explicit EstateAnswerBaseView(AnswerLayout layout) : _layout(layout) {}

 protected:
  virtual void OnSend() = 0;
  virtual void OnRecord() = 0;

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("com_send", Bind(&EstateAnswerBaseView::OnSend));
    OnClick("com_reply", Bind(&EstateAnswerBaseView::Reply));
    OnClick("com_record", Bind(&EstateAnswerBaseView::OnRecord));
    OnChanged(kInput, Bind([this] { CheckText(); }));
    ui::List& photos = Child<ui::List>(kPhotos);
    photos.SetRenderer(Bind(&EstateAnswerBaseView::DrawSlot));
    photos.SetCount(0);

    SetText("text_page_title", _layout.pageTitle);
    SetText("text_title", _layout.title);
    Child<ui::Component>("auxiliary").SetHeight(_layout.around);
    SetVisible("text_prompt", !_layout.reply);
    SetVisible("com_send", !_layout.reply);
    SetVisible("com_reply", _layout.reply);
    // The history opens from the feedback page; a reply comes from it.
    SetVisible("com_record", !_layout.reply);
    SetVisible(kError, false);
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddPic, Bind(&EstateAnswerBaseView::OnPicture));
    AddGlobalEventListener(CDataConsts::KDataPicRefresh, Bind(&EstateAnswerBaseView::DrawPhotos));
  }

  void InitData() override {
    CDataEstateMainData::o().Join();
    CDataEstateAnswer::o().InitPic();
  }

  void OnDispose() override { Leave(); }

  // The text and photos go; so does the wish for a picture.
  void Leave() {
    _sent = false;
    _askedForPicture = false;
    SetText(kInput, "");
    CDataEstateAnswer::o().InitPic();
  }

  // True when there is something to send.
  bool CheckText() {
    const bool written = !text(kInput).empty();
    SetVisible(kError, !written);
    if (!written) SetText(kError, CDataStringConsts::nameEmpty("内容"));
    return written;
  }

  std::string Written() { return text(kInput); }

  // Sends the words as a feedback, unless one is on its way already.
  void SendFeedback() {
    const std::string written = Written();
    if (written.empty()) return Tips::Show(kEmptyText);
    if (CDataEstateAnswer::o().SendMyEstateQuestion(written)) _sent = true;
  }

  // Whether this page's own words went and are awaited: a success of a page left before it was answered
  // closes no page that is being written.
  bool sent() const { return _sent; }

 private:
  void Reply() {
    if (CheckText() && CDataEstateAnswer::o().ReplyMyEstateQuestion(Written())) _sent = true;
  }

  // A picture that another screen asked for is that screen's.
  void OnPicture(const EventContext& event) {
    if (!std::exchange(_askedForPicture, false)) return;
    if (const auto* bytes = event.DataIf<std::string>()) CDataEstateAnswer::o().AddPic(*bytes);
  }

  void DrawPhotos() { Child<ui::List>(kPhotos).SetCount(std::ssize(CDataEstateAnswer::o().listPic())); }

  void DrawSlot(ui::Component& item, int index) {
    const DModelEstateAddPic& pic = CDataEstateAnswer::o().listPic()[index];
    item.OnClick("com_delete", Bind([index] { CDataEstateAnswer::o().deletePic(index); }));
    item.OnClick("com_addpic", Bind([this] {
                   ReplacePhotoDialog::PopWithMessage(Bind([this] { _askedForPicture = true; }));
                 }));
    item.OnClick("reupload", Bind([index] { CDataEstateAnswer::o().upLoadImage(index); }));
    item.SetVisible("com_addpic", pic.isAdd);
    item.SetVisible("com_delete", !pic.isAdd);
    item.SetVisible("loader", !pic.isAdd);
    item.SetVisible("loading", !pic.isAdd && pic.flag == DModelEstateAddPic::FLAG_ADDPIC_UPLOADING);
    item.SetVisible("reupload", !pic.isAdd && pic.flag == DModelEstateAddPic::FLAG_ADDPIC_REUPLOAD);
    if (pic.isAdd) return;
    const ui::PicturePtr picture = ui::Picture::Decode(pic.imageData);
    item.Child<ui::Loader>("loader").SetPicture(picture ? picture->Scaled(kThumb, kThumb) : nullptr);
  }

  static constexpr int kThumb = 158;

  AnswerLayout _layout;
  bool _askedForPicture = false;
  bool _sent = false;
};

class EstateAnswerView : public EstateAnswerBaseView {
 public:
  EstateAnswerView()
      : EstateAnswerBaseView(
            {.pageTitle = "物业反馈", .title = "写下您的反馈", .around = 100, .reply = false}) {}

 private:
  void InitView() override {
    EstateAnswerBaseView::InitView();
    if (CApplicationConfig::o().edition().repairFeedback) {
      SetText("text_page_title", "报修反馈");
      SetText("text_prompt", "欢迎向我们反馈您的一切问题和建议！");
    }
  }

  void InitEvent() override {
    EstateAnswerBaseView::InitEvent();
    AddGlobalEventListener(CEventConsts::KEventAnswerSendSuccess, Bind([this] {
                             if (sent()) OnRecord();
                           }));
  }

  // The feedback goes to the property company; its history opens once it has arrived there.
  void OnSend() override { SendFeedback(); }

  // The history takes this page's place.
  void OnRecord() override {
    Leave();
    Screens::Pop();
    Screens::Enter(screen::CModuleEstateMyAnswerView);
  }
};

class EstateAnswerReplyView : public EstateAnswerBaseView {
 public:
  EstateAnswerReplyView()
      : EstateAnswerBaseView({.pageTitle = "回复反馈", .title = "回复", .around = 0, .reply = true}) {}

 private:
  void InitEvent() override {
    EstateAnswerBaseView::InitEvent();
    AddGlobalEventListener(CEventConsts::KEventReplySuccess, Bind([this] {
                             if (sent()) Screens::Pop();
                           }));
  }

  void OnSend() override { SendFeedback(); }

  void OnRecord() override { Screens::Enter(screen::CModuleEstateMyAnswerView); }
};

}  // namespace

void BindEstateFeedback() {
  BindScreen<EstateAnswerView>(screen::CmoduleEstateAnswerView, {"estate", "物业反馈V1"});
  BindScreen<EstateAnswerReplyView>(screen::CmoduleEstateAnswerReplyView, {"estate", "物业反馈V1"});
}

}  // namespace domovane
