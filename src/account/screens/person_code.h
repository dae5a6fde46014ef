// The text of the code that an account shows for another to join it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace domovane {

// How long a shown code may be scanned.
inline constexpr std::int64_t kPersonCodeLifeMillis = 20 * 60 * 1000;

// {"mobile","time","sign"}: `time` is when the code stops holding, in milliseconds since 1970 (08:00 of that
// day in the servers' zone), and `sign` the MD5 of mobile, time and token, in lower-case hexadecimal.
std::string PersonCode(std::string_view mobile, std::string_view token, std::int64_t nowMillis);

}  // namespace domovane
