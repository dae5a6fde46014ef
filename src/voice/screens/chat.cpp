// The chat with the home's assistant: hold to talk, the example sentences, and learn mode, in which the
// user's own sentences become recorded commands.

#include "base/log.h"
#include "base/text.h"
#include "bridge/android_manager.h"
#include "bridge/speech_manager.h"
#include "editing/model/chat_history.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "home/model/cache/main_data.h"
#include "navigation/speakers.h"
#include "net/net_return.h"
#include "platform/shell/shell.h"
#include "voice/model/chat_queue.h"
#include "voice/model/consts.h"
#include "voice/screens/chat_rows.h"
#include "voice/screens/wave.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "voice";
constexpr char kMicrophoneRefused[] = "使用此功能需要用到麦克风权限，请授权开启";
// What a desktop hears, having no microphone.
constexpr char kDesktopSentence[] = "打开空调";

// Listening goes on for this long after the button is let go.
constexpr double kStopDelay = 0.3;
constexpr double kTipsOpenSeconds = 0.2;
// The same length as kModeSeconds in chat_rows.cpp. The learn button is locked for this time, so a
// shorter value here alone would let the mode be switched back while the bubbles are still
// changing their width.
constexpr double kModeSeconds = 0.4;
constexpr double kFadeInSeconds = 0.5;

// The words that ask for the property office, when the app knows which one.
bool AsksForTheEstate(const std::string& words) {
  // Both settings must be filled, since the caller dials the number without checking it again.
  const CApplicationConfig& config = CApplicationConfig::o();
  return !config.VOICE_COMMUNITY_NAME.empty() && !config.VOICE_PROPERTY_PHONE.empty() &&
         text::Contains(words, config.VOICE_COMMUNITY_NAME) && text::Contains(words, "物业");
}

// Heard words go to the server and come back as a push, which fills the queue of VoiceListManager.
// The queue hands over one entry at a time through KDataVoiceListAdd; _OnListAdd gives it a row,
// and the row's KItemAnimationComplete asks for the next. Two separate states, one for learn mode
// and one for the tips panel, each have an ANIMATE value during which taps and the back key are
// ignored.
class VoiceView : public QELSuperScene {
 public:
  // STATE_NORMAL and STATE_STUDY travel as plain numbers in KChangeVoiceMode, and
  // VoiceItemTextMine compares them with its own constants, so both pairs must stay 1 and 2.
  static constexpr int STATE_NORMAL = 1;
  static constexpr int STATE_STUDY = 2;
  static constexpr int STATE_ANIMATE = 3;
  static constexpr int TIP_STATE_NORMAL = 1;
  static constexpr int TIP_STATE_TIPS = 2;
  static constexpr int TIP_STATE_ANIMATE = 3;

 private:
  // The flag is set once, when a new entry arrives in _OnListAdd. Entries from the history keep it
  // false and are shown as text rows.
  struct Bubble {
    ChatEntryPtr entry;
    bool picture = false;
  };

  bool learning() const { return state == STATE_STUDY; }

