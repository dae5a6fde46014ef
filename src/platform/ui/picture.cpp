/*
 * Wraps QImage so that every way of making a picture ends in Wrap(), which turns Qt's null image
 * into a null pointer. Encoded input goes through ReadFrom(), raw pixels through FromPixels(). The
 * getters convert a copy to the format asked for and leave the held image as it is.
 */
#include "platform/ui/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace domovane::ui {
namespace {

PicturePtr Wrap(const QImage& image) {
  return image.isNull() ? nullptr : std::make_shared<const Picture>(image);
}

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

PicturePtr ReadFrom(QIODevice& device) {
  if (!device.open(QIODevice::ReadOnly)) return nullptr;
  QImageReader reader(&device);
  // A PNG goes straight to Qt's own reader: left to guess, Qt loads every plugin of image formats to ask it
  // first, and the app's own pictures are PNGs.
  if (device.peek(sizeof kPngSignature - 1) == kPngSignature) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
  } else {
    reader.setDecideFormatFromContent(true);
  }
  // Applies the orientation stored in the file's metadata, so width and height may be swapped
  // against the stored ones.
  reader.setAutoTransform(true);
  return Wrap(reader.read());
}

PicturePtr FromPixels(int width, int height, std::span<const std::uint8_t> pixels, QImage::Format format,
                      qsizetype bytesPerPixel) {
  const qsizetype stride = width * bytesPerPixel;
  // The width is tested before the division, so the stride is never zero there. A 3 by 2 RGBA
  // picture has a stride of 12; 23 bytes hold one whole row and give null.
  if (width <= 0 || height <= 0 || std::ssize(pixels) / stride < height) return nullptr;
  // QImage only borrows the caller's buffer; copy() makes the picture own its pixels.
  return Wrap(QImage(pixels.data(), width, height, stride, format).copy());
}

std::vector<std::uint8_t> ToPixels(const QImage& source, QImage::Format format, int bytesPerPixel) {
  const QImage image = source.convertToFormat(format);
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < image.height(); ++y) {
    // QImage pads its rows to four bytes, so each is cut to its real length: a grey row of 5
    // pixels takes up 8 bytes, and 5 are copied.
    pixels.insert(pixels.end(), image.scanLine(y), image.scanLine(y) + image.width() * bytesPerPixel);
  }
  return pixels;
}

std::string Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return buffer.data().toStdString();
}

}  // namespace

PicturePtr Picture::Decode(std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(QByteArray(bytes.data(), std::ssize(bytes)));
  return ReadFrom(buffer);
}

PicturePtr Picture::FromFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return path.empty() ? nullptr : ReadFrom(file);
}

PicturePtr Picture::FromGrey(int width, int height, std::span<const std::uint8_t> pixels) {
  return FromPixels(width, height, pixels, QImage::Format_Grayscale8, 1);
}

PicturePtr Picture::FromRgba(int width, int height, std::span<const std::uint8_t> pixels) {
  return FromPixels(width, height, pixels, QImage::Format_RGBA8888, 4);
}

Picture::Picture(const QImage& image) : _image(std::make_unique<QImage>(image)) {}

// Defined here because the header only declares QImage, and unique_ptr needs the whole type to
// delete it.
Picture::~Picture() = default;

int Picture::width() const {
  return _image->width();
}

int Picture::height() const {
  return _image->height();
}

std::vector<std::uint8_t> Picture::Grey() const {
  return ToPixels(*_image, QImage::Format_Grayscale8, 1);
}

std::vector<std::uint8_t> Picture::Rgba() const {
  return ToPixels(*_image, QImage::Format_RGBA8888, 4);
}

std::string Picture::EncodePng() const {
  return Encode(*_image, "PNG", -1);
}

std::string Picture::EncodeJpeg(int quality) const {
  return Encode(*_image, "JPEG", quality);
}

PicturePtr Picture::Scaled(int width, int height) const {
  return Wrap(_image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace domovane::ui
