// This machine's own network addresses.
#pragma once

#include <string>

namespace domovane::io {

// The last IPv4 address of the last interface that has one; empty when there is none.
std::string LastLocalIpv4Address();

}  // namespace domovane::io
