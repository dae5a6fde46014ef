// What an estate list hands the page that shows one of its rows in full.
#pragma once

#include <optional>

#include "estate/model/records.h"
#include "framework/store/data_module.h"

namespace domovane {

// The notice that the notice page shows.
class CDataEstateCommunityReportDetail : public CUserDataModule<CDataEstateCommunityReportDetail> {
 public:
  CDataEstateCommunityReportDetail() : CUserDataModule("CDataEstateCommunityReportDetail") {}

  const std::optional<DModelEstateCommunityReport>& msgData() const { return _msgData; }
  void SetMsgData(std::optional<DModelEstateCommunityReport> notice) { _msgData = std::move(notice); }

 private:
  std::optional<DModelEstateCommunityReport> _msgData;
};

// The merchant that the merchant page shows.
class CDataEstateMerchantryDetail : public CUserDataModule<CDataEstateMerchantryDetail> {
 public:
  CDataEstateMerchantryDetail() : CUserDataModule("CDataEstateMerchantryDetail") {}

  const std::optional<DModelEstateMaintain>& message() const { return _message; }
  void SetMessage(std::optional<DModelEstateMaintain> merchant) { _message = std::move(merchant); }

 private:
  std::optional<DModelEstateMaintain> _message;
};

}  // namespace domovane
