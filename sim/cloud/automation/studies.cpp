// Recorded commands, and the scenes that one can be bound to.
#include "sim/cloud/automation/runner.h"

namespace domovane::sim {
namespace {

// Records of this type share the list with the others, but List() leaves them out of its reply.
constexpr int kCustomKey = 4;

struct Scene {
  const char* key;
  const char* sentence;
  const char* detail;
};

// The key is what ListScenes() hands out as "scene" and DescribeScene() looks up again, so both
// calls must keep using the same one.
constexpr Scene kScenes[] = {
    {"home", "我回来了", "进门时说“我回来了”，灯光和空调已经为您准备好。"},
    {"away", "我出门了", "出门前说“我出门了”，不必再挨个房间检查电器。"},
    {"morning", "早上好", "醒来时说“早上好”，拉开窗帘，开始新的一天。"},
    {"sleep", "晚安", "躺下后说“晚安”，关掉灯光，安心入睡。"},
    {"dinner", "开饭了", "上桌前说“开饭了”，换上适合用餐的灯光。"},
    {"guest", "有客人来了", "客人到访时说“有客人来了”，让客厅明亮又舒适。"},
};

void Save(Call& call) {
  JsonObject study = json::Object(call.body, "studyData");
  if (json::Array(study, "items").empty()) throw Refusal{kBadRequest, "请设置匹配指令"};
  // Overwrites whatever home and user the client sent inside the record, so it belongs to the
  // caller's account and the home named in the call.
  study["homeId"] = IdOf(call.homes().Home(call.Required("currentHomeId")));
  study["userId"] = IdOf(call.account().user());

  JsonArray& studies = call.account().List(kStudies);
  // Without an id the record is new; with a known id it replaces the stored one whole, so a field
  // left out of the request is lost. An unknown id is refused, so that editing a deleted command
  // doesn't bring it back.
  if (IdOf(study).empty()) {
    study["_id"] = call.homes().NewId();
    studies.push_back(study);
  } else if (JsonObject* stored = FindById(studies, IdOf(study))) {
    *stored = study;
  } else {
    throw Refusal{kNotFound, "该指令已被删除"};
  }
  // The list already holds its own copy, so the record can be moved out; the reply tells the
  // client the id a new record was given.
  call.Reply(JsonObject{{"studyData", std::move(study)}});
}

void List(Call& call) {
  JsonArray listed;
  for (const Json& study : call.account().List(kStudies)) {
    const bool ofHome = json::Text(study, "homeId") == call.Text("homeId");
    if (ofHome && json::Int(study, "type") != kCustomKey) listed.push_back(study);
  }
  call.Reply(JsonObject{{"studyList", std::move(listed)}});
}

void Delete(Call& call) {
  if (!EraseById(call.account().List(kStudies), call.Required("studyId"))) {
    throw Refusal{kNotFound, "该指令已被删除"};
  }
}

void ListScenes(Call& call) {
  JsonArray scenes;
  for (const Scene& scene : kScenes)
    scenes.push_back(JsonObject{{"sentence", scene.sentence}, {"scene", scene.key}});
  call.Reply(std::move(scenes));
}

void DescribeScene(Call& call) {
  for (const Scene& scene : kScenes) {
    // "sleep", for example, matches the fourth scene and ends the search with its detail; a key
    // that matches none falls through to the refusal.
    if (call.Text("scene") == scene.key) return call.Reply(JsonObject{{"detail", scene.detail}});
  }
  throw Refusal{kNotFound, "没有这个场景"};
}

}  // namespace

void InstallStudies(Simulator& sim) {
  sim.cloud().On("main.userHandler.study", Save);
  sim.cloud().On("main.userHandler.studyList", List);
  sim.cloud().On("main.userHandler.deleteStudyItem", Delete);
  // Asks only that the id be given; no stored record is looked up or changed.
  sim.cloud().On("main.userHandler.pushStudyToDevice", [](Call& call) { call.Required("studyId"); });
  sim.cloud().On("main.voiceHandler.getStudySceneList", ListScenes);
  sim.cloud().On("main.voiceHandler.getStudySceneDetail", DescribeScene);
}

}  // namespace domovane::sim
