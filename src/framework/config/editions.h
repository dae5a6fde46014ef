// The partner editions and what sets each apart: one row for each edition, one column for each rule.
// Code asks the row of the edition in force (CApplicationConfig::edition()) and never compares the
// edition's name, so that a new rule is a new column and a new edition a new row.
#pragma once

#include <string_view>

namespace domovane {

// What an edition shows to an app store's reviewers in place of the home screen.
enum class ReviewDemo { Home, Gateway, Lock, Security, Estate };

struct Edition {
  std::string_view name;    // PACKAGE_NAME
  std::string_view family;  // the edition whose pages and demo home it shares; empty: its own

  bool isBath = false;    // one of the bath editions, whose store review is the heater's
  bool isSchool = false;  // homes are a school's buildings, rooms its numbered classrooms
  ReviewDemo reviewDemo = ReviewDemo::Home;
  bool ownReviewHome = false;         // has a demo home of its own, "appReview-<family>"
  bool reviewDetectionModes = false;  // that demo home comes with detection modes
  bool tabsInReview = false;          // keeps the tab bar in store-review mode
  bool legalTextsInMenu = false;      // some stores want the legal texts in the side menu
  bool hidesBrands = false;           // learned remotes show frequencies in place of brands
  bool racksByCode = false;           // its drying racks' remotes speak one maker's code
  bool pushesStudyToDevice = false;   // a new automation goes down to the devices at once
  bool pirvHeater = false;            // its second-generation bath heaters are the pirv line
  bool tirselHeater = false;          // ... or the tirsel line
  bool heaterAutoTest = false;        // bath heaters offer the self-test on the develop server
  double splashSeconds = 0;           // how long the login screen shows the edition's splash
  double reviewSplashSeconds = 0;     // the same while it waits to learn of store-review mode
  bool renamesMoonlight = false;      // device names say "柔风" where they say "月光"
  bool mvlBridgeFirst = false;        // the Wi-Fi radio bridge offers its "wifizpdev2_mvl" model first
  bool ownRackPanel = false;          // drying racks of no brand panel open the edition's own rack panel
  bool primesNuvrelHeater = false;    // a new nuvrel bath heater is sent its type once it comes online
  bool voiceTipsIntro = false;        // the voice chat's tips button opens the assistant's introduction
  bool addsRacksOnBridge = false;     // a radio bridge adds drying racks, through the edition's own adding
  bool backOnReviewBridge = false;    // in store review, the radio bridge's page keeps its back key
  bool noLoginPage = false;           // the login screen has no page of its name, and keeps its first
  bool warmBlowKey = false;           // the older bath-heater panel calls its blow key 吹风, not 冷风
  bool repairFeedback = false;        // the estate's feedback page asks for repairs
  std::string_view speaker = "mengmeng";  // the voice that reads answers aloud

  // The name under which pages and demo homes are found.
  std::string_view Family() const { return family.empty() ? name : family; }
};

// The row of the named edition. An edition without a row gets an empty one, name and all: it has no
// rule of its own.
const Edition& FindEdition(std::string_view name);

}  // namespace domovane
