#include "sim/phone/screen.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>

#include "framework/view/window.h"
#include "platform/engine/application.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kPackage[] = "phone";
// As long as a phone leaves a notice up; a tap puts it away sooner.
constexpr double kNoticeSeconds = 5;
constexpr std::string_view kNoticePages[] = {"message", "browser", "download"};

// The phone's looks lie above everything of the app's, even its dialogs and its busy indicator.
ui::Component& PhoneLayer() {
  return QELRootNode::o().debugLayer();
}

// Without the app's window (a simulator that serves another app, or none) the terminal is all there is.
bool Shows() {
  return Application::Exists();
}

void Say(std::string_view line) {
  fmt::print(stderr, "模拟手机 {}\n", line);
  std::fflush(stderr);
}

class PhoneNotice : public QELWindow {
 public:
  PhoneNotice() : QELWindow(kPackage, "手机通知") { _disableTouchOnAnim = false; }

  static void Show(PhoneScreen::App app, std::string_view source, std::string_view title,
                   std::string_view text) {
    std::shared_ptr<PhoneNotice> notice = open().lock();
    if (!notice || notice->closing()) {
      notice = std::make_shared<PhoneNotice>();
      open() = notice;
      notice->Pop(&PhoneLayer());
    }
    notice->Refresh(app, source, title, text);
  }

 private:
  void Refresh(PhoneScreen::App app, std::string_view source, std::string_view title, std::string_view text) {
    content().SetPage("content/c1", kNoticePages[static_cast<int>(app)]);
    content().SetText("content/appName", source);
    content().SetText("content/title", title);
    content().SetText("content/text", text);
    RemoveTimer(Bind(&PhoneNotice::Dismiss));
    DelayCall(kNoticeSeconds, Bind(&PhoneNotice::Dismiss));
  }

  static std::weak_ptr<PhoneNotice>& open() {
    static std::weak_ptr<PhoneNotice> shown;
    return shown;
  }

  void OnInitialize() override {
    QELWindow::OnInitialize();
    content().OnClick("content/closeButton", Bind(&PhoneNotice::Dismiss));
  }

  void Dismiss() { Close(); }
};

// Calls nobody: the call key shows the call going out, and hanging up or the cross goes back to the app.
class PhoneDialler : public QELDialog {
 public:
  explicit PhoneDialler(std::string_view number) : QELDialog(kPackage, "拨号") {
    content().SetText("content/number", number);
    content().SetPage("content/c1", "dial");
  }

 private:
  void OnInitialize() override {
    QELDialog::OnInitialize();
    content().OnClick("content/callButton", Bind([this] { content().SetPage("content/c1", "calling"); }));
    for (const char* away : {"content/hangUpButton", "content/cancelButton", "blankButton"})
      content().OnClick(away, Bind(&PhoneDialler::HangUp));
  }

  void HangUp() { Close(); }
};

// "tel:400-820-8820", "tel://400-820-8820" and "TEL:..." alike.
std::optional<std::string_view> NumberOf(std::string_view url) {
  constexpr std::string_view kScheme = "tel:";
  if (url.size() < kScheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return std::nullopt;
  }
  url.remove_prefix(kScheme.size());
  while (url.starts_with('/')) url.remove_prefix(1);
  return url;
}

}  // namespace

void PhoneScreen::Notify(App app, std::string_view source, std::string_view title, std::string_view text) {
  Say(fmt::format("［{}］{}：{}", source, title, text));
  if (Shows()) PhoneNotice::Show(app, source, title, text);
}

void PhoneScreen::ReceiveText(std::string_view sender, std::string_view body) {
  Notify(App::Messages, "短信", sender, body);
}

void PhoneScreen::Open(std::string_view url) {
  if (const auto number = NumberOf(url)) return Dial(*number);
  Notify(App::Browser, "浏览器", "已在浏览器中打开", url);
}

void PhoneScreen::Dial(std::string_view number) {
  Say(fmt::format("［电话］拨号 {}", number));
  if (Shows()) std::make_shared<PhoneDialler>(number)->Pop(&PhoneLayer());
}

void InstallPhoneScreen(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  PhoneScreen& screen = sim.Get<PhoneScreen>();
  phone.OnOpenUrl([&screen](const std::string& url) { screen.Open(url); });
  // The shell downloads a new version itself, and says so at the top of the screen.
  phone.On("EnforceDownloadApk", [&screen](const ShellCall& call) {
    screen.Notify(PhoneScreen::App::Downloads, "下载", "正在下载新版本", call.Text(0));
  });
}

}  // namespace domovane::sim
