/*
 * Answers a request for a stove's description with one fixed set of properties, the same for each
 * model that counts as a stove. DescribeStove tests the model, DescribeMars assembles the
 * description, and Property makes one enum entry of it.
 */
#include "sim/devices/stoves.h"

namespace domovane::sim {
namespace {

JsonObject Property(const char* enName, const char* cnName, const char* accessibility, JsonObject labels) {
  return {{"type", "enum"},
          {"enName", enName},
          {"cnName", cnName},
          {"accessibility", accessibility},
          {"step", 1},
          {"labels", std::move(labels)},
          {"hideInStudy", false},
          {"showInApp", false}};
}

// The labels come in the order that a real description gives them, which is not that of their keys.
JsonObject DescribeMars() {
  JsonArray standard = {
      Property("status", "开关", "3", {{"0", "关"}, {"1", "开"}}),
      Property("fire", "火力", "3",
               {{"1", "文火"}, {"3", "中火"}, {"2", "小火"}, {"5", "猛火"}, {"4", "大火"}}),
      Property("errorCode", "故障", "1", {{"0", "无故障"}, {"1", "熄火保护"}, {"2", "干烧保护"}}),
  };
  // Property sets "hideInStudy" and "showInApp" to false, so an entry that differs, as this and
  // the lock below do, is changed after it is made.
  JsonObject firmware = Property("firmware", "固件", "1", {});
  firmware["hideInStudy"] = true;
  standard.push_back(firmware);

  // Built by hand because Property makes enums only: this one has a range in place of labels, 0,
  // 5, 10 and so on up to 30.
  JsonObject timer{{"type", "integer"},
                   {"enName", "timer"},
                   {"cnName", "定时关火（分钟）"},
                   {"accessibility", "3"},
                   {"step", 5},
                   {"min", 0},
                   {"max", 30},
                   {"hideInStudy", false}};
  JsonObject lock = Property("childLock", "童锁", "3", {{"0", "关闭"}, {"1", "开启"}});
  lock["hideInStudy"] = true;
  lock["showInApp"] = true;
  return {{"properties", JsonObject{{"requires", std::move(standard)}, {"customs", JsonArray{timer, lock}}}}};
}

}  // namespace

bool DescribeStove(Call& call) {
  // "stove" may stand anywhere in the model's name.
  if (call.Text("e_model").find("stove") == std::string::npos) return false;
  call.Reply(DescribeMars());
  return true;
}

}  // namespace domovane::sim
