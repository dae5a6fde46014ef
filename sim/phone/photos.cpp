// The phone's camera app and gallery: each gives a small painted landscape.

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/io/files.h"
#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kPhotoName[] = "photo.png";
constexpr int kSide = 400;

// Returns the bytes of a PNG file, not text; dusk changes the sky's colour and the height of the
// sun.
std::string PaintLandscape(bool atDusk) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(QColor(atDusk ? "#f6b98a" : "#a9d4f5"));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const auto disc = [&](const char* color, QPoint centre, int radius) {
    painter.setBrush(QColor(color));
    painter.drawEllipse(centre, radius, radius);
  };
  disc("#fff3c4", {280, atDusk ? 200 : 120}, 48);
  // Both hills are centred below the 400-pixel picture, so only their tops show: this one peaks at
  // 470 - 250 = 220, the nearer one at 540 - 260 = 280.
  disc("#5fae7f", {90, 470}, 250);
  disc("#3b8a62", {350, 540}, 260);
  painter.end();

  QBuffer png;
  // The buffer needs no opening here, as Qt's image writer opens a closed device itself.
  image.save(&png, "PNG");
  return png.data().toStdString();
}

}  // namespace

void InstallPhonePhotos(Simulator& sim) {
  const std::string folder = sim.cloud().folder() + "/photos";
  sim.Get<Phone>().settings()["SHELL_FILES_FOLDER"] = folder;
  sim.Get<Phone>().On("takePhoto", [folder](const ShellCall& call) {
    const bool fromGallery = call.Int(0) == 1;
    // Written before the message goes out, so the picture is there when the app looks for it. The
    // message carries only the name, which is the same each time, so a new picture replaces the
    // last.
    io::WriteFile(folder + "/" + kPhotoName, PaintLandscape(fromGallery));
    shell::SendMessage("TakePhotoResult", kPhotoName);
  });
}

}  // namespace domovane::sim
