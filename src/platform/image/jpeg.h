// Shrinks photos for upload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace domovane {

// A picture of any common format as a baseline JPEG of the same size; nothing when it cannot be decoded.
std::optional<std::string> ConvertToJpeg(std::string_view picture, int quality);

}  // namespace domovane
