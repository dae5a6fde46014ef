/*
 * Runs a small web server on the loopback address that plays a property company: notices, parcels,
 * merchants with painted pictures, and residents' feedback. OnRequest logs a request and wraps its
 * handling in a Delivery, which the cloud's fault machinery carries out, at once or after the set
 * delay. Serve then picks the answer by route, and a Refusal thrown on the way becomes a JSON
 * reply. Signing in gives a token that leads later requests back to a mobile number, under which
 * feedback is kept. InstallEstate creates the server and puts its address into the simulator's
 * settings.
 */
#include "sim/estate/estate_server.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <random>

#include "base/date_time.h"
#include "base/text.h"
#include "platform/engine/fonts.h"
#include "sim/cloud/faults.h"
#include "sim/cloud/link/http_server.h"
#include "sim/cloud/link/peer.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// OnRequest drops the oldest request beyond this number, so Requests and LastRequest look back no
// further.
constexpr std::size_t kRequestsKept = 2000;
// Taken when a request names no readable page size.
constexpr int kPageSize = 10;
// The estate server's word for a session that it does not know.
constexpr int kLoginAgain = 777;

// The built-in entries get fixed times in 2026, in Unix milliseconds, so they do not depend on the
// day of the run.
std::int64_t At(int month, int day, int hour, int minute) {
  return DateTime(2026, month, day, hour, minute).unixMillis();
}

struct Notice {
  const char* title;
  const char* content;
  std::int64_t addTime;
};

// An entry's place is its id: the first is "notice-0", and NoticePage is reached by that number.
// Nothing sorts the rows, so the table itself must stay newest first. Its twelve entries fill one
// page of ten and leave two for the second.
const Notice kNotices[] = {
    {"小区停水通知", "因市政管网检修，12月28日 9:00 至 15:00 全小区停水，请提前储水。", At(12, 27, 18, 30)},
    {"电梯年检安排", "3 幢、5 幢电梯将于本周四进行年度检验，检验期间请走楼梯。", At(12, 27, 9, 15)},
    {"元旦游园会报名", "元旦当天上午在中心花园举办游园会，欢迎业主带孩子参加，请到物业前台报名。",
     At(12, 26, 16, 0)},
    {"车库地面清洗", "地下车库将于周六夜间清洗，请勿将车辆停放在通道上。", At(12, 25, 20, 10)},
    {"冬季防火提示", "天气干燥，请勿在楼道堆放杂物，离家前检查燃气阀门。", At(12, 25, 8, 40)},
    {"快递柜迁移", "东门快递柜迁至物业服务中心旁，取件码不变。", At(12, 24, 11, 5)},
    {"绿化修剪", "本周将修剪南区绿化带，作业期间请注意避让。", At(12, 23, 14, 30)},
    {"门禁系统升级", "门禁系统将于周三夜间升级，届时请使用门卡进出。", At(12, 22, 19, 0)},
    {"物业费缴纳提醒", "2027 年度物业费已开始缴纳，可在物业服务中心或线上缴纳。", At(12, 21, 10, 0)},
    {"垃圾分类宣传周", "本周开展垃圾分类宣传，分类投放可领取积分。", At(12, 20, 9, 30)},
    {"儿童乐园维护", "儿童乐园设施维护两天，维护期间暂停开放。", At(12, 19, 15, 45)},
    {"业主大会通知", "业主大会将于下月召开，议题请于月底前提交物业。", At(12, 18, 17, 20)},
};

struct Parcel {
  const char* title;
  const char* content;
  std::int64_t addTime;
  bool received;
};

// Newest first as well, since the rows go out in this order.
const Parcel kParcels[] = {
    {"顺丰速运", "已到东门快递柜，取件码 3829，请于 48 小时内取件。", At(12, 28, 10, 20), false},
    {"中通快递", "已放在物业驿站，凭手机号后四位取件。", At(12, 28, 8, 5), false},
    {"京东物流", "包裹已由本人签收。", At(12, 26, 19, 40), true},
    {"中国邮政", "包裹已由家人代签收。", At(12, 24, 12, 10), true},
};

// The texts are sent to the app as they stand, including an empty phone number or an empty tag,
// which the table below has.
struct Merchant {
  const char* title;
  const char* addr;
  const char* mobile;
  int code;  // 0 for a maintenance merchant, else its family service
  bool brand;
  std::vector<const char*> tags;
  const char* hue;
  // The glyphs of the icon font that its pictures show: what it does first, then two of its tools.
  std::array<const char*, 3> icons;
};

