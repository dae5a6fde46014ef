// The message centre's notices: a list for each account, newest first, handed out a page at a time, with
// read marks. The demo account starts with a fortnight of them. `sim notice KIND TITLE` files a new one and
// pushes it to the phone, as the push service would.
#include <fmt/format.h>

#include "base/text.h"
#include "platform/engine/clock.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct Sample {
  int noticeType;
  const char* title;
  const char* content;
  const char* summary;
};

// A notice's type chooses its colour in the app: 1 an alarm, 2 the weather, 3 a device, 10 news.
constexpr Sample kSamples[] = {
    {2, "暴雨蓝色预警", "市气象台发布暴雨蓝色预警：预计未来12小时内本地将出现50毫米以上降雨，请关好门窗。",
     ""},
    {3, "客厅空调已关闭", "客厅空调按定时“离家”于 08:30 关闭。", "按定时关闭"},
    {1, "门窗传感器告警", "主卧窗户在布防时段被打开，请确认家中安全。", ""},
    {10, "新功能：场景一键执行", "现在可以在首页长按场景卡片，一键执行整套设备动作。",
     "首页长按场景卡片即可执行"},
    {3, "主控已重新上线", "一楼主控断开 12 分钟后重新连接。", ""},
    {2, "高温橙色预警", "预计明天最高气温将达到37℃，请注意防暑降温。", ""},
    {1, "烟雾报警", "厨房烟雾传感器检测到烟雾，已自动打开排气扇。", ""},
    {10, "系统维护通知", "本周六凌晨 2:00 至 4:00 服务器维护，期间远程控制可能短暂中断。", ""},
    {3, "窗帘电机低电量", "书房窗帘电机电量低于 10%，请及时充电。", ""},
    {2, "大风黄色预警", "预计今天下午有 7 级阵风，请收好阳台晾晒衣物。", ""},
    {3, "卫生间浴霸已关闭", "卫生间浴霸连续运行 60 分钟，已自动关闭。", ""},
    {10, "春节活动上线", "智能灯泡限时八折，活动详情请到商城查看。", ""},
    {1, "门锁多次输错密码", "入户门锁连续 5 次密码错误，已锁定 3 分钟。", ""},
    {3, "客厅灯已打开", "回家模式已执行：客厅灯已打开。", ""},
};

constexpr char kNotices[] = "notices";

std::string TimeText(std::int64_t millis) {
  return DateTime::FromUnixMillis(millis).Format("yyyy-MM-dd HH:mm:ss");
}

// Builds a notice as unread; Seed marks its older ones as read afterwards. The time is stored as
// text, so the order of the list rests on where a notice is inserted, not on sorting.
JsonObject Notice(const std::string& id, const Account& account, int type, std::string_view title,
                  std::string_view content, std::string_view summary, std::int64_t when) {
  return {{"_id", id},
          {"addTime", TimeText(when)},
          {"title", title},
          {"content", content},
          {"contentTrim", ""},
          {"summary", summary},
          {"userMobile", account.mobile()},
          {"noticeType", type},
          {"hasRead", 0},
          {"picUrl", ""}};
}

// Two or three a day, newest first, ending now.
void Seed(Account& account) {
  // This runs at each login, so the test for an empty list keeps the samples from being added
  // twice. It also means that a demo account whose notices have all been deleted gets them again
  // at its next login.
  JsonArray& notices = account.List(kNotices);
  if (!notices.empty() || account.mobile() != demo::kMobile) return;
  const std::int64_t now = Clock::o().UnixMillis();
  for (std::size_t i = 0; i < std::size(kSamples); ++i) {
    const Sample& sample = kSamples[i];
    // Each pair of samples shares a day, three hours apart, and all lie 20 minutes back. Sample 0
    // is 20 minutes old, sample 1 is 3 hours 20 minutes, sample 2 is a day and 20 minutes, and
    // sample 13 is 6 days, 3 hours and 20 minutes. Age grows with the index, so appending keeps
    // the newest first.
    const std::int64_t when = now - static_cast<std::int64_t>(i / 2) * DateTime::kDay -
                              static_cast<std::int64_t>(i % 2) * 3 * DateTime::kHour - 20 * DateTime::kMinute;
    JsonObject notice = Notice(fmt::format("notice-{}", i + 1), account, sample.noticeType, sample.title,
                               sample.content, sample.summary, when);
    // Samples 0 to 4 stay unread, so the demo account begins with a count of five.
    if (i >= 5) notice["hasRead"] = 1;
    notices.push_back(std::move(notice));
  }
}

// Counted afresh from the list on each call, so there is no separate counter to keep in step when
// notices are read, added or deleted.
int Unread(Account& account) {
  int unread = 0;
  for (const Json& notice : account.List(kNotices)) unread += json::Int(notice.as_object(), "hasRead") == 0;
  return unread;
}