  // The casts must agree with the item that the list's provider picks for the same bubble; a new
  // kind of row has to be added in both places.
  static VoiceItemBase& RowOf(ui::Component& row, const Bubble& bubble) {
    if (bubble.entry->owner == ChatEntry::OWNER_MINE) return row.As<VoiceItemTextMine>();
    if (bubble.picture) return row.As<VoiceItemPic>();
    return row.As<VoiceItemTextRobot>();
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataVoiceListAdd, Bind(&VoiceView::_OnListAdd));
    AddGlobalEventListener(CEventConsts::KVoiceTipChoose, Bind(&VoiceView::_OnChooseTip));
    AddGlobalEventListener(CDataConsts::KDataVoiceReq, Bind(&VoiceView::refreshData));
    AddGlobalEventListener(CDataConsts::KDataFindStudy, Bind(&VoiceView::onFindStudy));
    AddNetListener(CNetMsgConsts::onVoice, Bind(&VoiceView::_OnRemoteVoiceData));
    // From the start, so that answers still show when the history could not be had.
    AddNetListener(CNetMsgConsts::onUserSaySomething, Bind(&VoiceView::onUserSaySomething));
  }

  void InitView() override {
    OnClick("studyButton", Bind(&VoiceView::_OnClickStudy));
    OnClick("backButton", Bind(&VoiceView::_OnClickBack));
    OnClick("questionButton", Bind(&VoiceView::_OnClickTips));
    OnClick("studyListButton", [] { Screens::Enter(screen::CModuleVoiceStudyListSuper); });
    auto& record = Child<ui::Button>("recordButton");
    record.On(ui::kTouchBegin, Bind(&VoiceView::_OnSpeakButtonDown));
    record.On(ui::kTouchEnd, Bind(&VoiceView::_OnSpeakButtonUp));
    record.Set("sound", false);

    // Rows of a virtual list are reused and exist only around the visible part, so RowAt can give
    // null and a row must be refilled completely each time.
    _list.SetVirtual();
    // The history is all there is, so a pull reloads nothing.
    _list.On(ui::kPullDownRelease, Bind([] { CLog::Debug("语音列表下拉"); }));
    _list.SetProvider(Bind([this](int index) {
      const Bubble& bubble = _bubbles[index];
      if (bubble.entry->owner == ChatEntry::OWNER_MINE) return ui::ItemUrl(kPackage, "语音文字我方");
      return ui::ItemUrl(kPackage, bubble.picture ? "语音图片" : "语音文字电脑");
    }));
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      RowOf(row, _bubbles[index]).RefreshWithData(_bubbles[index].entry, learning());
    }));
  }

  void InitData() override {
    // Marks the look-ups that belong to earlier chats; onFindStudy ignores their answers.
    _lookupsBefore = CDataVoice::o().lookupsAsked();
    _list.SetCount(0);
    CDataVoice::o().UserWordsHistory();
  }

  // These listeners live only while the chat is on show. Each one added here needs its counterpart
  // in OnSceneBeforeHidden, or it would be there twice after the next show.
  void OnSceneShow(bool) override {
    SpeechManager& speech = SpeechManager::o();
    speech.AddEventListener(SpeechManager::RECORD_COMPLETE, Bind(&VoiceView::_OnRecordComplete));
    speech.AddEventListener(SpeechManager::RECORD_ERROR, Bind(&VoiceView::_OnRecordError));
    speech.AddEventListener(SpeechManager::RECORD_VOLUME, Bind(&VoiceView::_OnRecordVolume));
    AddGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&VoiceView::_OnPermissionResult));
    CModuleAndroidBack::o().AddListener(Bind(&VoiceView::_OnClickBack));
  }

  // The editor opened on top listens to the microphone itself.
  void OnSceneBeforeHidden(bool) override {
    SynthesizeManager::o().StopSpeaking();
    // Entries still waiting have no row to enter through once the chat is hidden, so they go
    // straight to the history.
    VoiceListManager::o().DoAll();
    SpeechManager& speech = SpeechManager::o();
    speech.RemoveEventListener(SpeechManager::RECORD_COMPLETE, Bind(&VoiceView::_OnRecordComplete));
    speech.RemoveEventListener(SpeechManager::RECORD_ERROR, Bind(&VoiceView::_OnRecordError));
    speech.RemoveEventListener(SpeechManager::RECORD_VOLUME, Bind(&VoiceView::_OnRecordVolume));
    // Comes after the listeners are removed, so that whatever cancelling may raise no longer
    // reaches this chat.
    speech.CancelListening();
    CModuleAndroidBack::o().RemoveListener(Bind(&VoiceView::_OnClickBack));
    RemoveGlobalEventListener(CEventConsts::RequestPermissionResult, Bind(&VoiceView::_OnPermissionResult));
  }

  void refreshData() {
    _bubbles.clear();
    for (const ChatEntryPtr& entry : CDataVoice::o().GetVoiceData()) _bubbles.push_back({entry});
    _list.SetCount(std::ssize(_bubbles));
    // An empty history has no last row: the index would be -1.
    if (!_bubbles.empty()) _list.ScrollToView(std::ssize(_bubbles) - 1);
  }

  void _OnListAdd(const EventContext& event) {
    const ChatEntryPtr entry = event.Data<ChatEntryPtr>();
    // An answer with "https" in its text gets a picture row; the user's own words never do.
    const bool picture = entry->owner != ChatEntry::OWNER_MINE && text::Contains(entry->text, "https");
    _bubbles.push_back({entry, picture});
    // Drops the oldest bubbles beyond the limit, so the indices of the others shift down. The last
    // index is therefore taken only afterwards.
    if (std::ssize(_bubbles) > CDataVoice::MAX_DATA_COUNT) {
      _bubbles.erase(_bubbles.begin(), _bubbles.end() - CDataVoice::MAX_DATA_COUNT);
    }
    const int last = static_cast<int>(std::ssize(_bubbles)) - 1;
    _list.SetCount(last + 1);
    _list.ScrollToView(last, true);
    // The animated scroll may not have reached the new entry yet, in which case it has no row. The
    // jump without animation is the second try.
    ui::Component* row = _list.RowAt(last);
    if (!row) {
      _list.ScrollToView(last);
      row = _list.RowAt(last);
    }
    // Without a row there is no entrance to end, so its end is announced here; otherwise the queue
    // would stay busy and no later bubble would appear.
    if (!row) return Broadcast(CEventConsts::KItemAnimationComplete);
    VoiceItemBase& item = RowOf(*row, _bubbles.back());
    // Hide puts the row at the start of its slide and Show sets it moving, so the order matters. A
    // picture row has no slide, and its Show ends the entrance at once.
    item.Hide();
    item.Show();
    AddFrameTimer(Bind(&VoiceView::FollowNewest));
  }

  // A bubble grows line by line as it types its text: the newest stays in view until it is whole.
  void FollowNewest() {
    const int last = static_cast<int>(std::ssize(_bubbles)) - 1;
    ui::Component* row = last < 0 ? nullptr : _list.RowAt(last);
    const VoiceItemBase* newest = row ? &RowOf(*row, _bubbles.back()) : nullptr;
    // This test comes before the closing steps, so the last scroll is put off until the list
    // rests, not lost.
    if (newest && _list.scrolling()) return;  // Neither a finger nor a glide is fought.
    if (newest && newest->typing()) _list.ScrollToView(last);
    // During the slide the row is entering but not yet typing: nothing is scrolled, but the timer
    // stays for the text that follows.
    if (newest && newest->entering()) return;
    // Whole now, or scrolled out of the list: once more for its last line, and done.
    if (newest) _list.ScrollToView(last);
    RemoveTimer(Bind(&VoiceView::FollowNewest));
  }

  void _OnRemoteVoiceData(const Json& push) {
    if (push.is_object()) VoiceListManager::o().AddRobotSpeak(push.get_object());
  }

  // The user's words first, then the answer.
  void onUserSaySomething(const Json& push) {
    if (!push.is_object()) return;
    VoiceListManager::o().AddMySpeak(push.get_object());
    VoiceListManager::o().AddRobotSpeak(push.get_object());
  }

  // An answer that comes once the user has moved on, or a second one for a second tap, opens nothing: one
  // editor at a time, over the chat alone, and only for a sentence that this chat asked about, not one of a
  // chat that was closed before the server answered.
  void onFindStudy() {
    // If five look-ups were asked before this chat opened, the answer to the fifth is dropped and
    // the answer to the sixth is the first that may open the editor.
    if (CDataVoice::o().lookupAnswered() <= _lookupsBefore) return;
    if (Screens::IsOnTop(screen::CModuleVoice))
      Screens::Enter(screen::CModuleVoiceStudy, CDataVoice::o().studyData());
  }

  void _OnSpeakButtonDown() {
    SynthesizeManager::o().StopSpeaking();
    if (ManufacturerUtils::isAndroid() &&
        !AndroidManager::CheckPermission(AndroidManager::kMicrophonePermission)) {
      // This press records nothing. The result of the request only brings a tip when refused, so
      // after granting it the user has to press again.
      return AndroidManager::RequestPermission(AndroidManager::kMicrophonePermission);
    }
    // Calls off the stop left by the last release. Let go at 0 s and pressed again at 0.2 s, the
    // button would otherwise have its new recording cut off at 0.3 s.
    RemoveTimer(Bind(&VoiceView::StopRecording));
    _waveSprite.Start();
    SpeechManager::o().StartListening();
  }

  void _OnSpeakButtonUp() {
    _waveSprite.Fade();
    DelayCall(kStopDelay, Bind(&VoiceView::StopRecording));
    if (tipState == TIP_STATE_TIPS) _CloseTips();
  }

  void StopRecording() {
    SpeechManager::o().StopListening();
    // Without a recogniser nothing would report a result, so the fixed sentence is raised as one
    // and takes the same way through _OnRecordComplete.
    if (!ManufacturerUtils::isMobile())
      SpeechManager::o().DispatchEvent(SpeechManager::RECORD_COMPLETE, kDesktopSentence);
  }

  // Spoken words, the desktop sentence, a chosen tip and a tapped link in an answer all arrive
  // here, so what is decided here holds for the four of them. Empty words are dropped without a
  // request.
  void _OnRecordComplete(const EventContext& heard) {
    SpeechManager::o().StopListening();
    const std::string words = heard.Data<std::string>();
    if (words.empty()) return;
    if (AsksForTheEstate(words)) {
      shell::OpenUrl("tel://" + CApplicationConfig::o().VOICE_PROPERTY_PHONE);
      // The server is not asked here, so no push will bring these words back and they are queued
      // directly, marked as not learnable.
      VoiceListManager::o().AddMySpeak(JsonObject{{"newWords", words}, {"isCanLearn", false}});
      return;
    }
    // The words are not queued here: the push that answers them carries them too, and
    // onUserSaySomething queues both.
    _RequestRobot(words);
  }

  void _OnRecordError() { SpeechManager::o().StopListening(); }

  void _OnRecordVolume(const EventContext& level) {
    _waveSprite.SetTargetVolume(json::Number(level.Data<JsonObject>(), "volume"));
  }

  void _OnPermissionResult(const EventContext& result) {
    // Any result but "0" counts as a refusal.
    if (result.Data<std::string>() != "0") Tips::Show(kMicrophoneRefused);
  }

  // The answer comes back as a push.
  static void _RequestRobot(const std::string& words) {
    Request(CAppRequestUrlConfig::userSaySomething,
            {{"words", words}, {"homeId", CDataMainData::o().currentHomeId()}},
            Unowned([](const Json& reply) { CNetReturn::Succeeded(reply); }), Busy::Shown);
  }

  void _OnClickTips() {
    // Such an edition opens an introduction screen, and the tips panel is not used from this
    // button.
    if (CApplicationConfig::o().edition().voiceTipsIntro)
      return Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "YUBA");
    if (tipState == TIP_STATE_TIPS) {
      _CloseTips();
    } else if (tipState == TIP_STATE_NORMAL) {
      _ShowTips();
    }
  }

  void _ShowTips() {
    tipState = TIP_STATE_ANIMATE;
    _tipsView = ui::Create<VoiceTipsView>(kPackage, "语音Tips");
    Child<ui::Component>("tipsHolder").AddChild(_tipsView);
    _tipsView->PlayShowAnim();
    _list.SetVisible(false);
    // The panel may be closed after 0.2 s, while its sentences are still rising; the last one
    // settles after 1.75 s.
    DelayCall(kTipsOpenSeconds, Bind([this] { tipState = TIP_STATE_TIPS; }));
  }

  // The state returns to normal only in `closed`, after the panel has faded out, so a tap in
  // between starts nothing. With no panel there, `closed` runs at once.
  void _CloseTips(Callback<> then = {}) {
    tipState = TIP_STATE_ANIMATE;
    const Callback<> closed = Bind([this, then] {
      _tipsView = nullptr;
      tipState = TIP_STATE_NORMAL;
      _list.SetVisible(true);
      for (ui::Object* shown : {static_cast<ui::Object*>(&_list), &Child("studyButton")}) {
        shown->SetAlpha(0);
        shown->TweenAlpha(1, kFadeInSeconds).SetEase(ui::Ease::Linear);
      }
      then();
    });
    if (_tipsView) {
      _tipsView->PlayHideAnim(closed);
    } else {
      closed();
    }
  }

  // A sentence from the panel takes the road of spoken words.
  void _OnChooseTip(const EventContext& chosen) {
    const std::string sentence = chosen.Data<std::string>();
    _CloseTips();
    SpeechManager::o().DispatchEvent(SpeechManager::RECORD_COMPLETE, sentence);
  }

  // While the mode is changing neither branch applies, and the tap is ignored.
  void _OnClickStudy() {
    if (state == STATE_STUDY) {
      SwitchLearning(false);
    } else if (state == STATE_NORMAL) {
      SwitchLearning(true);
    }
  }

  void SwitchLearning(bool on) {
    state = STATE_ANIMATE;
    // Rows that exist now change by this event; rows filled later take the mode from learning().
    Broadcast(CEventConsts::KChangeVoiceMode, JsonObject{{"state", on ? STATE_STUDY : STATE_NORMAL}});
    auto& button = Child<ui::Button>("studyButton");
    button.SetSelected(on);
    button.SetTouchable(false);
    SetPage("mode", on ? "study" : "normal");
    DelayCall(kModeSeconds, Bind([this, on] {
                Child("studyButton").SetTouchable(true);
                state = on ? STATE_STUDY : STATE_NORMAL;
              }));
  }

  // Undoes one layer at a time: first the tips panel, then learn mode, and only then the chat
  // itself. A press during either animation does nothing.
  void _OnClickBack() {
    if (tipState == TIP_STATE_ANIMATE || state == STATE_ANIMATE) return;
    if (tipState == TIP_STATE_TIPS) return _CloseTips();
    if (state == STATE_STUDY) return SwitchLearning(false);
    Screens::Pop();
  }

  int state = STATE_NORMAL;
  int tipState = TIP_STATE_NORMAL;
  ui::List& _list = Child<ui::List>("list");
  WaveSprite& _waveSprite = Child<WaveSprite>("wave");
  std::shared_ptr<VoiceTipsView> _tipsView;
  std::vector<Bubble> _bubbles;
  int _lookupsBefore = 0;  // The look-ups asked before this chat opened.
};

// Leaving the chat has the lists that it may have changed ask the server again.
class CModuleVoice : public CSceneModule<CModuleVoice, VoiceView> {
 public:
  CModuleVoice() : CSceneModule("CModuleVoice", kPackage, "语音模式") {}

 private:
  void ExitData() override { Broadcast(CDataConsts::KDataVoiceExit); }
};

}  // namespace

void BindChat() {
  BindModule<CModuleVoice>(screen::CModuleVoice);
}

}  // namespace domovane