// Built once, at the first call, and unchanged afterwards. A merchant's place in the list is also
// the name of its pictures, "pictures/0.png" for the first, so Serve must number merchants by this
// list and not by the rows it sends.
const std::vector<Merchant>& Merchants() {
  static const std::vector<Merchant> merchants = {
      {"安家水电维修",
       "小区东门商业街 12 号",
       "0573-82110001",
       0,
       true,
       {"水电", "上门快"},
       "#1479c9",
       {"plumbing", "electrical_services", "water_drop"}},
      {"鑫达家电维修",
       "南湖路 88 号",
       "0573-82110002",
       0,
       false,
       {"空调", "冰箱", "洗衣机"},
       "#0b8577",
       {"kitchen", "ac_unit", "local_laundry_service"}},
      {"老王开锁换锁",
       "小区西门 3 号铺",
       "13905730003",
       0,
       true,
       {"公安备案", ""},
       "#b96a00",
       {"lock", "vpn_key", "door_front"}},
      {"洁净管道疏通",
       "中山路 201 号",
       "0573-82110004",
       0,
       false,
       {"疏通", "24小时"},
       "#7048c8",
       {"water_damage", "plumbing", "schedule"}},
      {"精工门窗维修",
       "禾兴路 56 号",
       "0573-82110005",
       0,
       false,
       {"门窗", "纱窗"},
       "#d9480f",
       {"window", "door_front", "handyman"}},
      {"美家墙面翻新",
       "秀洲路 19 号",
       "0573-82110006",
       0,
       true,
       {"刷墙", "防水"},
       "#1668dc",
       {"format_paint", "brush", "roofing"}},
      {"快修热水器",
       "南湖路 102 号",
       "",
       0,
       false,
       {"热水器"},
       "#1479c9",
       {"shower", "local_fire_department", "build"}},
      {"邻里家电清洗",
       "小区北门 8 号铺",
       "0573-82110008",
       0,
       false,
       {"清洗", "消毒"},
       "#0b8577",
       {"local_laundry_service", "soap", "ac_unit"}},
      {"顺心燃气灶维修",
       "中山路 77 号",
       "0573-82110009",
       0,
       false,
       {"燃气灶"},
       "#b96a00",
       {"outdoor_grill", "local_fire_department", "build"}},
      {"宏图电路改造",
       "禾兴路 9 号",
       "0573-82110010",
       0,
       true,
       {"电路", "持证电工"},
       "#7048c8",
       {"electrical_services", "power", "bolt"}},
      {"一站式家居维修",
       "小区会所一楼",
       "0573-82110011",
       0,
       false,
       {"综合维修"},
       "#d9480f",
       {"home_repair_service", "handyman", "construction"}},
      {"阳光保洁",
       "小区东门商业街 6 号",
       "0573-82120001",
       1,
       true,
       {"日常保洁", "开荒"},
       "#0b8577",
       {"cleaning_services", "soap", "wb_sunny"}},
      {"净美家政",
       "南湖路 36 号",
       "0573-82120002",
       1,
       false,
       {"钟点工"},
       "#1479c9",
       {"sanitizer", "cleaning_services", "schedule"}},
      {"洁衣坊干洗",
       "小区西门 1 号铺",
       "0573-82120003",
       2,
       true,
       {"干洗", "上门取送"},
       "#7048c8",
       {"dry_cleaning", "checkroom", "local_shipping"}},
      {"优洗干洗店",
       "中山路 12 号",
       "0573-82120004",
       2,
       false,
       {"皮具护理"},
       "#b96a00",
       {"iron", "checkroom", "local_laundry_service"}},
      {"安心搬家",
       "禾兴路 120 号",
       "0573-82120005",
       3,
       false,
       {"搬家", "拆装"},
       "#d9480f",
       {"local_shipping", "weekend", "inventory_2"}},
  };
  return merchants;
}

// Encodes in memory. The buffer has to be open for writing before the image is saved to it, and
// the string takes the bytes with their length, zeros included.
std::string Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The colour over white at `alpha`, as a wash of it looks on a card.
QColor Wash(const QColor& hue, double alpha) {
  // Each channel moves from 255 towards the colour: at 0.10 a red of 20 becomes 231. The result is
  // opaque, so overlapping washes do not darken each other.
  const auto mix = [alpha](int channel) { return static_cast<int>(255 + (channel - 255) * alpha); };
  return QColor(mix(hue.red()), mix(hue.green()), mix(hue.blue()));
}

// One glyph of the icon font in a disc, as the app draws its icons.
void DrawIconDisc(QPainter& painter, QPointF centre, double radius, const QColor& disc, const QColor& glyph,
                  const char* icon) {
  // The disc is drawn without an outline, then the pen is set because text is drawn with the pen.
  // Both pen and brush stay changed afterwards, so a caller sets again what it needs for its next
  // shape.
  painter.setPen(Qt::NoPen);
  painter.setBrush(disc);
  painter.drawEllipse(centre, radius, radius);
  QFont font(kIconFace);
  font.setPixelSize(static_cast<int>(radius * 1.15));
  painter.setFont(font);
  painter.setPen(glyph);
  // The icon's name is drawn as text, and the icon font shows it as a glyph, centred in the square
  // around the disc.
  painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   icon);
}

