// Property-management services.
#pragma once

#include "framework/core/screens.h"

namespace domovane {
namespace screen {

// None of these screens names an entry type, so even the detail and reply pages get no record
// through their declaration.
DOMOVANE_SCREEN(CModuleEstateMainView);
DOMOVANE_SCREEN(CModuleEstateCommunityReportView);
DOMOVANE_SCREEN(CModuleEstateMyExpressView);
DOMOVANE_SCREEN(CModuleEstateCommunityReportDetailView);
DOMOVANE_SCREEN(CModuleEstateMaintainView);
DOMOVANE_SCREEN(CModuleEstateMerchantryDetailView);
DOMOVANE_SCREEN(CModuleEstateFamilyServiceView);
// This name and the next start with "Cmodule", lower-case m; C++ is case-sensitive, so uses must
// match.
DOMOVANE_SCREEN(CmoduleEstateAnswerView);
DOMOVANE_SCREEN(CmoduleEstateAnswerReplyView);
DOMOVANE_SCREEN(CModuleEstateMyAnswerView);
DOMOVANE_SCREEN(CModuleEstateAnswerDetailView);

}  // namespace screen
}  // namespace domovane
