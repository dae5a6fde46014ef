#include <gtest/gtest.h>

#include "lan/spare.h"

namespace domovane {
namespace {

using namespace std::string_literals;

TEST(CodeConvert, TurnsTextToHexAndBack) {
  EXPECT_EQ(CodeConvert::stringToHex("abc"), "616263");
  EXPECT_EQ(CodeConvert::stringToHex("灯"), "6F") << "the low byte of U+706F";
  EXPECT_EQ(CodeConvert::HexToChar("616263"), "abc");
  EXPECT_EQ(CodeConvert::HexToChar("6162F"), "ab") << "an odd last digit is ignored";
  EXPECT_EQ(CodeConvert::HexToChar("E9"), "é");
  EXPECT_EQ(CodeConvert::HexToByte("00ff7F"), (std::vector<std::uint8_t>{0, 255, 127}));
  EXPECT_FALSE(CodeConvert::HexToByte("zz")) << "not hexadecimal";
}

// A payload of 128 bytes or more has a length byte above 127, which must be read as it came.
TEST(SpareListener, ReadsAFrameOfAnyLengthFromItsRawBytes) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{200}, std::size_t{300}}) {
    SCOPED_TRACE(size);
    const std::string payload(size, 'x');
    const std::string frame = AsynchronousSocketListener::CreatContent(payload);
    EXPECT_EQ(frame.size(), Packet_t::kSize + size);
    EXPECT_EQ(AsynchronousSocketListener::Parse(frame + "<EOF>"), payload);
    EXPECT_FALSE(AsynchronousSocketListener::Parse(frame.substr(0, frame.size() - 1)))
        << "a short frame gives nothing";
  }
  EXPECT_FALSE(AsynchronousSocketListener::Parse("\xF0\xF0"s));
}

TEST(SpareListener, GathersRawBytesUpToTheLargestFrame) {
  StateObject state;
  const std::string frame = AsynchronousSocketListener::CreatContent(std::string(200, 'y'));
  EXPECT_TRUE(state.Add(frame.substr(0, 7)));
  EXPECT_FALSE(state.complete());
  EXPECT_TRUE(state.Add(frame.substr(7) + "<EOF>"));
  EXPECT_TRUE(state.complete());
  EXPECT_EQ(AsynchronousSocketListener::Parse(state.sb), std::string(200, 'y'));

  StateObject flood;
  EXPECT_TRUE(flood.Add(std::string(StateObject::kLargest, 'z')));
  EXPECT_FALSE(flood.Add("z")) << "reads stop gathering past the largest frame";
  EXPECT_EQ(flood.sb.size(), StateObject::kLargest);
}

}  // namespace
}  // namespace domovane