// Also ends the calls that mark and delete, so the app learns the new unread count without asking
// again.
void ReplyCount(Call& call) {
  call.Reply(JsonObject{{"count", Unread(call.account())}});
}

std::vector<std::string> IdsOf(const Call& call) {
  std::vector<std::string> ids = text::Split(call.Required("noticeId"), ",");
  // Stray commas leave empty pieces: "a,,b," gives just "a" and "b".
  std::erase(ids, "");
  return ids;
}

bool Named(const Json& notice, const std::vector<std::string>& ids) {
  return std::ranges::count(ids, json::Text(notice.as_object(), "_id")) > 0;
}

}  // namespace

void InstallNotices(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  cloud.OnLogin([](Account& account) { Seed(account); });

  cloud.On("main.noticeHandler.getNoticeList", [](Call& call) {
    const int page = json::Int(call.body, "page");
    const int size = json::Int(call.body, "pageSize");
    // Refusing pages below 1 also keeps the subtraction below from going negative before it
    // becomes an unsigned index.
    if (page < 1 || size < 1 || size > 100) throw Refusal{kBadRequest, "页码不正确"};
    const JsonArray& notices = call.account().List(kNotices);
    JsonArray rows;
    // With 14 notices and a page size of 10, page 2 starts at index 10 and gives four rows. A page
    // past the end gives an empty list, not a refusal.
    for (std::size_t i = static_cast<std::size_t>(page - 1) * size;
         i < notices.size() && std::ssize(rows) < size; ++i) {
      rows.push_back(notices[i]);
    }
    call.Reply(std::move(rows));
  });
  cloud.On("main.noticeHandler.getNoticeNotReadCount", ReplyCount);
  cloud.On("main.noticeHandler.setNoticeRead", [](Call& call) {
    const bool all = json::Int(call.body, "all") == 1;
    // With "all" set, "noticeId" isn't read, so the call may leave it out.
    const std::vector<std::string> ids = all ? std::vector<std::string>() : IdsOf(call);
    for (Json& notice : call.account().List(kNotices)) {
      if (all || Named(notice, ids)) notice.as_object()["hasRead"] = 1;
    }
    ReplyCount(call);
  });
  cloud.On("main.noticeHandler.deleteNotice", [](Call& call) {
    const std::vector<std::string> ids = IdsOf(call);
    JsonArray& notices = call.account().List(kNotices);
    // The notices that stay keep their order, which paging relies on. Ids that match nothing are
    // passed over.
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [&](const Json& notice) { return Named(notice, ids); }),
                  notices.end());
    ReplyCount(call);
  });
  // Over HTTP the user is named by the number alone.
  cloud.OnHttp("getNoticeDetail", [&cloud](HttpCall& call) {
    Account* account = cloud.accounts().Find(call.Required("userMobile"));
    const std::string id = call.Required("noticeId");
    // An unknown number gives an empty list, so it ends in the same refusal as an unknown notice.
    // The conditional yields a temporary array, which the loop keeps alive while it runs.
    for (const Json& notice : account ? account->List(kNotices) : JsonArray()) {
      if (json::Text(notice.as_object(), "_id") == id) return call.Reply(notice);
    }
    throw Refusal{kNotFound, "消息不存在"};
  });

  sim.commands().AddAction(
      "notice", "KIND TITLE",
      "files a notice and pushes it to the phone: KIND 11 or 12 a camera alarm, 21 weather, 22 a device, 23 "
      "news",
      [&sim](const Words& words) {
        // A word that isn't a number becomes 0, which the table below lacks, so it is refused like
        // any other unknown kind.
        const int kind = text::ToLong(words.at(0)).value_or(0);
        // From the push's kind to the notice's type: 11 and 12 both become type 1. The list stores
        // the type, while the push carries the kind.
        const std::map<int, int> types{{11, 1}, {12, 1}, {21, 2}, {22, 3}, {23, 10}};
        if (!types.contains(kind)) throw Refusal{kBadRequest, "KIND is 11, 12, 21, 22 or 23"};
        Account& account = sim.account();
        JsonArray& notices = account.List(kNotices);
        // The clock's milliseconds keep this id apart from the seeded "notice-1" to "notice-14".
        const std::string id = fmt::format("notice-{}", Clock::o().UnixMillis());
        // Goes in at the front, since page 1 is read from there. The title serves as the content
        // too.
        notices.insert(notices.begin(), Notice(id, account, types.at(kind), words.at(1), words.at(1), "",
                                               Clock::o().UnixMillis()));
        // Pushed only after filing, so the id that the phone receives can already be looked up.
        sim.Command(
            {"phone", "push",
             json::Write(JsonObject{{"_id", id}, {"id", kind}, {"type", kind}, {"title", words.at(1)}})});
      });
}

}  // namespace domovane::sim
