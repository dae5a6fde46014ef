// The store's cipher against OpenSSL's EVP triple DES with the key three times, which wrote the stores that
// phones already keep: every length of text, and every damaged ending, must come out as EVP has it.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/crypto/crypto.h"

namespace domovane::crypto {
namespace {

constexpr char kKey[] = "k3y!Ab9z";
constexpr char kVector[] = "v3ct0r!?";

std::optional<std::string> EvpDes(std::string_view input, bool encrypt) {
  const std::string tripled = std::string(kKey) + kKey + kKey;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::string output(input.size() + 8, '\0');
  int body = 0;
  int tail = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(input.data());
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr,
                         reinterpret_cast<const unsigned char*>(tripled.data()),
                         reinterpret_cast<const unsigned char*>(kVector), encrypt) ||
      !EVP_CipherUpdate(cipher.get(), out, &body, in, static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
    return std::nullopt;
  }
  output.resize(static_cast<size_t>(body + tail));
  return output;
}

TEST(StoreCipher, WritesAndReadsAsEvpTripleDes) {
  const std::string text = "{\"respuser\":{\"username\":\"13800138000\",\"password\":\"密码\"}}";
  for (size_t length = 0; length <= text.size(); ++length) {
    const std::string plain = text.substr(0, length);
    const auto sealed = DesEncrypt(plain, kKey, kVector);
    ASSERT_TRUE(sealed) << length;
    EXPECT_EQ(sealed, EvpDes(plain, true)) << length;
    EXPECT_EQ(DesDecrypt(*sealed, kKey, kVector), plain) << length;
  }
}

TEST(StoreCipher, RefusesWhatEvpRefuses) {
  const std::string sealed = *DesEncrypt("a stored login", kKey, kVector);
  // Each value of each byte of the last block: most spoil the padding, some leave a valid one.
  for (size_t at = sealed.size() - 8; at < sealed.size(); ++at) {
    for (int value = 0; value < 256; ++value) {
      std::string damaged = sealed;
      damaged[at] = static_cast<char>(value);
      ASSERT_EQ(DesDecrypt(damaged, kKey, kVector), EvpDes(damaged, false)) << at << " " << value;
    }
  }
  for (const std::string& cipher :
       {std::string(), sealed.substr(0, 7), sealed.substr(0, sealed.size() - 1)}) {
    EXPECT_EQ(DesDecrypt(cipher, kKey, kVector), std::nullopt) << cipher.size();
    EXPECT_EQ(EvpDes(cipher, false), std::nullopt) << cipher.size();
  }
  EXPECT_EQ(DesDecrypt(sealed, "short", kVector), std::nullopt);
  EXPECT_EQ(DesEncrypt("text", kKey, "long vector"), std::nullopt);
}

}  // namespace
}  // namespace domovane::crypto