// A merchant's pictures, composed of the icons of its trade on its colour: the first shows the trade with two
// of its tools, the second the shop with the trade as its badge. What matters stays in the middle, where
// every frame that crops the picture keeps it.
std::string Picture(const Merchant& merchant, bool shop) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 320;
  // A new QImage holds undefined pixels, so the gradient has to fill the whole picture before
  // anything else is drawn.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const QColor hue(merchant.hue);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, Wash(hue, 0.10));
  sky.setColorAt(1, Wash(hue, 0.22));
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  // A halo behind the subject and a ground beneath it.
  painter.setBrush(Wash(hue, 0.16));
  painter.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), 150, 150);
  painter.setBrush(Wash(hue, 0.28));
  // Wider than the picture by 40 on both sides and deeper than its lower edge, so that only the
  // gentle upper curve of the rounded rectangle shows.
  painter.drawRoundedRect(QRectF(-40, kHeight - 62, kWidth + 80, 120), 60, 60);
  const QPointF middle(kWidth / 2.0, kHeight / 2.0 - 6);
  if (!shop) {
    // The tools stand 150 to either side of the middle, clear of the main disc, as the radii 86
    // and 44 add up to 130.
    for (const auto& [x, icon] : {std::pair{-150.0, merchant.icons[1]}, std::pair{150.0, merchant.icons[2]}})
      DrawIconDisc(painter, middle + QPointF(x, 28), 44, QColor(255, 255, 255, 220), hue, icon);
    DrawIconDisc(painter, middle, 86, Qt::white, hue, merchant.icons[0]);
  } else {
    DrawIconDisc(painter, middle, 86, hue, Qt::white, "storefront");
    // A white disc of radius 40 under the badge of radius 34 leaves a ring of 6 that parts the
    // badge from the shop's disc in the same colour.
    painter.setBrush(Qt::white);
    painter.drawEllipse(middle + QPointF(66, 60), 40, 40);
    DrawIconDisc(painter, middle + QPointF(66, 60), 34, Wash(hue, 0.13), hue, merchant.icons[0]);
    // Stars for the shop's good name, small and on either side.
    for (const double x : {-150.0, 150.0})
      DrawIconDisc(painter, middle + QPointF(x, 28), 30, QColor(255, 255, 255, 200), QColor("#b96a00"),
                   "star");
  }
  // Painting has to end before the image is encoded.
  painter.end();
  return Png(image);
}

// The property company's picture: the community's buildings against the sky, with its trees and the sun, on
// the right, where the page's words leave room.
std::string EstatePicture() {
  // The scene is painted from back to front: sky, sun, cloud, buildings, lawn, trees. Changing
  // that order changes what covers what.
  constexpr int kWidth = 690;
  constexpr int kHeight = 300;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor("#dbe9fb"));
  sky.setColorAt(1, QColor("#eef5fd"));
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#fff1c9"));
  painter.drawEllipse(QPointF(612, 66), 40, 40);
  // A soft cloud before the sun.
  painter.setBrush(QColor(255, 255, 255, 210));
  painter.drawRoundedRect(QRectF(520, 78, 120, 34), 17, 17);
  painter.drawEllipse(QPointF(560, 80), 24, 24);
  const int heights[] = {150, 206, 122, 178, 232, 140};
  const char* hues[] = {"#a9c8f2", "#6fa2e6", "#bcd4f5", "#5b93e0", "#8fb8ee", "#a1c2f0"};
  // Six blocks, 58 apart: the first starts at 330 and the last ends at 670, within the width of
  // 690. Each body is 24 taller than its listed height and so reaches the lower edge, where the
  // lawn later covers its foot.
  for (int i = 0; i < 6; ++i) {
    const double x = 330 + i * 58;
    const double top = kHeight - 24 - heights[i];
    painter.setBrush(QColor(hues[i]));
    painter.drawRoundedRect(QRectF(x, top, 50, heights[i] + 24), 6, 6);
    painter.setBrush(QColor(255, 255, 255, 140));
    // Windows start 16 below the roof and stop before 260, above the lawn. The first block, with
    // its roof at 126, gets five rows, from 142 to 254.
    for (double y = top + 16; y < kHeight - 40; y += 28)
      painter.drawRoundedRect(QRectF(x + 10, y, 30, 10), 3, 3);
  }
  // The lawn, and trees of the icon font along it.
  painter.setBrush(QColor("#cfe8d6"));
  painter.drawRoundedRect(QRectF(300, kHeight - 30, kWidth, 60), 30, 30);
  QFont trees(kIconFace);
  trees.setPixelSize(64);
  painter.setFont(trees);
  painter.setPen(QColor("#1f8a4c"));
  // A tree's square runs from 208 to 272, so its foot meets the lawn, which begins at 270.
  for (const double x : {318.0, 470.0, 622.0})
    painter.drawText(QRectF(x, kHeight - 92, 64, 64), Qt::AlignCenter, "park");
  painter.end();
  return Png(image);
}

