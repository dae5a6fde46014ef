/*
 * Answers the app's version check and its resource downloads, and lets simulator commands change
 * both. Published resources are kept on disk beside a list of their own, and the lists are read
 * again for each download, so a publish or a withdrawal shows at the next request. The hash of the
 * merged list is part of the download path, which ties a file to the list that announced it. The
 * HTTP handlers and commands set up in the constructor keep a pointer to the object, so it has to
 * outlive them.
 */
#include "sim/cloud/updates.h"

#include "base/text.h"
#include "platform/io/files.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Kept, so that what the app downloaded is still good after a restart.
crypto::KeyPair LoadOrMakeKey(const std::string& path) {
  const std::string saved = io::ReadFile(path).value_or("");
  // The file is the private half followed by the public half, with nothing between, so its length
  // is the one check. A missing file or one of another length leads to a new pair.
  if (saved.size() == 2 * crypto::kKeySize)
    return {saved.substr(0, crypto::kKeySize), saved.substr(crypto::kKeySize)};
  crypto::KeyPair key = crypto::GenerateKeyPair();
  io::WriteFile(path, key.privateKey + key.publicKey);
  return key;
}

JsonObject FilesListedIn(const std::string& folder) {
  const auto list = json::Parse(io::ReadFile(folder + "/files.txt").value_or(""));
  return list ? json::Object(*list, "files") : JsonObject();
}

void AddCommands(Commands& commands, Updates& updates) {
  // Replaces the whole set of members, so those given by an earlier call are gone.
  commands.AddAction(
      "update version", "JSON", "sets members of the answer to the version check",
      [&updates](const Words& words) { updates.version() = json::Object(JsonArgument(words[0])); });
  commands.AddAction("update publish", "NAME FILE", "publishes FILE as the resource NAME; a bundle is signed",
                     [&updates](const Words& words) {
                       const auto bytes = io::ReadFile(words[1]);
                       if (!bytes) throw Refusal{kNotFound, "cannot read " + words[1]};
                       if (words[0].ends_with(".ab")) return updates.PublishSigned(words[0], *bytes);
                       updates.Publish(words[0], *bytes);
                     });
  commands.AddAction("update withdraw", "", "publishes the packed resources again",
                     [&updates](const Words&) { updates.Withdraw(); });
}

}  // namespace

// The key lies beside the "published" folder, not in it, so that Withdraw can remove that folder
// whole and the app's public key still fits.
Updates::Updates(Simulator& sim)
    : _folder(sim.cloud().folder() + "/published"),
      _key(LoadOrMakeKey(sim.cloud().folder() + "/signing.key")) {
  sim.settings()["UPDATE_PUBLIC_KEY"] = crypto::ToBase64(_key.publicKey);
  sim.cloud().OnHttp("checkAppVersion", [this](HttpCall& call) { AnswerVersion(call); });
  sim.cloud().OnHttp("update/", [this](HttpCall& call) { Serve(call); });
  AddCommands(sim.commands(), *this);
}

void Updates::Publish(const std::string& name, std::string_view bytes) {
  if (!io::IsInsidePath(name)) throw Refusal{kBadRequest, "a resource's name must be a relative path"};
  // Reads the old list and adds to it, so earlier publications stay and the same name is replaced.
  JsonObject files = FilesListedIn(_folder);
  files[name] = JsonObject{{"md5", crypto::Md5(bytes)}, {"size", bytes.size()}};
  // The file goes first, so a failure there leaves the list as it was. Resources have a "files"
  // folder to themselves, where none can overwrite the list.
  if (!io::WriteFile(_folder + "/files/" + name, bytes) ||
      !io::WriteFile(_folder + "/files.txt", json::Write(JsonObject{{"files", files}}))) {
    throw Refusal{kServerError, "cannot write in " + _folder};
  }
}

void Updates::PublishSigned(const std::string& name, std::string_view bundle) {
  if (bundle.size() <= crypto::kSignatureSize) throw Refusal{kBadRequest, "that is no bundle"};
  // The last kSignatureSize bytes are the bundle's old signature; what is left has at least one
  // byte, by the check above.
  const std::string resource(bundle.substr(0, bundle.size() - crypto::kSignatureSize));
  // The signature covers the name, a zero byte and the resource, so it does not fit the same bytes
  // under another name.
  Publish(name, resource + crypto::Sign(name + '\0' + resource, _key.privateKey));
}

void Updates::Withdraw() {
  io::Remove(_folder);
}

std::string Updates::hash() const {
  return crypto::Md5(FileList());
}

void Updates::AnswerVersion(HttpCall& call) const {
  JsonObject data{{"versionLast", call.Required("version")},
                  {"isSuggest", false},
                  {"isEnforce", false},
                  {"content", "检测到新的版本，是否更新？"},
                  {"downloadUrl", "http://127.0.0.1/domovane.apk"}};
  // Comes after the defaults so that the set members win: with {"isEnforce": true} the other four
  // keep their values.
  for (const auto& member : _version) data[member.key()] = member.value();
  call.Reply(std::move(data));
}

// update/PLATFORM/files.hash, update/PLATFORM/HASH/files.txt and update/PLATFORM/HASH/NAME
void Updates::Serve(HttpCall& call) const {
  const Words steps = text::Split(call.path, "/");
  if (steps.size() == 3 && steps[2] == "files.hash") return call.Send(hash(), "text/plain");
  // A path with an outdated hash is not found, so files of two different lists cannot mix in one
  // download.
  if (steps.size() < 4 || steps[2] != hash()) {
    call.status = kNotFound;
    return;
  }
  // A resource's name may contain slashes: update/PLATFORM/HASH/update/ui/replaceui.ab gives
  // "update/ui/replaceui.ab".
  const std::string name = text::Join({steps.begin() + 3, steps.end()}, "/");
  if (name == "files.txt") return call.Send(FileList(), "text/plain");
  call.SendFile(FilesListedIn(_folder).contains(name) ? _folder + "/files" : io::PackedAssetsFolder(), name);
}

std::string Updates::FileList() const {
  JsonObject files = FilesListedIn(io::PackedAssetsFolder());
  // Published entries replace packed ones of the same name. hash() is taken over this very text,
  // so both must come from here.
  for (const auto& file : FilesListedIn(_folder)) files[file.key()] = file.value();
  return json::Write(JsonObject{{"files", files}});
}

void InstallUpdates(Simulator& sim) {
  sim.Get<Updates>();
}

}  // namespace domovane::sim
