#include <gtest/gtest.h>

#include "net/pomelo/message.h"
#include "net/pomelo/package.h"

namespace domovane {
namespace {

using namespace std::string_literals;

MessageProtocol Codec() {
  return MessageProtocol(*json::Parse(R"({"dict": {"short": 258}, "protos": {"server": {"packed": {}}}})"));
}

TEST(Packages, ComeOutWholeWhereverTheStreamIsCut) {
  const std::string body(300, 'x');
  const std::string stream = "\x03\0\0\0"s + "\x04\0\x01\x2c"s + body + "\x03\0\0\0"s;
  EXPECT_EQ(PackageProtocol::encode(PackageType::PKG_DATA, body), stream.substr(4, 304));

  for (std::size_t size = 1; size <= stream.size(); ++size) {
    PackageAssembler assembler;
    std::vector<std::string> bodies;
    for (std::size_t at = 0; at < stream.size(); at += size) {
      assembler.Feed(stream.substr(at, size));
      while (const auto package = assembler.Next()) bodies.push_back(package->body);
    }
    ASSERT_EQ(bodies, (std::vector{""s, body, ""s})) << "in reads of " << size;
  }
}

TEST(Packages, RefuseABodyBeyondTheLengthField) {
  EXPECT_THROW(PackageProtocol::encode(PackageType::PKG_DATA, std::string(1 << 24, 'x')), std::length_error);
}

TEST(Messages, AreEncodedWithVarintIdsAndCompressedRoutes) {
  MessageProtocol codec = Codec();
  EXPECT_EQ(codec.encode("r.s", 300, "{}"), "\0\xac\x02\x03r.s{}"s);
  EXPECT_EQ(codec.encode("short", 1, "{}"), "\x01\x01\x01\x02{}");
  EXPECT_EQ(codec.encode("r.s", 0, "{}"), "\x02\x03r.s{}");
  EXPECT_EQ(codec.encode("short", 0, "{}"), "\x03\x01\x02{}");
  EXPECT_EQ(codec.encode(std::string(255, 'r'), 0, "")[1], '\xff');
  EXPECT_THROW(codec.encode(std::string(256, 'r'), 0, ""), std::length_error);
}

TEST(Messages, AResponseFindsItsRouteOnce) {
  MessageProtocol codec = Codec();
  codec.encode("r.s", 300, "{}");
  const Message response = codec.decode("\x04\xac\x02{}").value();
  EXPECT_EQ(std::tie(response.route, response.id, response.data), std::tuple("r.s", 300U, "{}"));
  EXPECT_FALSE(codec.decode("\x04\xac\x02{}"));
}

TEST(Messages, PushesNameTheirRouteEitherWay) {
  MessageProtocol codec = Codec();
  EXPECT_EQ(codec.decode("\x06\x05short{}").value().route, "short");
  EXPECT_EQ(codec.decode("\x07\x01\x02{}").value().route, "short");
  EXPECT_EQ(codec.decode("\x06\x06packed\x08\x01").value().data, std::nullopt);
}

TEST(Messages, BrokenOnesAreDropped) {
  MessageProtocol codec = Codec();
  codec.encode("r.s", 1, "{}");
  const std::pair<const char*, std::string> kCases[] = {
      {"empty", ""},
      {"a request", "\0\x01\x01r{}"s},
      {"no id", "\x04"},
      {"an id cut short", "\x04\x81"},
      {"an id that is 1 only in 32 bits", "\x04\x81\x80\x80\x80\x10{}"},
      {"an endless id", "\x04" + std::string(20, '\x81')},
      {"a route cut short", "\x06\x09short"},
      {"half a route code", "\x07\x01"},
      {"an unknown route code", "\x07\x09\x09{}"},
  };
  for (const auto& [what, bytes] : kCases) EXPECT_FALSE(codec.decode(bytes)) << what;
}

}  // namespace
}  // namespace domovane