// In the format string a doubled brace stands for a single one in the style sheet, while {0}, {1}
// and {2} take the title, the time and the content. The title is used twice.
std::string NoticePage(const Notice& notice) {
  const DateTime time = DateTime::FromUnixMillis(notice.addTime);
  return fmt::format(
      "<!DOCTYPE html><html lang=\"zh\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\"><title>{0}</title><style>"
      "body{{margin:0;font-family:'Noto Sans CJK SC',sans-serif;background:#f3f5f8;color:#161b22}}"
      "main{{margin:32px;padding:32px;background:#fff;border-radius:28px;font-size:30px;line-height:1.6}}"
      "h1{{font-size:36px;margin:0 0 8px}}small{{color:#5c6673;font-size:24px}}"
      "</style></head><body><main><h1>{0}</h1><small>{1} · 湖畔花园物业服务中心</small><p>{2}</p></main>"
      "</body></html>",
      notice.title, time.Format("yyyy年M月d日 HH:mm"), notice.content);
}

// Cuts one page out of the rows and wraps it as the lists of this server are sent. Pages count
// from 1: with twelve rows and a size of 10, page 2 holds rows 10 and 11, and "pageTotal" is (12 +
// 9) / 10 = 2. A page past the end has empty "lists". The size must be above 0, which Serve sees
// to by clamping it.
JsonObject Page(const JsonArray& rows, int pageNum, int pageSize) {
  JsonArray lists;
  // A page number below 1 reads as the first page, though the reply repeats the number as it was
  // asked.
  const int from = (std::max(pageNum, 1) - 1) * pageSize;
  for (int i = from; i < std::ssize(rows) && i < from + pageSize; ++i) lists.push_back(rows[i]);
  const int total = static_cast<int>(rows.size());
  return {{"pager",
           {{"pageNum", pageNum},
            {"pageSize", pageSize},
            {"total", total},
            {"pageTotal", (total + pageSize - 1) / pageSize},
            {"lists", std::move(lists)}}}};
}

// The rows of a list of the community: each entry of `table` made a row by `row`, with an id of `prefix` and
// its place. The server has the one community, whose rows every resident sees, whichever home asks.
template <typename Entry, std::size_t N, typename Row>
JsonArray CommunityRows(const Entry (&table)[N], const std::string& prefix, Row row) {
  JsonArray rows;
  for (std::size_t i = 0; i < N; ++i) {
    JsonObject made{{"id", prefix + std::to_string(i)}};
    // The id is in place before the other members are added, and emplace leaves an existing key
    // alone, so a row cannot replace its id.
    for (const auto& member : row(table[i])) made.emplace(member.key(), member.value());
    rows.push_back(std::move(made));
  }
  return rows;
}

// Reads the page size as well as the page number; a missing or unreadable value gives the
// fallback.
int PageNumber(const HttpCall& call, std::string_view name, int fallback) {
  return static_cast<int>(text::ToLong(call.Text(name)).value_or(fallback));
}

// Makes a feedback or one message under it, as both have the same members. A feedback gets its
// "list" of messages from the caller.
JsonObject Entry(std::string id, int type, std::string content, std::int64_t addTime, int readType,
                 JsonArray imgPaths = {}) {
  return {{"id", std::move(id)},           {"type", type},
          {"content", std::move(content)}, {"addTime", addTime},
          {"readType", readType},          {"source", "APP"},
          {"sourceName", "湖畔花园物业"},  {"imgPaths", std::move(imgPaths)}};
}

}  // namespace

EstateServer::EstateServer(Simulator& sim)
    : _sim(sim), _http(std::make_unique<HttpServer>(std::bind_front(&EstateServer::OnRequest, this))) {
  // Port 0 lets the system choose a free port, so several simulators can run side by side. The
  // port is known only after this call, and a failure ends the construction.
  if (!_http->Listen(kLoopback, 0))
    throw std::runtime_error("the estate server cannot listen on a loopback port");
  // An earlier feedback, answered, and a later one that waits.
  JsonArray& demo = _firstFeedbacks;
  JsonObject answered =
      Entry("feedback-1", 9000, "楼道的声控灯坏了好几天，晚上回家很不方便。", At(12, 20, 21, 5), 1);
  // Messages under a feedback run from oldest to newest, and Answer and Serve append to the end to
  // keep it so.
  answered["list"] =
      JsonArray{Entry("feedback-1-1", 1000, "物业已受理，维修师傅将于明天上午上门。", At(12, 21, 9, 0), 1),
                Entry("feedback-1-2", 9001, "声控灯已经更换好了，感谢您的反馈。", At(12, 21, 15, 30), 1)};
  // Feedbacks themselves run the other way: the later one goes in first, as Serve puts new ones at
  // the front.
  demo.push_back(JsonObject{{"id", "feedback-2"},
                            {"type", 9000},
                            {"content", "建议在中心花园多放几张长椅。"},
                            {"addTime", At(12, 26, 10, 12)},
                            {"readType", 0},
                            {"source", "APP"},
                            {"list", JsonArray{}}});
  demo.push_back(std::move(answered));
}

