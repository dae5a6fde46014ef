// Digests, the store's cipher, Base64 and signatures. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace domovane::crypto {

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
// Of a file's bytes, read a piece at a time; nothing when it cannot be read.
std::optional<std::string> Md5OfFile(const std::string& path);

std::string ToBase64(std::string_view bytes);
// Skips white space; anything else that is not padded standard Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

// DES in CBC mode with PKCS#7 padding. The key and the vector must have 8 bytes each.
std::optional<std::string> DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Ed25519, with raw keys.
inline constexpr size_t kKeySize = 32;
inline constexpr size_t kSignatureSize = 64;

struct KeyPair {
  std::string privateKey;
  std::string publicKey;
};

KeyPair GenerateKeyPair();
std::string Sign(std::string_view message, std::string_view privateKey);
bool Verify(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace domovane::crypto
