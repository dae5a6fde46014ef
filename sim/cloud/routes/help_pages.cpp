// The help site: the pages that the panels and set-up screens open in the web view, each naming what a
// device understands by voice or what the user must check. Under the simulator the site is this server.
#include <string_view>

#include "sim/cloud/routes/page_look.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// The defaults suit a page on controlling a device by voice, so such a row gives just the name,
// title and body. A page of another sort has to give icon, lead and foot as well, in this order.
// The views do not own their text, so they must point at literals.
struct HelpPage {
  std::string_view name;
  std::string_view title;
  std::string_view body;  // Steps, one a line.
  std::string_view icon = "record_voice_over";
  std::string_view lead = "对音箱说出下面的话，就能用声音控制它";
  std::string_view foot = "改过设备的名称或房间后，请让音箱同步一次设备，说法才会跟着变。";
};

constexpr std::string_view kSpeakerLead = "让它替你控制本App里的设备";
constexpr std::string_view kSpeakerFoot = "绑定后说话时带上房间名，音箱就知道你说的是哪一台。";

// The handler searches this table by name, so a new page needs a row here and no route of its own.
constexpr HelpPage kPages[] = {
    {"fan_yongqi.html", "智能月光扇 语音控制",
     "对音箱说：“打开风扇”“关闭风扇”。\n"
     "调节风速：“风扇风速调到十档”，风速共二十五档。\n"
     "灯光：“打开风扇灯”“风扇灯调亮一点”，亮度共五十档。\n"
     "定时：“风扇两小时后关闭”。"},
    {"bedController.html", "温控床 语音控制",
     "对音箱说：“打开左边床垫”“关闭右边床垫”。\n"
     "温度：“左边床垫温度调到四十度”，加热模式下为四十到六十度，睡眠模式下为二十到四十度。\n"
     "模式：“右边床垫切换到睡眠模式”。\n"
     "定时：“左边床垫九十分钟后关闭”。"},
    {"bathHeater.html", "语音玩转浴霸",
     "对音箱说：“打开浴霸取暖”“浴霸换气”“关闭浴霸照明”，或者“关闭浴霸”。\n"
     "吹风、干燥和音乐也可以这样说：“打开浴霸吹风”。"},
    {"bathHeater_outaman.html", "浴霸 语音控制", "对音箱说：“打开浴霸”“浴霸开始取暖”“关闭浴霸照明”。"},
    {"bathHeater_pinge.html", "浴霸 语音控制", "对音箱说：“打开浴霸”“浴霸开始换气”“关闭浴霸”。"},
    {"hanger.html", "语音玩转晾衣架",
     "对音箱说：“打开晾衣架照明”“晾衣架升起来”“晾衣架降下来”，或者“晾衣架停止”。\n"
     "烘干、风干和消毒也可以这样说：“打开晾衣架烘干”。"},
    {"baiduReadme.html", "小度音箱",
     "在小度App的“技能”里找到本App并绑定账号。\n"
     "绑定后对音箱说：“小度小度，打开客厅的灯”。\n"
     "在本App中改过的设备名称，对音箱说“小度小度，同步设备”即可更新。",
     "speaker", kSpeakerLead, kSpeakerFoot},
    {"aligenieReadme.html", "天猫精灵",
     "在天猫精灵App的“我家”里添加本App的设备并登录账号。\n"
     "绑定后对音箱说：“天猫精灵，打开卧室的空调”。",
     "speaker", kSpeakerLead, kSpeakerFoot},
    {"xiaoaiReadme.html", "小爱同学",
     "在米家App的“其他平台设备”里添加本App并登录账号。\n"
     "绑定后对音箱说：“小爱同学，关闭书房的灯”。",
     "speaker", kSpeakerLead, kSpeakerFoot},
    {"windowOpener.html", "推窗器 语音控制", "对音箱说：“打开推窗器”“关闭推窗器”“推窗器停止”。"},
    {"curtain.html", "窗帘 语音控制", "对音箱说：“打开窗帘”“关闭窗帘”“窗帘打开一半”。"},
    {"wifi24g.html", "如何连接2.4G网络",
     "设备只能连接2.4G的无线网络。\n"
     "双频路由器请在设置里分开2.4G和5G，或为2.4G另起一个名称。\n"
     "名称中带有“5G”的网络通常是5G网络。",
     "wifi", "设备连不上网时，先看看这几点", "改好后回到App，重新选择网络并输入密码。"},
};

// The title is used twice, for the document and for the heading on the page.
std::string Render(const HelpPage& page) {
  return page::Document(page.title, page::Hero(page.icon, page.title, page.lead) + page::Steps(page.body) +
                                        page::Foot(page.foot));
}

}  // namespace

void InstallHelpPages(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  // The address given to the app and the prefix registered below must name the same path, or the
  // app's links would miss the handler.
  sim.settings()["HELP_WEB_URL"] = cloud.HttpUrl("help/");
  cloud.OnHttp("help/", [](HttpCall& call) {
    std::string_view name = call.path;
    // Cuts "help/curtain.html?x=1" down to "curtain.html": first up to the slash, then from the
    // question mark on. Without a slash, npos + 1 wraps to 0 and nothing is cut; without a
    // question mark, substr keeps the whole rest.
    name.remove_prefix(name.find('/') + 1);
    name = name.substr(0, name.find('?'));
    for (const HelpPage& page : kPages) {
      if (page.name == name) return call.Send(Render(page), "text/html; charset=utf-8");
    }
    // Reached when no page matched, since a match returns from within the loop. An empty name ends
    // here too.
    call.status = kNotFound;
    call.Send("no such page", "text/plain");
  });
}

}  // namespace domovane::sim
