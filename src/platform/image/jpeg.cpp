/*
 * Decodes the bytes to pixels and encodes those again in memory, with nothing as the answer when
 * either half fails.
 */
#include "platform/image/jpeg.h"

#include <QBuffer>
#include <QImage>

namespace domovane {

std::optional<std::string> ConvertToJpeg(std::string_view picture, int quality) {
  const QImage image = QImage::fromData(QByteArrayView(picture.data(), qsizetype(picture.size())));
  QBuffer jpeg;
  if (image.isNull() || !image.save(&jpeg, "JPEG", quality)) return std::nullopt;
  return jpeg.data().toStdString();
}

}  // namespace domovane
