// A decoded image in memory, shared by the loaders that show it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace domovane::ui {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// Immutable, and usable on any thread. Each maker gives null for input that is
// no picture.
class Picture {
 public:
  static PicturePtr Decode(std::string_view bytes);
  static PicturePtr FromFile(const std::string& path);
  // Rows from top to bottom, one byte or four to a pixel.
  static PicturePtr FromGrey(int width, int height, std::span<const std::uint8_t> pixels);
  static PicturePtr FromRgba(int width, int height, std::span<const std::uint8_t> pixels);

  explicit Picture(const QImage& image);
  ~Picture();

  int width() const;
  int height() const;
  std::vector<std::uint8_t> Grey() const;
  std::vector<std::uint8_t> Rgba() const;
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;
  PicturePtr Scaled(int width, int height) const;

  const QImage& image() const { return *_image; }

 private:
  std::unique_ptr<QImage> _image;
};

}  // namespace domovane::ui