// Defined here, where HttpServer is a complete type, as its unique_ptr needs for deleting it.
EstateServer::~EstateServer() = default;

int EstateServer::port() const {
  return _http->port();
}

std::string EstateServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}/{}", kLoopback, port(), path);
}

// Coming back, the server listens on the port it had, because the settings that the app was given
// name that port. The number is read before the stop.
void EstateServer::SetReachable(bool reachable) {
  if (!reachable) return _http->Stop();
  const int was = _http->port();
  _http->Stop();
  _http->Listen(kLoopback, was);
}

// Sets a fixed reply for a route, or removes it when given none. While it stands, Serve is not run
// for that route, so a request there needs no session and changes no data, though it is still
// logged.
void EstateServer::Override(const std::string& route, std::optional<Json> reply) {
  if (reply) {
    _overrides[route] = std::move(*reply);
  } else {
    _overrides.erase(route);
  }
}

// Gives the logged bodies, oldest first. A route may be named by its last parts: "findinforms.do"
// also finds "user/findinforms.do". The slash in the test keeps "services.do" from matching
// "findpropertyservices.do".
std::vector<JsonObject> EstateServer::Requests(std::string_view route) const {
  std::vector<JsonObject> found;
  for (const Received& request : _received) {
    if (request.route == route || request.route.ends_with("/" + std::string(route)))
      found.push_back(request.body);
  }
  return found;
}

// Gives an empty object when no such request is in the log.
JsonObject EstateServer::LastRequest(std::string_view route) const {
  const std::vector<JsonObject> found = Requests(route);
  return found.empty() ? JsonObject{} : found.back();
}

// Adds the company's message to a resident's feedback. It is of type 9001, where what a resident
// writes through Serve is of type 9000. An unknown feedback is refused before anything changes.
void EstateServer::Answer(const std::string& mobile, const std::string& feedbackId, const std::string& text) {
  JsonObject* feedback = FindFeedback(mobile, feedbackId);
  if (!feedback) throw Refusal{kNotFound, "没有这条反馈"};
  (*feedback)["readType"] = 1;
  // A feedback whose "list" is missing or no array gets an empty one first.
  JsonArray& list =
      (*feedback)["list"].is_array() ? (*feedback)["list"].as_array() : (*feedback)["list"].emplace_array();
  list.push_back(Entry(feedbackId + "-" + std::to_string(_nextId++), 9001, text, At(12, 28, 16, 0), 1));
}

// Looks only among the feedbacks of this mobile number, so an id of another resident is not found.
// The pointer leads into the stored list and must not be kept past a change to that list.
JsonObject* EstateServer::FindFeedback(const std::string& mobile, const std::string& id) {
  for (Json& feedback : Feedbacks(mobile)) {
    if (feedback.is_object() && json::Text(feedback, "id") == id) return &feedback.as_object();
  }
  return nullptr;
}

