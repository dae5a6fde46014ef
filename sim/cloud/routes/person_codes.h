// The tokens that the cloud has handed out since it started, in the clear, by mobile number: what an
// account's person code is signed with. The accounts keep only their digests.
#pragma once

#include <map>
#include <string>

namespace domovane::sim {

class Simulator;

struct IssuedTokens {
  explicit IssuedTokens(Simulator&) {}

  std::map<std::string, std::string> latest;
};

}  // namespace domovane::sim
