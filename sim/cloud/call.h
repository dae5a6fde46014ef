// One request, as the handler of its route sees it.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "sim/cloud/accounts.h"
#include "sim/refusal.h"

namespace domovane::sim {

// A handler that returns has succeeded; to fail it throws a Refusal.
class Exchange {
 public:
  JsonObject body;  // over HTTP: the query and the form fields, all as text
  JsonObject reply{{"code", kOk}};

  // A member of the body; empty when it is absent.
  std::string Text(std::string_view name) const;
  // The same, but an empty one is refused.
  std::string Required(std::string_view name) const;

  // Sets the reply's "data".
  void Reply(Json data) { reply["data"] = std::move(data); }
};

// A request or a notification on the socket.
class Call : public Exchange {
 public:
  Call(int session, Account* account) : _session(session), _account(account) {}

  int session() const { return _session; }
  // The signed-in caller; refuses when there is none.
  Account& account() const;
  Homes& homes() const { return account().homes(); }

 private:
  int _session;
  Account* _account;
};

class HttpCall : public Exchange {
 public:
  std::string path;  // without the leading slash
  bool isPost = false;
  std::string upload;  // the bytes of a multipart form's file

  int status = kOk;
  std::string contentType;  // empty: the answer is `reply`
  std::string content;

  // Answers with these bytes in place of JSON.
  void Send(std::string bytes, std::string type = "application/octet-stream");
  // Answers with the file `name` under `folder`, or with status 404 when it is missing or lies outside.
  void SendFile(const std::string& folder, const std::string& name);
};

}  // namespace domovane::sim