void EstateServer::OnRequest(HttpCall request, std::unique_ptr<Peer> connection) {
  // Connections are held here so that they outlive this call; closed ones are cleared out whenever
  // a new request comes.
  std::erase_if(_connections, [](const auto& peer) { return !peer->isOpen(); });
  // The delivery gets only a weak pointer, so it does not keep a connection alive that has been
  // cleared out meanwhile.
  const std::weak_ptr<Peer> peer = _connections.emplace_back(std::move(connection));
  // Logged before the request is moved into the shared call below, and so also when the answer is
  // later delayed, overridden or dropped.
  _received.push_back({request.path, request.body});
  if (_received.size() > kRequestsKept) _received.pop_front();

  // Shared, because the work and the framing may run after this function has returned. The framing
  // reads the status and content type that the work leaves in the call, so the work has to come
  // first.
  auto call = std::make_shared<HttpCall>(std::move(request));
  // The work is done even when the caller has gone meanwhile, as on a real server.
  const auto work = [this, call] {
    // The mutator sees each JSON answer last, an overridden one or a refusal too, but not pages or
    // pictures, which go out as they are.
    const auto encode = [this, &call](Json answer) {
      if (_mutator) _mutator(call->path, answer);
      return json::Write(answer);
    };
    const auto overridden = _overrides.find(call->path);
    if (overridden != _overrides.end()) return encode(overridden->second);
    try {
      Serve(*call);
    } catch (const Refusal& refusal) {
      // The refusal's code travels in the JSON. The HTTP status is another matter: it differs from
      // the usual one only where Serve set it before throwing.
      call->reply = refusal.AsReply();
    }
    // An empty content type marks a JSON reply; otherwise the content given to Send is the answer.
    return call->contentType.empty() ? encode(std::move(call->reply)) : call->content;
  };
  const auto frame = [call](const std::string& content) {
    return HttpServer::Response(call->status,
                                call->contentType.empty() ? "application/json" : call->contentType, content);
  };
  // A client quietly repeats a request that got no byte at all, so a drop falls inside a response.
  std::string brokenOff = HttpServer::Response(kOk, "application/json", "{}");
  // Without its closing brace the body is one byte short of complete.
  brokenOff.pop_back();
  Delivery delivery{.peer = peer,
                    .work = work,
                    .frame = frame,
                    .onKick = brokenOff,
                    .onDrop = brokenOff,
                    .afterwards = [peer] {
                      // A connection serves a single request and is closed after it, if it is
                      // still there.
                      if (const auto open = peer.lock()) open->Close();
                    }};
  // Keeps copies of the route and the delivery, as a delayed run finds this function's own
  // variables gone.
  const auto deliver = [this, route = call->path, delivery = std::move(delivery)] {
    _sim.cloud().faults().DeliverOther(route, delivery);
  };
  if (_delay > 0) return _sim.After(_delay, deliver);
  deliver();
}

// Gives the mobile number that the session will stand for. A number with an account in the cloud
// needs that account's password; for other numbers it is enough that both fields are filled.
std::string EstateServer::SignIn(const HttpCall& call) {
  const std::string mobile = call.Text("userName");
  const std::string password = call.Text("passWord");
  if (mobile.empty() || password.empty()) throw Refusal{401, "账号或密码错误"};
  if (const Account* account = _sim.cloud().accounts().Find(mobile)) {
    if (!account->HasPassword(password)) throw Refusal{401, "账号或密码错误"};
    return account->mobile();
  }
  return mobile;  // A resident whom only the property company knows, as store review's login takes anyone.
}

// Turns the token of a request into the mobile number that signed in with it. A missing or unknown
// token is refused with the code that asks for a new login.
std::string EstateServer::Caller(const HttpCall& call) const {
  const auto session = _sessions.find(call.Text("temToken"));
  if (session == _sessions.end()) throw Refusal{kLoginAgain, "请重新登录物业服务"};
  return session->second;
}

