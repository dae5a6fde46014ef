// Has the server make a house from a draft. Raises KDataAddHomesSuc; the house arrives with the next push.
// One house at a time: a tap while an add is on its way, once the busy indicator has given up on a slow
// server, would make the same house twice.
#pragma once

#include "home/model/houses/communities.h"

namespace domovane {

class CDataAddingHouse : public CUserDataModule<CDataAddingHouse> {
 public:
  CDataAddingHouse() : CUserDataModule("CDataAddingHouse") {}

  void RequestAddingHouse(const DModelCommunity& com, Callback<> onFailure = {});
  // Adds "我的家", with one hall, where the user lives.
  void RequestDefaultHouse(Callback<> onFailure = {});

 private:
  void OnRemoteCommunity(const Callback<>& onFailure, const Json& reply);

  bool _adding = false;
};

}  // namespace domovane
