// The account that the simulator starts with. Its homes are in homes.json and its devices, one a line,
// in devices/*.jsonl.
#pragma once

#include <string>

namespace domovane::sim {

class Accounts;
class Homes;

namespace demo {

inline constexpr char kMobile[] = "13800138000";
inline constexpr char kPassword[] = "demo1234";

void AddAccount(Accounts& accounts);

// A second account, with a small home of its own, that the first can join by its person code.
inline constexpr char kFamilyMobile[] = "13900139000";
inline constexpr char kFamilyPassword[] = "family1234";
void AddFamilyAccount(Accounts& accounts);

// Replaces all homes by one with `devices` devices ("large-device-0", ...) dealt out over `rooms` rooms
// ("large-room-0", ...), and gives its id.
std::string MakeLargeHome(Homes& homes, int devices, int rooms);

}  // namespace demo
}  // namespace domovane::sim
