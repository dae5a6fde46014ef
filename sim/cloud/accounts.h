// The cloud's users and all that each of them owns.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/json.h"
#include "sim/cloud/homes.h"

namespace domovane::sim {

class Account {
 public:
  // `stored` is what Stored() gave, or empty for a new account.
  Account(std::string mobile, const JsonObject& stored);
  JsonObject Stored() const;
  // Stored() as text at the end of `out`, without a copy of the house.
  void AppendStored(std::string& out) const;

  const std::string& mobile() const { return _mobile; }
  // The row that a login answers with. It holds no secret.
  JsonObject& user() { return _user; }
  Homes& homes() { return _homes; }
  // A family's own records ("timers", "recycleBin", ...), saved with the account; empty at first.
  JsonArray& List(const std::string& name) { return _lists[name]; }

  // Passwords and tokens are kept as salted digests. The latest few tokens are good, so that a kicked
  // phone can come back with its own; a new password ends them all.
  void SetPassword(std::string_view password);
  bool HasPassword(std::string_view password) const;
  std::string IssueToken();
  bool HasToken(std::string_view token) const;

 private:
  std::string _mobile;
  JsonObject _user;
  Homes _homes;
  std::map<std::string, JsonArray> _lists;
  std::string _salt;
  std::string _passwordDigest;
  JsonArray _tokenDigests;
};

class Accounts {
 public:
  // Refuses a mobile number that is taken.
  Account& Add(const std::string& mobile, std::string_view password);
  Account* Find(const std::string& mobile);
  Account* FindByToken(std::string_view token);
  void ForEach(const std::function<void(Account&)>& visit);

  // A file that cannot be read is set aside rather than overwritten. Saving replaces the file in one step.
  void Load(const std::string& file);
  void Save(const std::string& file) const;

 private:
  std::map<std::string, Account> _byMobile;
  // The length of the last save, so that the next one's text is not copied as it grows.
  mutable std::size_t _savedBytes = 0;
};

}  // namespace domovane::sim
