#include "framework/core/event_bus.h"
#include "framework/view/root_node.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

struct Views : Journey {
  Views() { Start(); }
};

struct Node : QELNode {
  explicit Node(std::vector<std::string>& heard) : heard(heard) {}
  void OnSetEnterParam(const Param&) override { heard.push_back("param"); }
  void InitEvent() override {
    heard.push_back("event");
    AddGlobalEventListener("ping", Bind([this] { heard.push_back("ping"); }));
    AddTimerForever(0.1, Bind([this] { ++ticks; }));
  }
  void InitView() override { heard.push_back("view"); }
  void InitData() override { heard.push_back("data"); }
  void OnBeforeDispose() override {
    Broadcast("ping");
    heard.push_back("before dispose");
  }
  void OnDispose() override { heard.push_back("dispose"); }
  std::vector<std::string>& heard;
  int ticks = 0;
};

// A view sets itself up the first time it reaches the stage, before which it has its parameter; taken off
// the stage it keeps listening and ticking, and its disposal stops both before its own hooks run.
TEST_F(Views, ANodeSetsItselfUpOnceAndLosesItsListenersBeforeItsDisposalHooks) {
  std::vector<std::string> heard;
  auto node = std::make_shared<Node>(heard);
  node->SetEnterParam(std::string("x"));
  QELRootNode::o().normalLayer().AddChild(node);
  node->RemoveFromParent(false);
  Broadcast("ping");
  Wait(0.5);
  EXPECT_GT(node->ticks, 2);
  QELRootNode::o().normalLayer().AddChild(node);
  node->RemoveFromParent(true);
  const int ticks = node->ticks;
  Wait(0.5);
  EXPECT_EQ(node->ticks, ticks);
  Broadcast("ping");
  EXPECT_THAT(heard, ElementsAre("param", "event", "view", "data", "ping", "before dispose", "dispose"));
}

}  // namespace
}  // namespace domovane
