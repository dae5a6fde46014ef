// The web pages that the app shows inside itself: the shop and its two partner sites, and a page that hands a
// code to a device. Also the shop's address, which an edition has once `sim shop open`.
#include <fmt/format.h>

#include "base/text.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct ShopState {
  explicit ShopState(Simulator&) {}
  bool open = false;
  std::string address;  // Empty: the simulator's own shop page.
};

constexpr char kPageStyle[] =
    "body{margin:0;font-family:'Noto Sans CJK SC',sans-serif;background:#f3f5f8;color:#161b22}"
    "header{background:#1668dc;color:#fff;padding:48px 32px;font-size:40px;font-weight:bold}"
    "main{padding:32px;font-size:30px;line-height:1.6}"
    ".card{background:#fff;border-radius:28px;padding:32px;margin-bottom:24px}"
    "a{color:#1668dc;text-decoration:none}";

std::string Page(std::string_view title, std::string_view body, std::string_view script = {}) {
  return fmt::format(
      "<!DOCTYPE html><html lang=\"zh\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>{0}</title>"
      "<style>{1}</style></head><body><header>{0}</header><main>{2}</main><script>{3}</script></body></html>",
      title, kPageStyle, body, script);
}

std::string Card(std::string_view heading, std::string_view text) {
  return fmt::format("<div class=\"card\"><b>{}</b><p>{}</p></div>", heading, text);
}

std::string ShopPage(std::string_view name) {
  return Page(name, Card("智能灯泡 三只装", "¥ 129　<a href=\"shop-item.html\">查看详情</a>") +
                        Card("门窗传感器", "¥ 59　<a href=\"shop-item.html\">查看详情</a>") +
                        Card("智能插座", "¥ 39　<a href=\"shop-item.html\">查看详情</a>"));
}

// The page that the hardware test opens: it hands the app the code in its address, once it has loaded.
std::string CodePage(const std::string& signs) {
  const std::string escaped = text::PercentEncode(signs);
  return Page(
      "红外测试", Card("正在发送测试码", "测试码：" + escaped),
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
  if (name == "shop-item.html") html = Page("商品详情", Card("智能灯泡 三只装", "支持调光调色，语音控制。"));
  if (name == "code.html") html = CodePage(call.Text("signs"));
  if (name == "close.html")
    html =
        Page("活动", Card("活动已结束", ""), "setTimeout(function(){location.href='domovane:close';},50);");
  // It tells the app what cookies it found, and leaves one for the next time.
  if (name == "cookie.html")
    html =
        Page("活动", Card("欢迎回来", ""),
             "var seen=document.cookie;document.cookie='visited=1;max-age=3600';"
             "setTimeout(function(){location.href='domovane:close?seen='+encodeURIComponent(seen);},300);");
  // It tells the app which of the ways a page keeps things held something of an earlier visit, then keeps
  // something in each.
  if (name == "storage.html") html = Page("活动", Card("欢迎回来", ""), kStorageScript);
  if (name.starts_with("help/"))
    html = Page("帮助", Card("设备掉线怎么办", "请检查设备电源和家中的 Wi-Fi。"));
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
