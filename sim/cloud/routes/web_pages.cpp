// The web pages that the app shows inside itself: the shop and its two partner sites, and a page that hands a
// code to a device. Also the shop's address, which an edition has once `sim shop open`.
#include <fmt/format.h>

#include "base/text.h"
#include "sim/cloud/routes/page_look.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct ShopState {
  explicit ShopState(Simulator&) {}
  bool open = false;
  std::string address;  // Empty: the simulator's own shop page.
};

// The products of every shop, each a row that leads to its page.
std::string Products() {
  const auto product = [](std::string_view icon, std::string_view name, std::string_view detail,
                          std::string_view price) {
    return fmt::format("<a href=\"shop-item.html\">{}</a>", page::Row(icon, name, detail, price));
  };
  return page::Card(product("lightbulb", "智能灯泡 三只装", "调光调色，能用语音控制", "¥129") +
                    product("sensor_door", "门窗传感器", "门窗一开，手机就知道", "¥59") +
                    product("power", "智能插座", "定时通断，统计电量", "¥39") +
                    product("thermostat", "温湿度传感器", "联动空调和加湿器", "¥49"));
}

std::string ShopPage(std::string_view name) {
  return page::Document(name, page::Hero("storefront", name, "精选智能家居，下单后送货上门") + Products() +
                                  page::Foot("价格以结算页为准，七天内可无理由退货。"));
}

std::string ItemPage() {
  return page::Document(
      "商品详情", page::Hero("lightbulb", "智能灯泡 三只装", "¥129 · 包邮") +
                      page::Card("<p>一千六百万种颜色，亮度从百分之一调到百分之百。</p>"
                                 "<p>接入主控后，可以在App里定时开关，也能对音箱说“打开客厅的灯”。</p>") +
                      page::Foot("现在下单，预计两天内送达。"));
}

// A page that the app meets only for a moment: it speaks to the app as soon as it has loaded.
std::string Notice(std::string_view icon, std::string_view title, std::string_view lead,
                   std::string_view script) {
  return page::Document(title, page::Hero(icon, title, lead), script);
}

// The page that the hardware test opens: it hands the app the code in its address, once it has loaded.
std::string CodePage(const std::string& signs) {
  const std::string escaped = text::PercentEncode(signs);
  return Notice(
      "settings_remote", "红外测试", "正在发送测试码：" + escaped,
      fmt::format("setTimeout(function(){{location.href='domovane:showTitle?signs={}';}},50);", escaped));
}

constexpr char kStorageScript[] = R"(
var found = [];
if (localStorage.getItem('kept')) found.push('local');
if (sessionStorage.getItem('kept')) found.push('session');
if (document.cookie.indexOf('kept=1') >= 0) found.push('cookie');
localStorage.setItem('kept', '1');
sessionStorage.setItem('kept', '1');
document.cookie = 'kept=1;max-age=3600';
var cache = caches.open('kept').then(function (c) {
  return c.match('/kept').then(function (r) {
    if (r) found.push('cache');
    return c.put('/kept', new Response('1'));
  });
});
var db = new Promise(function (done) {
  var open = indexedDB.open('kept', 1);
  open.onupgradeneeded = function () { open.result.createObjectStore('s'); };
  open.onerror = done;
  open.onsuccess = function () {
    var t = open.result.transaction('s', 'readwrite');
    var read = t.objectStore('s').get('kept');
    read.onsuccess = function () {
      if (read.result) found.push('indexeddb');
      t.objectStore('s').put(1, 'kept');
    };
    t.oncomplete = t.onerror = function () { open.result.close(); done(); };
  };
});
Promise.all([cache, db]).then(function () {
  location.href = 'domovane:close?found=' + encodeURIComponent(found.sort().join(' '));
}, function (e) {
  location.href = 'domovane:close?found=' + encodeURIComponent('error ' + e);
});
)";

void Serve(HttpCall& call) {
  const std::string name = call.path.substr(std::string_view("pages/").size());
  std::string html;
  if (name == "shop.html") html = ShopPage("岚衡商城");
  if (name == "shop-suning.html") html = ShopPage("苏宁智能家居馆");
  if (name == "shop-jd.html") html = ShopPage("京东智能家居馆");
  if (name == "shop-item.html") html = ItemPage();
  if (name == "code.html") html = CodePage(call.Text("signs"));
  if (name == "close.html")
    html = Notice("event_busy", "活动已结束", "感谢关注，下次活动再见",
                  "setTimeout(function(){location.href='domovane:close';},50);");
  // It tells the app what cookies it found, and leaves one for the next time.
  if (name == "cookie.html")
    html =
        Notice("celebration", "欢迎回来", "正在为你打开活动",
               "var seen=document.cookie;document.cookie='visited=1;max-age=3600';"
               "setTimeout(function(){location.href='domovane:close?seen='+encodeURIComponent(seen);},300);");
  // It tells the app which of the ways a page keeps things held something of an earlier visit, then keeps
  // something in each.
  if (name == "storage.html") html = Notice("celebration", "欢迎回来", "正在为你打开活动", kStorageScript);
  if (html.empty()) {
    call.status = kNotFound;
    return call.Send("not found", "text/plain");
  }
  call.Send(std::move(html), "text/html; charset=utf-8");
}

}  // namespace

void InstallWebPages(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  ShopState& shop = sim.Get<ShopState>();
  sim.settings()["SUNING_SHOP_URL"] = cloud.HttpUrl("pages/shop-suning.html");
  sim.settings()["JINDONG_SHOP_URL"] = cloud.HttpUrl("pages/shop-jd.html");
  cloud.OnHttp("pages/", Serve);
  // The maker's mall, which knows its user by the number and the login token.
  cloud.OnHttp("index.do", [&cloud](HttpCall& call) {
    if (call.Text("userFrom") != "app" || !cloud.accounts().Find(call.Required("mobile")))
      throw Refusal{kBadRequest, "the mall knows no such user"};
    call.Send(ShopPage(call.Text("productName").empty() ? "岚衡商城" : "搜索结果"),
              "text/html; charset=utf-8");
  });

  // The app asks at each login. An answer without a "url" says that the edition has no shop.
  cloud.OnHttp("getShopAddr", [&shop, &cloud](HttpCall& call) {
    call.Required("packageName");
    if (shop.open) call.reply["url"] = shop.address.empty() ? cloud.HttpUrl("pages/shop.html") : shop.address;
  });
  sim.commands().AddAction(
      "shop", "open [ADDRESS]|closed",
      "whether the edition has a shop, from the next login on, and at what address",
      [&shop](const Words& words) {
        const bool open = words.at(0) == "open";
        if ((!open && words.at(0) != "closed") || words.size() > (open ? 2 : 1))
          throw Refusal{kBadRequest, "the shop is open, at an address if given, or closed"};
        shop.open = open;
        shop.address = words.size() > 1 ? words[1] : "";
      });
}

}  // namespace domovane::sim