// Handles the routes that need no session first, then turns away unknown ones, then asks for the
// session and handles the rest. A new route that needs a session must be added to kSessionRoutes
// as well as given a branch below, or it ends as not found.
void EstateServer::Serve(HttpCall& call) {
  const std::string& route = call.path;
  const int pageNum = PageNumber(call, "pageNum", 1);
  // A size of 0 becomes 1 and one of 500 becomes 50, which also keeps Page from dividing by zero.
  const int pageSize = std::clamp(PageNumber(call, "pageSize", kPageSize), 1, 50);

  if (route == "login.do") {
    const std::string mobile = SignIn(call);
    // Seeded from the simulator's seed and the number of sessions so far, so the same run gives
    // the same tokens, while each new session moves the seed on by one.
    std::mt19937 random{_sim.seed() + static_cast<unsigned>(_sessions.size())};
    const std::string token = fmt::format("estate-{:08x}", random());
    _sessions[token] = mobile;
    return call.Reply(JsonObject{{"temToken", token}, {"userName", mobile}});
  }
  if (route == "findpropertyinfo.do") {
    // Any floor that is named gets the same company, as there is just one community.
    if (call.Text("floorId").empty()) throw Refusal{404, "没有该小区的物业信息"};
    return call.Reply(JsonObject{
        {"id", "estate-1"},
        {"floorId", kEstateCommunity},
        {"companyName", "湖畔花园物业服务中心"},
        {"companyAddr", "湖畔花园 1 幢一楼"},
        {"companyDesc", "为湖畔花园的业主提供七乘二十四小时的物业服务。"},
        {"companyMail", "service@lakeside.example"},
        {"photoUrl", Url("pictures/estate.png")},
        {"phones", JsonArray{JsonObject{{"code", "1"}, {"desc", "前台"}, {"phone", "0573-82100000"}}}}});
  }
  if (route.starts_with("pictures/")) {
    const std::string name = route.substr(std::string_view("pictures/").size());
    if (name == "estate.png") return call.Send(EstatePicture(), "image/png");
    // "<merchant>.png", or "<merchant>-2.png" for its second.
    const std::string stem = name.substr(0, name.find('.'));
    // For "3-2.png" the stem is "3-2", the merchant is number 3 and the ending asks for its second
    // picture. A name without a number gives -1, which as an unsigned index is larger than any
    // list and so fails the check below.
    const std::size_t index = text::ToLong(stem.substr(0, stem.find('-'))).value_or(-1);
    if (index >= Merchants().size()) {
      call.status = kNotFound;
      throw Refusal{kNotFound, "没有这张图片"};
    }
    return call.Send(Picture(Merchants()[index], stem.ends_with("-2")), "image/png");
  }
  if (route == "findinforbyid.do") {
    const std::string id = call.Text("_id");
    // "notice-3" gives 3, the part after the seven characters of the prefix. Without the prefix
    // the index is the table's size, one past its end, and counts as not found.
    const std::size_t index =
        id.starts_with("notice-") ? text::ToLong(id.substr(7)).value_or(-1) : std::size(kNotices);
    if (index >= std::size(kNotices)) {
      call.status = kNotFound;
      // This route answers with a page, so a missing notice is a small HTML page too and not a
      // JSON refusal.
      return call.Send("<!DOCTYPE html><html><body>公告不存在</body></html>", "text/html; charset=utf-8");
    }
    return call.Send(NoticePage(kNotices[index]), "text/html; charset=utf-8");
  }

  constexpr std::string_view kSessionRoutes[] = {
      "user/findinforms.do",         "user/findmyexpresses.do",
      "findpropertyservices.do",     "findpropertyservicetypes.do",
      "user/findfeedbacks.do",       "feebackdateil.do",
      "user/property/addfeeback.do", "user/property/feedbackaddfeedback.do"};
  // Checked before the session, so an unknown address is reported as not found even to a caller
  // who has not signed in.
  if (std::ranges::count(kSessionRoutes, route) == 0) {
    call.status = kNotFound;
    throw Refusal{kNotFound, "页面不存在"};
  }
  // From here on the caller is known, as Caller throws otherwise.
  const std::string mobile = Caller(call);
  if (route == "user/findinforms.do") {
    const JsonArray rows = CommunityRows(kNotices, "notice-", [](const auto& notice) {
      return JsonObject{
          {"title", notice.title},       {"content", notice.content}, {"type", 0},
          {"floorId", kEstateCommunity}, {"publicity", true},         {"addTime", notice.addTime}};
    });
    return call.Reply(Page(rows, pageNum, pageSize));
  }
  if (route == "user/findmyexpresses.do") {
    const JsonArray rows = CommunityRows(kParcels, "parcel-", [](const auto& parcel) {
      return JsonObject{{"title", parcel.title},
                        {"content", parcel.content},
                        {"reply", parcel.received},
                        {"addTime", parcel.addTime}};
    });
    return call.Reply(Page(rows, pageNum, pageSize));
  }
  if (route == "findpropertyservices.do") {
    const bool family = call.Text("type") == "2";
    // Here -1 stands for any family service, and is what a missing or unreadable code gives.
    const long code = text::ToLong(call.Text("code")).value_or(-1);
    JsonArray rows;
    for (std::size_t i = 0; i < Merchants().size(); ++i) {
      const Merchant& merchant = Merchants()[i];
      // Type "2" lists the family services, narrowed by code if there is one: code 2 leaves the
      // two dry cleaners. Any other type lists the maintenance merchants, whose code is 0, and
      // ignores the code asked for.
      if (family ? merchant.code == 0 || (code != -1 && merchant.code != code) : merchant.code != 0) continue;
      JsonArray tags;
      for (const char* tag : merchant.tags) tags.push_back(tag);
      // The picture addresses use the place in the full list, not in the filtered rows, since the
      // picture route looks there.
      rows.push_back(JsonObject{{"title", merchant.title},
                                {"addr", merchant.addr},
                                {"mobile", merchant.mobile},
                                {"type", family ? 2 : 1},
                                {"code", merchant.code},
                                {"brand", merchant.brand ? 1 : 0},
                                {"tagLabels", std::move(tags)},
                                {"bannerImages", JsonArray{Url(fmt::format("pictures/{}.png", i)),
                                                           Url(fmt::format("pictures/{}-2.png", i))}}});
    }
    return call.Reply(Page(rows, pageNum, pageSize));
  }
  if (route == "findpropertyservicetypes.do") {
    const auto tab = [](const char* name, int code) {
      return JsonObject{{"serviceName", name}, {"code", code}};
    };
    // The types and codes offered here are those that "findpropertyservices.do" filters by, and
    // the codes 1 to 3 are those in the merchants' table, so the three must change together.
    return call.Reply(
        JsonArray{JsonObject{{"serviceName", "维修服务"}, {"type", 1}, {"order", 1}},
                  JsonObject{{"serviceName", "家政服务"},
                             {"type", 2},
                             {"order", 2},
                             {"childType", JsonArray{tab("保洁", 1), tab("干洗", 2), tab("搬家", 3)}}}});
  }
  if (route == "user/findfeedbacks.do") {
    JsonArray rows;
    for (const Json& feedback : Feedbacks(mobile)) {
      // A copy, so that leaving out the messages here does not take them from the stored feedback.
      JsonObject row = feedback.as_object();
      row.erase("list");
      rows.push_back(std::move(row));
    }
    return call.Reply(Page(rows, pageNum, pageSize));
  }
  if (route == "feebackdateil.do") {
    const JsonObject* feedback = FindFeedback(mobile, call.Text("_id"));
    if (!feedback) throw Refusal{kNotFound, "没有这条反馈"};
    JsonObject dateil = *feedback;
    // The messages are sent beside the feedback, not inside it, so they are taken out of the copy.
    // Without any, an empty array is sent.
    const Json list = dateil.contains("list") ? dateil["list"] : Json(JsonArray{});
    dateil.erase("list");
    return call.Reply(JsonObject{{"dateil", std::move(dateil)}, {"list", list}});
  }
  if (route == "user/property/addfeeback.do" || route == "user/property/feedbackaddfeedback.do") {
    // Read before anything is stored, so a request refused for want of content leaves no entry and
    // uses up no number.
    const std::string content = call.Required("content");
    JsonArray pictures;
    // "a-_-_-b" gives the two paths a and b. Empty parts are skipped, so a feedback without
    // pictures gets an empty array.
    for (const std::string& path : text::Split(call.Text("imgPaths"), "-_-_-")) {
      if (!path.empty()) pictures.emplace_back(Json(path));
    }
    // Time moves with the counter instead of a clock: each new entry is dated a minute further per
    // number used, so later entries sort after earlier ones and runs repeat exactly.
    const std::int64_t now = At(12, 28, 14, 0) + _nextId * DateTime::kMinute;
    if (route == "user/property/addfeeback.do") {
      JsonObject feedback =
          Entry("feedback-new-" + std::to_string(_nextId++), 9000, content, now, 0, pictures);
      feedback["list"] = JsonArray{};
      JsonArray& all = Feedbacks(mobile);
      // At the front, to keep the feedbacks newest first. Inserting moves the others, so pointers
      // from FindFeedback do not outlast it.
      all.insert(all.begin(), std::move(feedback));
      return;
    }
    JsonObject* feedback = FindFeedback(mobile, call.Required("_id"));
    if (!feedback) throw Refusal{kNotFound, "没有这条反馈"};
    Json& list = (*feedback)["list"];
    if (!list.is_array()) list.emplace_array();
    // The id joins the feedback's own and the next number, such as "feedback-2-5". The counter is
    // shared with new feedbacks and with Answer, so no number is given twice.
    list.as_array().push_back(
        Entry((*feedback)["id"].as_string().c_str() + std::string("-") + std::to_string(_nextId++), 9000,
              content, now, 1, pictures));
    return;
  }
  throw Refusal{kNotFound, "页面不存在"};  // None of the routes above comes here.
}

