// What the user is told about a command or a service's request, which takes the running app.

#include "account/model/connect_server.h"
#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/command_sender.h"
#include "home/model/control/data_control.h"
#include "home/model/services/data_dev.h"
#include "sim/demo/demo.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

constexpr SenderRow kLamp{"CDataLamp", "KDataLamp", kStatusOnly};

class ServiceRepliesTest : public Journey {
 protected:
  void SetUp() override {
    // Set-up has to end with the lamp in the cache, since the tests use Lamp() without checking
    // it. Login is answered later, hence the wait.
    AllowLog("no screen is bound");
    Start();
    CModuleConnectServer::o().Login(sim::demo::kMobile, sim::demo::kPassword);
    ASSERT_TRUE(WaitFor([] { return Lamp() != nullptr; }));
    AfterAction();
  }

  // Looks the record up anew at each call, so an expectation reads what the cache holds now and
  // not a pointer taken before a push.
  static DevicePtr Lamp() { return CDataMainData::o().GetDeviceByID("floor-lamp"); }

  // Enter comes before the sender is handed out, so that its commands are for the lamp.
  static CommandSender& OpenLamp() {
    CommandSender::Of(kLamp).Enter(CDataControl::o().ParamFor(*Lamp()));
    return CommandSender::Of(kLamp);
  }
};

TEST_F(ServiceRepliesTest, ACommandComesBackAsAPushOrAsAToast) {
  CommandSender& sender = OpenLamp();
  sender.SendData("status", "1");
  AfterAction();
  EXPECT_EQ(Lamp()->GetProperty("status"), "1");

  // The canned refusal carries its own codetxt, and that text is what the toast has to show.
  cloud().Override("remoteControll", JsonObject{{"code", 500}, {"codetxt", "设备忙"}});
  sender.SendData("status", "0");
  Until("text:设备忙");
}

TEST_F(ServiceRepliesTest, TheReviewModeOnlyReportsSuccess) {
  // With the flag set, success is reported although no request has reached the cloud.
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  OpenLamp().SendDataAsState();
  Until("text:操作成功");
  EXPECT_THAT(cloud().Requests("remoteControll"), testing::IsEmpty());
}

TEST_F(ServiceRepliesTest, OnlyASuccessRaisesItsEvent) {
  int moves = 0;
  CEventBus::o().AddEventListener("DeviceMoveSuc", Bind([&moves] { ++moves; }));
  CDataDev::o().MoveDevice("living-tv", "bedroom");
  Until("text:您已经成功移动设备");
  AfterAction();
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("living-tv")->homeGrid, "bedroom");

  // This refusal has no codetxt, so the text awaited below comes from the app. The count must stay
  // at 1.
  cloud().Override("moveDeviceToGrid", JsonObject{{"code", 203}});
  CDataDev::o().MoveDevice("living-tv", "living");
  Until("text:您的网络不稳定，请重试!");
  EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace domovane
