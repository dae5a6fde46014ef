// A page that reads QR codes through the camera: once the phone allows the camera, it scans while it is on
// top, and stops when it hides or is left.
#pragma once

#include <string>

#include "framework/core/screens.h"
#include "framework/view/scene.h"

namespace domovane {

class QRCode;

class ScanView : public QELSuperScene {
 protected:
  explicit ScanView(const AnyScreenId& screen) : _screen(screen) {}

  // What a scanned text does.
  virtual void OnScanned(const std::string& text) = 0;
  // The page's listeners beside the scanner's.
  virtual void InitScanEvents() {}

  void Leave();

 private:
  void InitEvent() final;
  void InitView() final;
  void OnSceneShow(bool) final;
  void OnSceneBeforeHidden(bool) final;

  void CreateScanner();
  void OnPermission(const EventContext& event);
  void Start();
  void Stop();

  const AnyScreenId& _screen;
  QRCode* _scanner = nullptr;
};

}  // namespace domovane
