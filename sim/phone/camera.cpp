#include "sim/phone/camera.h"

#include <QImage>
#include <QPainter>

#include <utility>

#include "platform/image/qr.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kFrameSide = 640;
constexpr int kLabelSide = 380;
constexpr double kTiltDegrees = -6;
// Frames, half a second apart, that the camera takes to focus on the label that it was turned to.
constexpr int kFramesToFocus = 4;
// A code this wide, and then widened again, is a blur that no reader makes anything of.
constexpr int kBlurSide = 12;

constexpr char kFamilyMobile[] = "13900139000";
// What a person code looks like from afar, before it is signed.
constexpr char kPersonCodeShape[] =
    R"({"mobile":"13900139000","time":"0000000000000","sign":"0000000000000000"})";

// The labels on the desk beside the phone, as a user of the demo finds them: a new hub, a unit of each
// generation, a V2 switch panel and the person code of the family's other account. A tap on the picture
// turns the camera to the next one.
struct Sample {
  const char* title;
  const char* code;  // Empty for the person code, which is signed afresh for each scan.
};
constexpr Sample kSamples[] = {
    {"新主控", "ID:A4CF13002077,TYPE:kvd-p050101"},
    {"二代单元", "ID:A4CF130020A1,TYPE:kvd-q050101"},
    {"V2 单元", "ID:A4CF130020B2,TYPE:kvd-q060101"},
    {"V2 开关面板", "ID:A4CF130020C3,TYPE:kvd-r060201"},
    {"家人二维码", ""},
};
constexpr int kSampleCount = static_cast<int>(std::size(kSamples));

void PaintGround(QPainter& painter) {
  QLinearGradient desk(0, 0, kFrameSide, kFrameSide);
  desk.setStops({{0, QColor("#6b7480")}, {1, QColor("#2b323c")}});
  painter.fillRect(QRect(0, 0, kFrameSide, kFrameSide), desk);
}

void PaintCaption(QPainter& painter, const QString& caption) {
  const QRect strip(0, kFrameSide - 64, kFrameSide, 64);
  painter.fillRect(strip, QColor(0, 0, 0, 120));
  QFont font = painter.font();
  font.setPixelSize(26);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(strip, Qt::AlignCenter, caption);
}

// A white card with the code on it, and its title above; out of focus, the code is a blur.
void PaintCard(QPainter& painter, const QRect& card, const std::string& code, const char* title, bool sharp) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#f6f7f9"));
  painter.drawRoundedRect(card, card.width() / 16.0, card.width() / 16.0);
  const int titleHeight = card.height() / 6;
  QFont font = painter.font();
  font.setPixelSize(titleHeight * 3 / 5);
  painter.setFont(font);
  painter.setPen(QColor("#2b323c"));
  painter.drawText(QRect(card.x(), card.y() + titleHeight / 4, card.width(), titleHeight), Qt::AlignCenter,
                   QString::fromStdString(title));
  const int side = std::min(card.width(), card.height() - titleHeight) * 7 / 8;
  const QRect place(card.x() + (card.width() - side) / 2,
                    card.y() + titleHeight + (card.height() - titleHeight - side) / 2, side, side);
  const ui::PicturePtr picture = qr::Encode(code.empty() ? kPersonCodeShape : code, side, side);
  if (!picture) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (sharp) {
    painter.drawImage(place, picture->image());
  } else {
    const QImage blur =
        picture->image().scaled(kBlurSide, kBlurSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(place, blur);
  }
}

// The label is held askew, so reading it takes what reading a real one does.
ui::PicturePtr PaintDesk(const std::string& label) {
  QImage frame(kFrameSide, kFrameSide, QImage::Format_RGB32);
  QPainter painter(&frame);
  PaintGround(painter);
  if (const ui::PicturePtr code = qr::Encode(label, kLabelSide, kLabelSide)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frame.rect().center());
    painter.rotate(kTiltDegrees);
    painter.drawImage(-code->image().rect().center(), code->image());
  }
  painter.end();
  return std::make_shared<const ui::Picture>(frame);
}

