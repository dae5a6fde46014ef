#include "platform/camera/camera.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItemGrabResult>

#include "base/singleton.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::camera {
namespace {

// Qt Multimedia is reached through QML alone, so it loads at the first scan and may be missing altogether.
constexpr char kCameraQml[] = R"(
import QtQuick
import QtMultimedia

VideoOutput {
    id: root

    property int chosen: -1
    property alias playing: camera.active
    readonly property var cameras: Array.from(devices.videoInputs, device => ({
        name: device.description,
        frontFacing: device.position === 2  // QCameraDevice::FrontFace
    }))

    signal failed()

    anchors.fill: parent
    fillMode: VideoOutput.PreserveAspectCrop
    onChosenChanged: camera.cameraDevice = devices.videoInputs[chosen]

    MediaDevices { id: devices }
    CaptureSession {
        videoOutput: root
        camera: Camera { id: camera; onErrorOccurred: root.failed() }
    }
}
)";

struct StandIn : Singleton<StandIn> {
  std::shared_ptr<Source> source;
};

// Null where Qt Multimedia is not installed.
QQuickItem* MakeCameraItem() {
  // A missing QML module surfaces as an error while the source is loaded; it is turned into null,
  // which the probe reads as "no cameras".
  try {
    return ui::Scene::Get().library().MakeFromSource(kCameraQml);
  } catch (const ui::Error&) {
    return nullptr;
  }
}

class SystemFeed : public Feed {
 public:
  SystemFeed(QQuickItem* item, int index, ui::Loader& viewfinder, Callback<> failed) : _item(item) {
    // The first call sets the owner, the second the item it is drawn in; Qt keeps the two apart,
    // and without the second nothing would show.
    _item->setParent(viewfinder.item());
    _item->setParentItem(viewfinder.item());
    ui::Watch(_item, "failed()", &_connections, std::move(failed));
    // After the watch, so that an error raised by choosing the camera is reported as well.
    // "chosen" starts at -1, so index 0 also counts as a change and sets the camera.
    _item->setProperty("chosen", index);
  }
  ~SystemFeed() override { delete _item; }

  void Play() override { _item->setProperty("playing", true); }

  void Stop() override {
    if (_item) _item->setProperty("playing", false);
    // Drops the pending grab, so that the first Grab() after a new start does not answer with a
    // picture from before the stop.
    _grab.reset();
  }

  // A grab is filled when the window next draws, so each call answers the one that the call before began.
  ui::PicturePtr Grab() override {
    // The first call returns null and begins grab 1; the second returns grab 1 if it has been
    // filled, and begins grab 2. A grab not yet filled by then is given up.
    const auto earlier = std::exchange(_grab, _item->grabToImage());
    if (!earlier || earlier->image().isNull()) return nullptr;
    return std::make_shared<const ui::Picture>(earlier->image());
  }

 private:
  // The viewfinder's item owns it as well and may delete it first; the pointer then turns null,
  // and the delete in the destructor does nothing.
  QPointer<QQuickItem> _item;
  QSharedPointer<QQuickItemGrabResult> _grab;
  QObject _connections;
};

class SystemSource : public Source {
 public:
  SystemSource() {
    const std::unique_ptr<QQuickItem> probe(MakeCameraItem());
    if (!probe) return;
    for (const QVariant& entry : probe->property("cameras").toList()) {
      const QVariantMap device = entry.toMap();
      _devices.push_back({device["name"].toString().toStdString(), device["frontFacing"].toBool()});
    }
  }

  std::vector<Device> Devices() override { return _devices; }

  std::unique_ptr<Feed> Open(const Device& device, ui::Loader& viewfinder, Callback<> failed) override {
    // _devices keeps the order of the QML list, so a position in it serves as the index into
    // videoInputs.
    const int index = std::ranges::find(_devices, device.name, &Device::name) - _devices.begin();
    return std::make_unique<SystemFeed>(MakeCameraItem(), index, viewfinder, std::move(failed));
  }

 private:
  std::vector<Device> _devices;
};

}  // namespace

void SetStandIn(std::shared_ptr<Source> source) {
  StandIn::o().source = std::move(source);
}

std::shared_ptr<Source> FindSource() {
  if (QGuiApplication::platformName() != "offscreen") {
    // Made anew on each call, so a camera plugged in since the last one is found.
    auto system = std::make_shared<SystemSource>();
    if (!system->Devices().empty()) return system;
  }
  return StandIn::o().source;
}

}  // namespace domovane::camera
