/*
 * A repeating timer takes frames from the rear camera and gives them to a decoder, one at a time.
 * The camera is opened on the first start and kept for later ones. A decoded text or a camera
 * failure stops the scan before it is broadcast, so a listener that starts it again is not undone.
 */
#include "adding/screens/scan/scanner.h"

#include <algorithm>

#include "adding/model/consts.h"
#include "base/log.h"

namespace domovane {
namespace {

// A camera that is still starting gives a tiny blank frame.
constexpr int kFewestPixels = 1000;

}  // namespace

QRCode& QRCode::CreateQRCamera(ui::Component& container) {
  QRCode& scanner = container.AddChild(std::make_shared<QRCode>());
  ui::Loader& image = scanner.AddChild(scanner._targetImage);
  image.SetSize(container.width(), container.height());
  image.SetFill(ui::Fill::Cover);
  return scanner;
}

void QRCode::StartScan() {
  if (!_camera) OpenRearCamera();
  if (!_camera) return;
  AddTimerForever(interval, Bind(&QRCode::GrabFrame));
  _camera->Play();
}

void QRCode::StopScan() {
  RemoveTimer(Bind(&QRCode::GrabFrame));
  // Left in place, an unfinished decoding would keep GrabFrame from taking frames after the next
  // start.
  _pending.reset();
  if (_camera) _camera->Stop();
}

void QRCode::OpenRearCamera() {
  const std::shared_ptr<camera::Source> source = camera::FindSource();
  if (!source) return;
  const std::vector<camera::Device> devices = source->Devices();
  // Takes the first camera that does not face front: of front, rear, rear, the second.
  const auto rear = std::ranges::find(devices, false, &camera::Device::frontFacing);
  if (rear == devices.end() || rear->name.empty()) return;
  _camera = source->Open(*rear, *_targetImage, Bind(&QRCode::OnCameraFailed));
}

void QRCode::OnCameraFailed() {
  CLog::Warning("The camera cannot be opened");
  StopScan();
  Broadcast(CEventConsts::KQRcodeFailed);
}

void QRCode::GrabFrame() {
  // Ticks that fall while a frame is being decoded are skipped, so slow decoding builds no queue.
  if (_pending) return;
  ui::PicturePtr frame = _camera->Grab();
  // A 16 by 16 frame has 256 pixels and is passed over; one of 640 by 480 has 307200 and is
  // decoded.
  if (!frame || frame->width() * frame->height() < kFewestPixels) return;
  _pending = std::make_unique<qr::Decoding>(std::move(frame), Bind(&QRCode::OnDecoded));
}

void QRCode::OnDecoded(const std::optional<std::string>& text) {
  _pending.reset();
  if (!text) return;
  StopScan();
  Broadcast(CEventConsts::KQRcodeSuccess, *text);
}

}  // namespace domovane
