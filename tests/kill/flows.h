// The set-up flows that write to the store, each walked by a journey in a process of its own (flows.cpp),
// which the driver's command "stall" stops in one of the flow's writes, for kill_test.cpp to kill there.
#pragma once

#include <span>
#include <string_view>

namespace domovane::flows {

struct SetUpFlow {
  std::string_view name;
  // The writes to the store that the flow makes at the least, from its first step to a few seconds after
  // its last: the flush of what it saved, and what the house's pushes make the caches save.
  int writes = 1;
  // False for the one flow that starts at the login: it has no session saved before its writes.
  bool signedIn = true;
};

std::span<const SetUpFlow> SetUpFlows();

// The child's test, and what the environment tells it: the flow, and the write to stop in (0 counts the
// flow's writes and prints them), or the folder to walk it again on.
inline constexpr char kWalkTest[] = "Walk.DISABLED_ASetUpFlowUntilItsStall";
inline constexpr char kFlowVariable[] = "KILL_FLOW";
inline constexpr char kStallVariable[] = "KILL_STALL";
// The data folder of a killed walk, which the child starts on as the kill left it to walk the flow again,
// from the same preconditions, to its end.
inline constexpr char kAgainVariable[] = "KILL_AGAIN";
// What the child prints when it counts.
inline constexpr char kCounted[] = "writes to the store: ";

}  // namespace domovane::flows