// Every label at once, too small and too far to read.
ui::PicturePtr PaintOverview() {
  QImage frame(kFrameSide, kFrameSide, QImage::Format_RGB32);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGround(painter);
  constexpr int kCard = 168;
  constexpr int kGap = 32;
  for (int index = 0; index < kSampleCount; ++index) {
    const int row = index / 3;
    const int inRow = row == 0 ? 3 : kSampleCount - 3;
    const int left = (kFrameSide - inRow * kCard - (inRow - 1) * kGap) / 2;
    const QRect card(left + (index % 3) * (kCard + kGap), 64 + row * (kCard + 48 + kGap), kCard, kCard + 48);
    PaintCard(painter, card, kSamples[index].code, kSamples[index].title, false);
  }
  PaintCaption(painter, "轻点画面，对准一张示例标签");
  painter.end();
  return std::make_shared<const ui::Picture>(frame);
}

// The label that the camera was turned to, sharp once it has focused.
ui::PicturePtr PaintAimed(int index, const std::string& code, bool sharp) {
  QImage frame(kFrameSide, kFrameSide, QImage::Format_RGB32);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGround(painter);
  PaintCard(painter, QRect(110, 40, 420, 500), code, kSamples[index].title, sharp);
  if (!sharp) PaintCaption(painter, "正在对焦…  轻点换下一张");
  painter.end();
  return std::make_shared<const ui::Picture>(frame);
}

}  // namespace

class PhoneCamera::Lens : public camera::Source, public std::enable_shared_from_this<Lens> {
 public:
  explicit Lens(Simulator& sim) : _sim(sim) {}

  std::vector<camera::Device> Devices() override {
    std::vector<camera::Device> devices = {{"front", true}};
    if (state != State::FrontOnly) devices.push_back({"rear", false});
    return devices;
  }

  std::unique_ptr<camera::Feed> Open(const camera::Device&, ui::Loader& viewfinder,
                                     Callback<> failed) override {
    return std::make_unique<Feed>(shared_from_this(), viewfinder, std::move(failed));
  }

  // The person code of the family's account, signed now, as its own phone would show it.
  std::string PersonCode() {
    const std::optional<std::string> held = std::exchange(label, std::nullopt);
    const JsonObject answer = _sim.Command({"person", "code", kFamilyMobile});
    label = held;
    return json::Text(answer, "code");
  }

  State state = State::Working;
  std::optional<std::string> label;  // Nothing until a command has chosen one.
  bool playing = false;

 private:
  class Feed : public camera::Feed, public Owner {
   public:
    Feed(std::shared_ptr<Lens> lens, ui::Loader& viewfinder, Callback<> failed)
        : _lens(std::move(lens)), _viewfinder(viewfinder), _failed(std::move(failed)) {
      _viewfinder.OnClick(Bind(&Feed::TurnToNext));
    }

    void Play() override {
      if (_lens->state == State::Broken) return _failed();
      _lens->playing = true;
      _aimed = -1;
      _painted.reset();
      Grab();
    }

    void Stop() override {
      if (std::exchange(_lens->playing, false) && _lens->label) _lens->label = "";
    }

    ui::PicturePtr Grab() override {
      if (_lens->label) {
        if (_painted != *_lens->label) _viewfinder.SetPicture(PaintDesk(_painted.emplace(*_lens->label)));
        return _viewfinder.picture();
      }
      const bool sharp = _aimed >= 0 && ++_frames > kFramesToFocus;
      const std::string shown = _aimed < 0 ? "overview" : std::to_string(_aimed) + (sharp ? "sharp" : "blur");
      if (_painted != shown) {
        _painted = shown;
        _viewfinder.SetPicture(_aimed < 0 ? PaintOverview() : PaintAimed(_aimed, _code, sharp));
      }
      return _viewfinder.picture();
    }

   private:
    // While a command holds a label before the camera, the desk's are out of sight.
    void TurnToNext() {
      if (!_lens->playing || _lens->label) return;
      _aimed = (_aimed + 1) % kSampleCount;
      _code = *kSamples[_aimed].code ? kSamples[_aimed].code : _lens->PersonCode();
      _frames = 0;
      Grab();
    }

    std::shared_ptr<Lens> _lens;
    ui::Loader& _viewfinder;
    Callback<> _failed;
    std::optional<std::string> _painted;
    int _aimed = -1;  // The label that the camera is turned to; none shows them all.
    std::string _code;
    int _frames = 0;
  };

  Simulator& _sim;
};

PhoneCamera::PhoneCamera(Simulator& sim) : _lens(std::make_shared<Lens>(sim)) {}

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
