/*
 * Turns text into a grey picture of a QR code and back through ZXing, whose standard exceptions
 * end here as an empty answer. Decoding runs Decode() on its own thread, which leaves the text in
 * a member and posts Finish() to the frame queue.
 */
#include "platform/image/qr.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "platform/engine/timers.h"

namespace domovane::qr {

ui::PicturePtr Encode(std::string_view text, int width, int height) {
  ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
  writer.setEncoding(ZXing::CharacterSet::UTF8);
  try {
    const auto pixels = ZXing::ToMatrix<std::uint8_t>(writer.encode(std::string(text), width, height));
    return ui::Picture::FromGrey(pixels.width(), pixels.height(), {pixels.begin(), pixels.end()});
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::optional<std::string> Decode(const ui::Picture& picture) {
  const std::vector<std::uint8_t> pixels = picture.Grey();
  // The view only points into the vector, which must live until the read is over.
  const ZXing::ImageView view(pixels.data(), picture.width(), picture.height(), ZXing::ImageFormat::Lum);
  try {
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (result.isValid()) return result.text();
  } catch (const std::exception&) {
    // The library throws on some damaged symbols; such a picture holds no code.
  }
  return std::nullopt;
}

Decoding::Decoding(ui::PicturePtr picture, Done done) : _done(std::move(done)) {
  // The poster and the bound callback are made on the constructing thread, so the worker never
  // reaches for the singleton.
  _thread = std::jthread([this, picture = std::move(picture), poster = FrameQueue::o().poster(),
                          finish = Callback<>(Bind(&Decoding::Finish))] {
    // Written before the post, whose mutex makes the text visible to the thread that drains the
    // queue.
    _text = Decode(*picture);
    poster.Post(finish);
  });
}

void Decoding::Finish() {
  _ticket.reset();
  // The callback's copy and the text moved into a temporary both outlast this object, which the
  // call may destroy.
  const Done done = _done;
  done(std::exchange(_text, std::nullopt));
}

}  // namespace domovane::qr
