/*
 * Holds the constant table of editions and finds a row in it by name. A row states only what
 * departs from the defaults in Edition, so a field left out means the default.
 * CApplicationConfig::edition() searches anew with PACKAGE_NAME on each call, so a changed name
 * takes effect at the next question.
 */
#include "framework/config/editions.h"

#include <algorithm>
#include <iterator>

namespace domovane {
namespace {

constexpr double kTamvelSplashSeconds = 2;
// Applies only to the wait for store-review mode; the plain splashSeconds of that edition stays 0.
constexpr double kKelumiSplashSeconds = 1.5;

// Editions that no rule sets apart need no row.
constexpr Edition kEditions[] = {
    {.name = "backup", .reviewDemo = ReviewDemo::Estate, .noLoginPage = true},
    {.name = "bath1", .isBath = true, .backOnReviewBridge = true},
    {.name = "bath2", .isBath = true},
    {.name = "bath3", .isBath = true},
    {.name = "brenu", .reviewDemo = ReviewDemo::Estate, .ownReviewHome = true},
    {.name = "corvane", .pushesStudyToDevice = true},
    {.name = "dabrine", .reviewDemo = ReviewDemo::Estate, .repairFeedback = true},
    {.name = "falcaro", .speaker = "xiaoyan"},
    {.name = "gostrel", .tirselHeater = true},
    {.name = "harwick", .reviewDemo = ReviewDemo::Lock, .ownReviewHome = true},
    {.name = "kelumi",
     .reviewDemo = ReviewDemo::Security,
     .ownReviewHome = true,
     .reviewDetectionModes = true,
     .reviewSplashSeconds = kKelumiSplashSeconds},
    {.name = "lomarind", .heaterAutoTest = true},
    {.name = "morvela",
     .ownReviewHome = true,
     .mvlBridgeFirst = true,
     .ownRackPanel = true,
     .addsRacksOnBridge = true},
    {.name = "pirv", .pirvHeater = true},
    {.name = "plumera",
     .tabsInReview = true,
     .hidesBrands = true,
     .racksByCode = true,
     .primesNuvrelHeater = true,
     .voiceTipsIntro = true,
     .warmBlowKey = true},
    {.name = "quenlor", .hidesBrands = true, .racksByCode = true},
    {.name = "ravendo", .legalTextsInMenu = true},
    {.name = "ruvello", .reviewDemo = ReviewDemo::Estate},
    {.name = "selvok", .tirselHeater = true},
    {.name = "tamvel", .splashSeconds = kTamvelSplashSeconds},
    {.name = "tirsel", .tirselHeater = true},
    {.name = "tirsel2", .tirselHeater = true},
    {.name = "vostra", .isSchool = true},
    {.name = "vqn", .renamesMoonlight = true},
    {.name = "wendimar", .family = "wendimar", .reviewDemo = ReviewDemo::Gateway, .ownReviewHome = true},
    {.name = "wendimar2", .family = "wendimar", .reviewDemo = ReviewDemo::Gateway, .ownReviewHome = true},
    {.name = "wendimar3", .family = "wendimar", .reviewDemo = ReviewDemo::Gateway, .ownReviewHome = true},
    {.name = "wkp", .speaker = "xiaoyan"},
};

}  // namespace

const Edition& FindEdition(std::string_view name) {
  // Static, since callers keep a reference: both this row and the table live as long as the
  // program.
  static constexpr Edition kOther{};
  // The match is exact and the first row wins, so "wendimar2" never finds "wendimar", and a second
  // row of the same name would never be reached.
  const auto row = std::ranges::find(kEditions, name, &Edition::name);
  // For a name without a row, such as "acme", the result has an empty name, so Family() is empty
  // too, reviewDemo is Home and the speaker is "mengmeng".
  return row == std::end(kEditions) ? kOther : *row;
}

}  // namespace domovane
