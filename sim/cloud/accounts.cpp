/*
 * Keeps the simulated cloud's accounts in memory by mobile number and carries them to and from one
 * JSON file. Accounts::Load builds an Account from each stored object, and Accounts::Save writes
 * them back through AppendStored, so the keys written there must be those that the constructor
 * reads. Passwords and tokens go through Digest with the account's own salt, and the account
 * compares digests rather than the secrets themselves.
 */
#include "sim/cloud/accounts.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QUuid>
#include <algorithm>

#include "base/log.h"
#include "platform/io/files.h"
#include "sim/refusal.h"

namespace domovane::sim {
namespace {

// Few, because each test makes the demo account and signs in to it.
constexpr int kDigestRounds = 200;
constexpr int kDigestBytes = 32;
// A ninth token pushes out the oldest of the eight.
constexpr std::size_t kTokensKept = 8;

std::string RandomText() {
  return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

// The same secret and salt give the same text, which HasPassword and HasToken rely on. 32 bytes
// come out as 64 hex digits.
std::string Digest(std::string_view secret, const std::string& salt) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                            QByteArray::fromStdString(std::string(secret)),
                                            QByteArray::fromStdString(salt), kDigestRounds, kDigestBytes)
      .toHex()
      .toStdString();
}

}  // namespace

// A salt is drawn only when none is stored: the stored digests were made with the old one and
// would match nothing under another. `_homes` is given `_mobile`, which is declared before it and
// so is already set, because the parameter has been moved from.
Account::Account(std::string mobile, const JsonObject& stored)
    : _mobile(std::move(mobile)),
      _user(json::Object(stored, "user")),
      _homes(_mobile, json::Object(stored, "tree")),
      _salt(stored.contains("salt") ? json::Text(stored, "salt") : RandomText()),
      _passwordDigest(json::Text(stored, "passwordDigest")),
      _tokenDigests(json::Array(stored, "tokenDigests")) {
  for (const auto& [name, list] : json::Object(stored, "lists")) {
    // An entry that is not an array is dropped, and the next save leaves it out.
    if (list.is_array()) _lists.emplace(name, list.get_array());
  }
}

JsonObject Account::Stored() const {
  JsonObject lists;
  for (const auto& [name, list] : _lists) lists[name] = list;
  return {{"user", _user},
          {"salt", _salt},
          {"passwordDigest", _passwordDigest},
          {"tokenDigests", _tokenDigests},
          {"tree", _homes.Stored()},
          {"lists", std::move(lists)}};
}

// Writes the same keys as Stored(), so a field added to one must be added to the other and to the
// constructor.
void Account::AppendStored(std::string& out) const {
  const auto key = [&out](std::string_view name, bool first = false) {
    if (!first) out += ',';
    json::AppendText(name, out);
    out += ':';
  };
  out += '{';
  key("user", true);
  json::Append(_user, out);
  key("salt");
  json::AppendText(_salt, out);
  key("passwordDigest");
  json::AppendText(_passwordDigest, out);
  key("tokenDigests");
  json::Append(_tokenDigests, out);
  key("tree");
  _homes.AppendStored(out);
  key("lists");
  out += '{';
  bool first = true;
  for (const auto& [name, list] : _lists) {
    // `first` is true for the first list alone, so two lists come out as {"a":[],"b":[]} with no
    // leading comma.
    key(name, std::exchange(first, false));
    json::Append(list, out);
  }
  out += "}}";
}

void Account::SetPassword(std::string_view password) {
  _passwordDigest = Digest(password, _salt);
  // The salt stays the same, so the old tokens would still match if their digests were left here.
  _tokenDigests.clear();
}

bool Account::HasPassword(std::string_view password) const {
  return Digest(password, _salt) == _passwordDigest;
}

// The caller gets the only plain copy. Digests are appended, so the front one is the oldest and
// goes first.
std::string Account::IssueToken() {
  std::string token = RandomText();
  if (_tokenDigests.size() >= kTokensKept) _tokenDigests.erase(_tokenDigests.begin());
  _tokenDigests.emplace_back(Digest(token, _salt));
  return token;
}

bool Account::HasToken(std::string_view token) const {
  return std::ranges::count(_tokenDigests, Json(Digest(token, _salt))) > 0;
}

Account& Accounts::Add(const std::string& mobile, std::string_view password) {
  // When the number is taken, try_emplace builds nothing and leaves the existing account as it
  // was.
  const auto [entry, added] = _byMobile.try_emplace(mobile, mobile, JsonObject());
  if (!added) throw Refusal{kConflict, "该手机号已注册"};
  Account& account = entry->second;
  const std::string id = account.homes().NewId();
  account.user() = {{"__v", 0},           {"_id", id},        {"uid", id},
                    {"username", mobile}, {"mobile", mobile}, {"hasInited", true}};
  account.SetPassword(password);
  return account;
}

// The pointer stays good while other accounts are added, because a std::map does not move its
// entries.
Account* Accounts::Find(const std::string& mobile) {
  const auto found = _byMobile.find(mobile);
  return found == _byMobile.end() ? nullptr : &found->second;
}

// Each account has its own salt, so the token is digested afresh for each one until a match is
// found. The cost grows with the number of accounts.
Account* Accounts::FindByToken(std::string_view token) {
  for (auto& [mobile, account] : _byMobile) {
    if (account.HasToken(token)) return &account;
  }
  return nullptr;
}

void Accounts::ForEach(const std::function<void(Account&)>& visit) {
  for (auto& [mobile, account] : _byMobile) visit(account);
}

// A missing file leaves the accounts as they are. A file that is not a JSON object is renamed, so
// the next Save cannot write over it.
void Accounts::Load(const std::string& file) {
  const std::optional<std::string> text = io::ReadFile(file);
  if (!text) return;
  const std::optional<Json> stored = json::Parse(*text);
  if (!stored || !stored->is_object()) {
    io::MoveFile(file, file + ".unreadable");
    return;
  }
  for (const auto& [mobile, account] : stored->get_object()) {
    // An account already in memory under this number wins over the stored one.
    if (account.is_object())
      _byMobile.try_emplace(std::string(mobile), std::string(mobile), account.get_object());
  }
}

// Written from the accounts as they stand: a copy of a large house first would cost as much again.
void Accounts::Save(const std::string& file) const {
  std::string stored;
  // An eighth is added for growth: after a save of 8000 bytes, 9000 are reserved. The first save
  // reserves nothing.
  stored.reserve(_savedBytes + _savedBytes / 8);
  stored += '{';
  for (const auto& [mobile, account] : _byMobile) {
    // Anything beyond the opening brace means that an account has been written before this one.
    if (stored.size() > 1) stored += ',';
    json::AppendText(mobile, stored);
    stored += ':';
    account.AppendStored(stored);
  }
  stored += '}';
  _savedBytes = stored.size();
  // A failed write is only logged. The caller is not told, and the accounts in memory are
  // unchanged.
  if (!io::WriteFile(file, stored)) CLog::Error("the simulated cloud cannot save " + file);
}

}  // namespace domovane::sim
