// Whether anything new waits to be looked at: each feature raises its own flag, for the account or for one
// home, and the app's green point shows while any flag of the account or of the current home is up.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/store/data_module.h"

namespace domovane {

class CDataUnreaders : public CUserDataModule<CDataUnreaders> {
 public:
  CDataUnreaders() : CUserDataModule("CDataUnreaders") {}

  // Only whether `num` is above 0 counts. Each raises KDataHasGreenPoint with the answer.
  void SetGreenPointVisible(const std::string& key, int num);
  void SetGreenPointVisibleWithHomeId(const std::string& key, const std::string& homeid, int num);
  void GetIfShowPoint();

 private:
  void OnEnter(const Param&) override;
  void OnExit() override;

  std::optional<std::map<std::string, bool>> hasGreen;
  std::optional<std::map<std::string, bool>> hasGreenWithHome;  // by key + "_" + home id
};

}  // namespace domovane
