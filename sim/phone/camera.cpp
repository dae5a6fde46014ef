#include "sim/phone/camera.h"

#include <QImage>
#include <QPainter>

#include "platform/image/qr.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kNewHubLabel[] = "ID:A4CF13002077,TYPE:kvd-p050101";
constexpr int kFramesToFindLabel = 6;
constexpr int kFrameSide = 640;
constexpr int kLabelSide = 380;
constexpr double kTiltDegrees = -6;

// The label is held askew, so reading it takes what reading a real one does.
ui::PicturePtr PaintDesk(const std::string& label) {
  QImage frame(kFrameSide, kFrameSide, QImage::Format_RGB32);
  QPainter painter(&frame);
  QLinearGradient desk(0, 0, kFrameSide, kFrameSide);
  desk.setStops({{0, QColor("#6b7480")}, {1, QColor("#2b323c")}});
  painter.fillRect(frame.rect(), desk);
  if (const ui::PicturePtr code = qr::Encode(label, kLabelSide, kLabelSide)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frame.rect().center());
    painter.rotate(kTiltDegrees);
    painter.drawImage(-code->image().rect().center(), code->image());
  }
  painter.end();
  return std::make_shared<const ui::Picture>(frame);
}

}  // namespace

class PhoneCamera::Lens : public camera::Source, public std::enable_shared_from_this<Lens> {
 public:
  std::vector<camera::Device> Devices() override {
    std::vector<camera::Device> devices = {{"front", true}};
    if (state != State::FrontOnly) devices.push_back({"rear", false});
    return devices;
  }

  std::unique_ptr<camera::Feed> Open(const camera::Device&, ui::Loader& viewfinder,
                                     Callback<> failed) override {
    return std::make_unique<Feed>(shared_from_this(), viewfinder, std::move(failed));
  }

  State state = State::Working;
  std::optional<std::string> label;  // Nothing until a command has chosen one.
  bool playing = false;

 private:
  class Feed : public camera::Feed {
   public:
    Feed(std::shared_ptr<Lens> lens, ui::Loader& viewfinder, Callback<> failed)
        : _lens(std::move(lens)), _viewfinder(viewfinder), _failed(std::move(failed)) {}

    void Play() override {
      if (_lens->state == State::Broken) return _failed();
      _lens->playing = true;
      _frames = 0;
      Grab();
    }

    void Stop() override {
      if (std::exchange(_lens->playing, false) && _lens->label) _lens->label = "";
    }

    ui::PicturePtr Grab() override {
      const std::string inView = _lens->label.value_or(++_frames > kFramesToFindLabel ? kNewHubLabel : "");
      if (_painted != inView) _viewfinder.SetPicture(PaintDesk(_painted.emplace(inView)));
      return _viewfinder.picture();
    }

   private:
    std::shared_ptr<Lens> _lens;
    ui::Loader& _viewfinder;
    Callback<> _failed;
    std::optional<std::string> _painted;
    int _frames = 0;
  };
};

PhoneCamera::PhoneCamera(Simulator&) : _lens(std::make_shared<Lens>()) {}

void PhoneCamera::Attach() {
  camera::SetStandIn(_lens);
}

void PhoneCamera::Show(std::string text) {
  _lens->label = std::move(text);
}

void PhoneCamera::SetState(State state) {
  _lens->state = state;
}

bool PhoneCamera::playing() const {
  return _lens->playing;
}

void InstallPhoneCamera(Simulator& sim) {
  PhoneCamera& camera = sim.Get<PhoneCamera>();
  sim.commands().AddAction("phone qr", "[TEXT]", "holds a QR code before the camera for one scan, or nothing",
                           [&](const Words& words) { camera.Show(words.empty() ? "" : words[0]); });
  sim.commands().AddAction("phone camera", "working|front-only|broken", "what the camera is like",
                           [&](const Words& words) {
                             using enum PhoneCamera::State;
                             if (words[0] == "working") return camera.SetState(Working);
                             if (words[0] == "front-only") return camera.SetState(FrontOnly);
                             if (words[0] == "broken") return camera.SetState(Broken);
                             throw Refusal{kBadRequest, "say working, front-only or broken"};
                           });
}

}  // namespace domovane::sim
