// Has the server make a house from a draft. Raises KDataAddHomesSuc; the house arrives with the next push.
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
};

}  // namespace domovane
