// Who the user is, as the server tells it and as the phone remembers it. Empty text is "none" throughout.
#pragma once

#include <string>

#include "base/record.h"

namespace domovane {

// The user's row in a login reply.
struct RespUser {
  int __v = 0;
  std::string _id;
  std::string username;
  std::string mobile;
  std::string password;
  bool hasInited = false;
  std::string city;
  std::string province;
  std::string county;
  std::string lastLoginTime;
  std::string regTime;
  std::string token;
  std::string avatar;
  std::string getiid;  // The push client id.
  std::string uid;
};
BOOST_DESCRIBE_STRUCT(RespUser, (),
                      (__v, _id, username, mobile, password, hasInited, city, province, county, lastLoginTime,
                       regTime, token, avatar, getiid, uid))

struct DModelUserInfo {
  RespUser respuser;
  std::string token;
  std::string serverAddr;  // These two, when set, replace the configured servers at start.
  std::string wezAddr;
};
BOOST_DESCRIBE_STRUCT(DModelUserInfo, (), (respuser, token, serverAddr, wezAddr))

}  // namespace domovane
