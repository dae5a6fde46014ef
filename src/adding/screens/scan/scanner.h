// The QR scanner: shows the rear camera's picture, and looks for a code in it off the main thread.
//
//   KQRcodeSuccess   std::string, once for each StartScan()
//   KQRcodeFailed    when the camera is refused or broken
#pragma once

#include "framework/view/node.h"
#include "platform/camera/camera.h"
#include "platform/image/qr.h"

namespace domovane {

class QRCode : public QELNode {
 public:
  // Makes a scanner that fills `container`, and lives as long.
  static QRCode& CreateQRCamera(ui::Component& container);

  // Without a rear camera it does nothing.
  void StartScan();
  void StopScan();

  double interval = 0.1;  // Seconds between two frames that are looked at.

 private:
  void OnDispose() override { StopScan(); }

  void OpenRearCamera();
  void OnCameraFailed();
  void GrabFrame();
  void OnDecoded(const std::optional<std::string>& text);

  std::shared_ptr<ui::Loader> _targetImage = std::make_shared<ui::Loader>();
  std::unique_ptr<camera::Feed> _camera;
  std::unique_ptr<qr::Decoding> _pending;
};

}  // namespace domovane
