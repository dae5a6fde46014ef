/*
 * Wraps Qt's MD5 and OpenSSL's DES, Base64 and Ed25519 in functions that take and return byte
 * strings. No state is kept between calls. Failures are told in three ways: bad input to the DES,
 * Base64 and file functions gives an empty optional, Verify() answers false, and making a key or
 * signing throws through Require(). Both DES functions share one routine, which also adds and
 * checks the padding.
 */
#include "platform/crypto/crypto.h"

#include <fmt/format.h>
// DES's own functions are deprecated in favour of EVP, whose first use costs the start (see Des below). The
// word must come before OpenSSL's first header.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QFile>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace domovane::crypto {
namespace {

using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

constexpr size_t kDesBlock = 8;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(fmt::format("OpenSSL could not {}", what));
}

// DES itself, not through EVP: an EVP cipher's first use starts OpenSSL's providers, which read its
// configuration and name every algorithm, a few milliseconds and a megabyte of the start, where the stored
// login is read before the first frame. Nothing else at start or on the home screen needs them.
std::optional<std::string> Des(std::string_view input, std::string_view key, std::string_view iv,
                               bool encrypt) {
  // Checked first, because the copies below read exactly 8 bytes from each.
  if (key.size() != kDesBlock || iv.size() != kDesBlock) return std::nullopt;
  // Padded output is never empty and fills whole blocks, so other lengths cannot be a cipher text.
  // This also keeps output.back() below from meeting an empty string.
  if (!encrypt && (input.empty() || input.size() % kDesBlock != 0)) return std::nullopt;
  DES_cblock keyBlock;
  DES_cblock vector;
  std::memcpy(keyBlock, key.data(), kDesBlock);
  // A copy, because DES_ncbc_encrypt writes the last cipher block back into the vector it is
  // given.
  std::memcpy(vector, iv.data(), kDesBlock);
  DES_key_schedule schedule;
  // Takes the 8 bytes as they are, without testing their parity bits.
  DES_set_key_unchecked(&keyBlock, &schedule);
  std::string padded(input);
  if (encrypt) {
    // Between 1 and 8, never 0: 3 bytes get five bytes of value 5, and 8 bytes get a whole further
    // block of eights. Without that block, decryption could not tell data from padding.
    const size_t pad = kDesBlock - padded.size() % kDesBlock;
    padded.append(pad, static_cast<char>(pad));
  }
  std::string output(padded.size(), '\0');
  DES_ncbc_encrypt(In(padded), Out(output), static_cast<long>(padded.size()), &schedule, &vector,
                   encrypt ? DES_ENCRYPT : DES_DECRYPT);
  // A plain memset on a local that is not read again may be optimized away; this call is not.
  OPENSSL_cleanse(&schedule, sizeof schedule);
  if (encrypt) return output;
  // The last byte tells the length of the padding, and all bytes of the padding must hold that
  // value: an ending of 3 3 3 drops three bytes, while 2 3 3 is refused. A wrong key usually shows
  // up here, but it can by chance leave a valid ending, so a result does not prove the key right.
  const size_t pad = static_cast<unsigned char>(output.back());
  if (pad == 0 || pad > kDesBlock ||
      output.find_first_not_of(static_cast<char>(pad), output.size() - pad) != std::string::npos) {
    return std::nullopt;
  }
  output.resize(output.size() - pad);
  return output;
}

}  // namespace

// Qt's own digest: the bundles are checked at start, before anything else needs OpenSSL, whose first call
// reads its configuration.
std::string Md5(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toStdString();
}

std::optional<std::string> Md5OfFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  QCryptographicHash digest(QCryptographicHash::Md5);
  if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file)) return std::nullopt;
  return digest.result().toHex().toStdString();
}

std::string ToBase64(std::string_view bytes) {
  // Four digits for every three bytes begun, and one more place for the NUL that EVP_EncodeBlock
  // writes: 5 bytes need 8 + 1. The resize then cuts the NUL off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first '=' to the end, or 0 where there is none. "QQ==" gives 2; "Q=Q=" gives 3
  // and is refused, and "QQ=Q" fails because it does not end in '='.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 2 are cut,
  // leaving "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::optional<std::string> DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Des(plain, key, iv, true);
}

std::optional<std::string> DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Des(cipher, key, iv, false);
}

KeyPair GenerateKeyPair() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  KeyPair pair{std::string(kKeySize, '\0'), std::string(kKeySize, '\0')};
  // Each call reads it as the room available and writes back the length used. Both keys have 32
  // bytes, so one variable serves for the two.
  size_t size = kKeySize;
  Require(key && EVP_PKEY_get_raw_private_key(key.get(), Out(pair.privateKey), &size) &&
              EVP_PKEY_get_raw_public_key(key.get(), Out(pair.publicKey), &size),
          "make a key");
  return pair;
}

std::string Sign(std::string_view message, std::string_view privateKey) {
  // A private key of the wrong length gives a null key here, and Require() then throws.
  const Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(privateKey), privateKey.size()),
                EVP_PKEY_free);
  const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string signature(kSignatureSize, '\0');
  size_t size = signature.size();
  // Ed25519 does its own hashing, so no digest is named, and the message must be passed whole in a
  // single call.
  Require(key && EVP_DigestSignInit(digest.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestSign(digest.get(), Out(signature), &size, In(message), message.size()) == 1,
          "sign");
  return signature;
}

bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
  if (publicKey.size() != kKeySize) return false;
  const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()),
                EVP_PKEY_free);
  const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // A malformed key or signature gives false just as a mismatch does. The comparison with 1
  // matters, because OpenSSL may report errors with negative values, which would otherwise count
  // as true.
  return key && EVP_DigestVerifyInit(digest.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(digest.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

}  // namespace domovane::crypto
