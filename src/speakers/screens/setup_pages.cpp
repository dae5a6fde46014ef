// The pages of the maker's speakers' set-ups that only explain, lead on, or tell how it ended. Each is a row
// of the step pages, named after the view that the system gives it.

#include "navigation/speakers.h"
#include "provisioning/screens/common/guide_page.h"
#include "speakers/model/sound_box.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-soundbox";
constexpr char kVeskPackage[] = "electronics-soundboxvesk";

// The Bluetooth road starts from the phone's scan, and has no choice behind it.
void BackToChoice() {
  // Each PopTo reports whether it found its page to go back to, so the order is a preference: the
  // choice page, then the Bluetooth start, then home when neither is open.
  if (Screens::PopTo(screen::CModuleSoundBoxInitChoseView)) return;
  if (Screens::PopTo(screen::CModuleSoundBoxInitViewblue)) return;
  GoHome();
}

void BySmartLink(SetupType type) {
  // The access point flag keeps its default here, which later makes TryAgain go back to the
  // choice.
  Screens::Enter(screen::CModuleSoundBoxInitView3, {.type = type});
}

void ByAccessPoint(SetupType type) {
  // With ap set, a failure that hands the flag on lets TryAgain return to this same page.
  Screens::Enter(screen::CModuleSoundBoxAPInitView, {.type = type, .ap = true});
}

void TryAgain(const SoundBoxSetup& setup) {
  // Trying again over an access point skips the choice, since the user has already made it.
  if (!setup.ap) return BackToChoice();
  Screens::PopTo(screen::CModuleSoundBoxAPInitView);
}

// Takes the service by its base type, so the maker's and the Vesk failure pages share one mapping
// from error code to text.
void FillFailure(const SoundBoxService& service, ui::Component& page, const SoundBoxSetup& setup) {
  switch (setup.errorType) {
    case SoundBoxService::RESULT_CODE_2:
      return ShowFailure(page, "配置的音箱与实际音箱不匹配");
    case SoundBoxService::RESULT_CODE_3:
      // The text is the service's own, read when the page is filled, so it must still hold the
      // error of the set-up that failed.
      return ShowFailure(page, service.error);
    // Covers every other code, such as RESULT_CODE_1, which the progress page sends when no MAC
    // address arrived.
    default:
      return ShowFailure(page, "配网失败");
  }
}

// A start page says whether the speaker is new or moves to another network.
void TitleByType(SetupType add, ui::Component& page, SetupType type) {
  // The caller passes the type that counts as adding for its speaker; any other type gets the
  // second title. With TYPE_SOUNDBOX_ADD as add, a page opened with TYPE_SOUNDBOX_RESET reads
  // "开始配网".
  page.SetText("topbar_title", type == add ? "开始添加" : "开始配网");
}

}  // namespace

void BindSpeakerSetupPages() {
  const GuidePage<SetupType> SoundBoxInitView1{kPackage,
                                               "开始添加",
                                               {{"submit", Opens(screen::CModuleSoundBoxInitChoseView)}},
                                               Unowned([](ui::Component& page, SetupType type) {
                                                 TitleByType(SetupType::TYPE_SOUNDBOX_ADD, page, type);
                                               })};
  const GuidePage<SetupType> SoundBoxInitView2{kPackage, "进行配置", {{"submit", BySmartLink}}};
  // The two ways part here: submit goes straight to the progress page, airsubmit first to the page
  // that explains the access point.
  const GuidePage<SetupType> SoundBoxInitChoseView{
      kPackage, "配网方式选择", {{"submit", BySmartLink}, {"airsubmit", ByAccessPoint}}};
  const GuidePage<SoundBoxSetup> SoundBoxAPInitView{
      kPackage, "进行配置热点", {{"submit", Opens(screen::CModuleSoundBoxAPInit2View)}}};
  // Back returns to the choice whichever way was taken; only tryAgain looks at the set-up's ap
  // flag.
  const GuidePage<SoundBoxSetup> SoundBoxInitViewFail{
      kPackage,
      "添加失败",
      {{"back_btn", BackToChoice}, {"btn_ok", GoHome}, {"tryAgain", TryAgain}},
      Unowned([](ui::Component& page, const SoundBoxSetup& setup) {
        // The service is looked up each time the page is filled, not when it is bound, so the
        // latest error is shown.
        FillFailure(CDataSoundBox::o(), page, setup);
      })};
  const GuidePage<NoParam> SoundBoxInitViewSuc{
      kPackage, "配网成功", {{"back_btn", GoHome}, {"submit", GoHome}}};

  const GuidePage<SetupType> SoundBoxVeskInitView1{kVeskPackage,
                                                   "开始添加",
                                                   {{"submit", Opens(screen::CModuleSoundBoxVeskInitView2)}},
                                                   Unowned([](ui::Component& page, SetupType type) {
                                                     TitleByType(SetupType::TYPE_VESK_ADD, page, type);
                                                   })};
  // This road has no choice of method, so submit leads directly to its progress page with the same
  // type.
  const GuidePage<SetupType> SoundBoxVeskInitView2{
      kVeskPackage, "进行配置", {{"submit", Unowned([](SetupType type) {
                                    Screens::Enter(screen::CModuleSoundBoxVeskInitView3, {.type = type});
                                  })}}};
  // There is no tryAgain here: back returns to the first Vesk page, from where the user starts
  // over.
  const GuidePage<SoundBoxSetup> SoundBoxVeskInitViewFail{
      kVeskPackage,
      "添加失败",
      {{"back_btn", Unowned([] { Screens::PopTo(screen::CModuleSoundBoxVeskInitView1); })},
       {"btn_ok", GoHome}},
      Unowned([](ui::Component& page, const SoundBoxSetup& setup) {
        FillFailure(CDataSoundBoxVesk::o(), page, setup);
      })};
  // The Vesk speaker's success is the maker speaker's page in its own package.
  const GuidePage<NoParam> SoundBoxInitViewSucVesk{
      kVeskPackage, "配网成功", {{"back_btn", GoHome}, {"submit", GoHome}}};

  BindGuidePage(screen::CModuleSoundBoxInitView1, SoundBoxInitView1);
  BindGuidePage(screen::CModuleSoundBoxInitView2, SoundBoxInitView2);
  BindGuidePage(screen::CModuleSoundBoxInitChoseView, SoundBoxInitChoseView);
  BindGuidePage(screen::CModuleSoundBoxAPInitView, SoundBoxAPInitView);
  BindGuidePage(screen::CModuleSoundBoxInitViewFail, SoundBoxInitViewFail);
  BindGuidePage(screen::CModuleSoundBoxInitViewSuc, SoundBoxInitViewSuc);
  BindGuidePage(screen::CModuleSoundBoxVeskInitView1, SoundBoxVeskInitView1);
  BindGuidePage(screen::CModuleSoundBoxVeskInitView2, SoundBoxVeskInitView2);
  BindGuidePage(screen::CModuleSoundBoxVeskInitViewFail, SoundBoxVeskInitViewFail);
  // The row's name ends in Vesk while the screen's has it in the middle; both mean the Vesk
  // success page.
  BindGuidePage(screen::CModuleSoundBoxVeskInitViewSuc, SoundBoxInitViewSucVesk);
}

}  // namespace domovane