// Getting the server first matters: its constructor starts listening, and only then is there a
// port to put into the settings. Embed later hands these settings to the app when the simulated
// servers are in use.
void InstallEstate(Simulator& sim) {
  EstateServer& estate = sim.Get<EstateServer>();
  sim.settings()["ESTATE_WEB_SERVER"] = kLoopback;
  sim.settings()["ESTATE_WEB_SERVER_PORT"] = std::to_string(estate.port());

  sim.commands().AddAction("estate down", "", "the estate web server refuses connections",
                           [&estate](const Words&) { estate.SetReachable(false); });
  sim.commands().AddAction("estate up", "", "the estate web server takes connections again",
                           [&estate](const Words&) { estate.SetReachable(true); });
  // Takes 0 to 600 seconds; 0 makes answers immediate again.
  sim.commands().AddAction(
      "estate slow", "SECONDS", "the estate web server answers that many seconds late",
      [&estate](const Words& words) { estate.SetDelay(NumberArgument(words.at(0), 0, 600)); });
  sim.commands().AddAction("estate answer", "FEEDBACK TEXT",
                           "the property company answers a feedback of the signed-in account",
                           [&sim, &estate](const Words& words) {
                             // The account is looked up when the command runs, so the answer goes
                             // to whoever is signed in at that moment.
                             estate.Answer(sim.account().mobile(), words.at(0), words.at(1));
                           });
}

}  // namespace domovane::sim
