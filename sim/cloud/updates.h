// The version service and the download server.
//
// The download server offers the resources packed with the app, plus whatever was published over them.
// It signs with a key of its own, made on first use, whose public half it puts in the app's settings.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/crypto/crypto.h"

namespace domovane::sim {

class HttpCall;
class Simulator;

class Updates {
 public:
  explicit Updates(Simulator& sim);

  // Members to put in the "data" of "checkAppVersion", which otherwise says that the caller is up to date.
  JsonObject& version() { return _version; }

  // Publishes a file as it is, under its listed name ("update/ui/replaceui.ab").
  void Publish(const std::string& name, std::string_view bytes);
  // The same for a bundle, which gets this server's signature in place of its own.
  void PublishSigned(const std::string& name, std::string_view bundle);
  // Back to the packed resources.
  void Withdraw();

  std::string hash() const;

 private:
  void AnswerVersion(HttpCall& call) const;
  void Serve(HttpCall& call) const;
  std::string FileList() const;

  std::string _folder;
  crypto::KeyPair _key;
  JsonObject _version;
};

}  // namespace domovane::sim
