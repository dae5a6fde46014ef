/*
 * Draws the bubbles of the chat and the panel of example sentences. RefreshWithData fills a row;
 * for a new entry the chat then calls Hide and Show, which run the slide, the typing frame by
 * frame and at the end EndEntrance, where KItemAnimationComplete is raised. The rows know nothing
 * of the screen that holds them: they report through global events, and a tapped link is sent on
 * as if it had been heard. Rows are reused, so RefreshWithData must also end what the previous
 * entry was still doing.
 */
#include "voice/screens/chat_rows.h"

#include <random>
#include <set>

#include "account/model/auth.h"
#include "account/model/web_page.h"
#include "base/text.h"
#include "bridge/speech_manager.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "navigation/account.h"
#include "voice/model/chat_queue.h"
#include "voice/model/consts.h"

namespace domovane {
namespace {

constexpr char kSamplePicture[] = "n7";

constexpr double kSlideSeconds = 0.4;
constexpr double kModeSeconds = 0.4;
// Room for the bubble around its text, and for the learn button beside it.
constexpr double kBubblePadding = 56;
constexpr double kLearnRoom = 124;

constexpr double kTipsRise = 1000;
constexpr double kTipsSeconds = 1;
constexpr double kTipsHideSeconds = 0.5;
// Bounds the search for an untaken sentence, which would never end once a table of fewer than six
// is used up.
constexpr int kMostDraws = 1000;

const std::string& SamplePicture() {
  return CApplicationConfig::o().VOICE_SAMPLE_PICTURE;
}

}  // namespace

void VoiceItemBase::RefreshWithData(const ChatEntryPtr& data, bool) {
  _data = data;
}

void VoiceItemBase::_OnShowComplete() {
  Broadcast(CEventConsts::KItemAnimationComplete);
}

void VoiceItemTextBase::RefreshWithData(const ChatEntryPtr& data, bool learning) {
  // A row that is reused while it types lets the next bubble in at once.
  EndEntrance();
  // Must follow EndEntrance, which still draws the text of the old entry through _data.
  VoiceItemBase::RefreshWithData(data, learning);
  // Kept in the entry, so the tags are stripped once however often a row shows it.
  if (!data->readtext) data->readtext = WithoutTags(data->text);
  ShowText();
  FitText();
}

void VoiceItemTextBase::FitText(double room) {
  const double widest = room > 0 ? room : _speakText.sourceWidth();
  // The field is first opened to its full width, because the text is measured as it is laid out.
  // With 400 allowed, a text of 150 gives a field of 150, while a longer one stays at 400 and
  // wraps.
  _speakText.SetWidth(widest);
  _speakText.SetWidth(std::min(_speakText.textWidth(), widest));
}

void VoiceItemTextBase::Hide() {
  Child("slide").SetX(startX());
}

void VoiceItemTextBase::Show() {
  _entering = true;
  // Zero keeps typing() false for the length of the slide.
  _typed = 0;
  _speakText.SetVisible(false);
  OnEntranceBegins();
  Child("slide").TweenX(0, kSlideSeconds).SetEase(ui::Ease::OutCubic).OnComplete(Bind([this] {
    _typed = 0;
    _skipFrame = false;
    _speakText.SetText("");
    _speakText.SetVisible(true);
    AddFrameTimer(Bind(&VoiceItemTextBase::TypeNext));
  }));
}

void VoiceItemTextBase::TypeNext() {
  // Reads the flag and flips it in one step: the first call types, the second only flips it back,
  // and so on.
  if (std::exchange(_skipFrame, !_skipFrame)) return;
  const std::string& words = *_data->readtext;
  ++_typed;
  // "打开空调" has 4 characters: steps 1 to 3 show 打, 打开 and 打开空, and the fourth ends the entrance,
  // which draws the whole text. An empty text ends at the first step.
  if (_typed >= text::Length(words)) return EndEntrance();
  _speakText.SetText(text::Left(words, _typed));
}

void VoiceItemTextBase::EndEntrance() {
  // Clearing the flag first makes a second call harmless and lets each entrance report its end
  // once. A row filled from the history was never entering, so it reports nothing.
  if (!std::exchange(_entering, false)) return;
  RemoveTimer(Bind(&VoiceItemTextBase::TypeNext));
  Child("slide").KillTweens();
  Child("slide").SetX(0);
  _speakText.SetVisible(true);
  ShowText();
  // Stays last, since the event may bring in the next bubble: by then this row is at rest.
  _OnShowComplete();
}

VoiceItemTextMine::VoiceItemTextMine() {
  OnClick("studyButton", Bind([this](EventContext& click) {
            // Keeps the tap on the learn button from reaching the row around it.
            click.StopPropagation();
            if (_data && _state == STATE_STUDY) CDataVoice::o().getLearningData(_data->text);
          }));
  AddGlobalEventListener(CEventConsts::KChangeVoiceMode, Bind(&VoiceItemTextMine::OnChangeMode));
  AddGlobalEventListener(CEventConsts::KStudyConfirmData, Bind([this] {
                           if (_data) RefreshWithData(_data, _state == STATE_STUDY);
                         }));
}

void VoiceItemTextMine::RefreshWithData(const ChatEntryPtr& data, bool learning) {
  VoiceItemTextBase::RefreshWithData(data, learning);
  SetIcon("head/n7", CDataAuth::o().avatar());
  _state = STATE_NORMAL;
  learning ? ToStudy(false) : ToNormal(false);
}

void VoiceItemTextMine::ShowText() {
  _speakText.SetText(_data->text);
}

void VoiceItemTextMine::OnChangeMode(const EventContext& event) {
  const int state = static_cast<int>(json::Int(event.Data<JsonObject>(), "state"));
  // A sentence that may not be learnt stays in the normal state throughout, so the switch back
  // finds nothing to change.
  if (!_data || state == _state) return;
  state == STATE_NORMAL ? ToNormal(true) : ToStudy(true);
}

void VoiceItemTextMine::ToNormal(bool animated) {
  _state = STATE_NORMAL;
  // Comes before the bubble is sized, which takes its width from the fitted field.
  FitText();
  SetBubbleWidth(_speakText.width() + kBubblePadding, animated);
  auto& learn = Child("studyButton");
  if (animated) {
    learn.TweenAlpha(0, kModeSeconds).SetEase(ui::Ease::OutCubic);
  } else {
    learn.KillTweens();
    learn.SetAlpha(0);
  }
  SetPage("c1", "normal");
}

void VoiceItemTextMine::ToStudy(bool animated) {
  if (!_data->isCanLearn) return;
  _state = STATE_STUDY;
  // A long sentence wraps sooner, to leave the learn button its room.
  FitText(_speakText.sourceWidth() - kLearnRoom);
  // A field 200 wide makes a bubble of 380 here (200 + 56 + 124) and of 256 in the normal mode.
  SetBubbleWidth(_speakText.width() + kBubblePadding + kLearnRoom, animated);
  auto& learn = Child("studyButton");
  learn.KillTweens();
  learn.SetAlpha(animated ? 0 : 1);
  if (animated) learn.TweenAlpha(1, kModeSeconds).SetEase(ui::Ease::InOutCubic);
  SetPage("c1", "study");
}

void VoiceItemTextMine::SetBubbleWidth(double width, bool animated) {
  auto& bubble = Child("n0");
  // Ends a change of width still under way, which would go on overwriting the new one.
  bubble.KillTweens();
  if (animated) {
    bubble.TweenProperty("width", width, kModeSeconds).SetEase(ui::Ease::OutCubic);
  } else {
    bubble.SetWidth(width);
  }
}

VoiceItemTextRobot::VoiceItemTextRobot() {
  OnClick(Bind(&VoiceItemTextRobot::_OnClickSelf));
  _speakText.On(ui::kLinkClick, Bind([](EventContext& link) {
                  // Without this the tap would also reach _OnClickSelf, which opens the entry's
                  // address.
                  link.StopPropagation();
                  SpeechManager::o().DispatchEvent(SpeechManager::RECORD_COMPLETE, link.Data<std::string>());
                }));
}

void VoiceItemTextRobot::RefreshWithData(const ChatEntryPtr& data, bool learning) {
  VoiceItemTextBase::RefreshWithData(data, learning);
  _speakText.SetColor(data->url.empty() ? "reply" : "link");
}

void VoiceItemTextRobot::ShowText() {
  const bool pictured = text::Contains(_data->text, "<img");
  SetIcon("picture", pictured ? SamplePicture() : "");
  SetVisible("picture", pictured);
  _speakText.SetMarkup(ChatMarkup(_data->text));
}

void VoiceItemTextRobot::OnEntranceBegins() {
  // The voice starts together with the slide, before any text is visible. It needs readtext, so
  // RefreshWithData must have run before Show.
  SynthesizeManager::o().StartSpeaking(*_data->readtext);
}

// The address opens on the app's own web page, below its title bar.
void VoiceItemTextRobot::_OnClickSelf() {
  if (!_data || _data->url.empty()) return;
  CDataWebView::o().setUrl(_data->url);
  CDataWebView::o().setHeight(WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(132));
  Screens::Enter(screen::CModuleMessageWebView, std::string());
}

void VoiceItemPic::RefreshWithData(const ChatEntryPtr& data, bool learning) {
  VoiceItemBase::RefreshWithData(data, learning);
  SetIcon(kSamplePicture, SamplePicture());
}

void VoiceTipsView::InitView() {
  for (int tip = 0; tip < TIPS_NUM; ++tip)
    OnClick("tip" + std::to_string(tip), Bind(&VoiceTipsView::_OnClickTip));
}

// Six different sentences where the table has as many, drawn at random.
void VoiceTipsView::InitData() {
  const Table<VoiceTipsConfig>& table = TableCenter::o().VoiceTipsTable;
  const int count = static_cast<int>(table.size());
  std::mt19937 random{std::random_device()()};
  std::set<int> taken;
  for (int tip = 0; tip < TIPS_NUM; ++tip) {
    std::string sentence;
    if (count > 0) {
      int drawn = 0;
      for (int draw = 0; draw < kMostDraws; ++draw) {
        drawn = std::uniform_int_distribution(0, count - 1)(random);
        if (!taken.contains(drawn)) break;
      }
      taken.insert(drawn);
      // Draws start at 0 and the table's keys at "1", so a draw of 0 reads row "1". A key that is
      // missing leaves the sentence empty, and its line is hidden.
      if (const VoiceTipsConfig* row = table.Find(std::to_string(drawn + 1))) sentence = row->content;
    }
    SetText("tip" + std::to_string(tip), sentence);
    SetVisible("tip" + std::to_string(tip), !sentence.empty());
  }
}

void VoiceTipsView::PlayShowAnim() {
  const auto rise = [](ui::Object& part, double delay) {
    // The designed place is read before the part is moved down, as it is where the rise has to
    // end.
    const double place = part.y();
    part.SetY(place + kTipsRise);
    part.TweenY(place, kTipsSeconds).SetEase(ui::Ease::OutExpo).SetDelay(delay);
    part.SetAlpha(0);
    part.TweenAlpha(1, kTipsSeconds).SetEase(ui::Ease::Linear);
  };
  rise(Child("tipsTitle"), 0);
  // The sentences follow the title one by one: the first starts after 0.5 s and the sixth after
  // 0.75 s.
  for (int tip = 0; tip < TIPS_NUM; ++tip) rise(Child("tip" + std::to_string(tip)), 0.5 + 0.05 * tip);
}

void VoiceTipsView::PlayHideAnim(Callback<> onComplete) {
  TweenAlpha(0, kTipsHideSeconds).SetEase(ui::Ease::Linear).OnComplete(Bind([this, onComplete] {
    // The callback comes last because the chat drops its pointer to the panel there, so nothing
    // here may use the panel afterwards.
    Dispose();
    onComplete();
  }));
}

void VoiceTipsView::_OnClickTip(EventContext& click) {
  Broadcast(CEventConsts::KVoiceTipChoose, ui::Sender(click).text());
}

}  // namespace domovane
