// The two screens that take a sentence: the one that starts a command, typed, and the one that an action
// says to the assistant, dictated.

#include "bridge/android_manager.h"
#include "bridge/speech_manager.h"
#include "editing/model/editing_state.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "platform/text/unicode.h"
#include "voice/model/chat_queue.h"
#include "voice/screens/wave.h"

namespace domovane {
namespace {

constexpr char kBackKey[] = "n35";
// Held while the user speaks.
constexpr char kRecordKey[] = "n60";

// Works on the draft that the editor beneath shows. Nothing is written to it until the sentence
// has passed the checks, so going back leaves it untouched.
class VoiceStudyEditTextView : public QELSuperScene {
  static constexpr double kEmptyHeight = 82;
  static constexpr double kPadding = 46;

  void InitView() override {
    OnClick("backButton", Screens::Pop);
    OnClick("confirmButton", Bind(&VoiceStudyEditTextView::OnClickConfirm));
    _msgText.OnChanged(Bind(&VoiceStudyEditTextView::FitBackground));
  }

  void InitData() override {
    if (const StudyPtr& draft = CDataVoiceStudy::o().GetStudyData()) _msgText.SetText(draft->sentence);
    // Called outright, because without a draft or with an empty sentence the text may not change
    // and the background would not be sized.
    FitBackground();
  }

  void FitBackground() {
    // The background grows with the text: a text 100 high gets 146, and an empty field gets 82,
    // whatever height it reports.
    Child("msgBg").SetHeight(_msgText.text().empty() ? kEmptyHeight : _msgText.textHeight() + kPadding);
  }

  void OnClickConfirm() {
    // Trimmed first, so a sentence of spaces counts as empty and spaces at the ends do not use up
    // the limit.
    const std::string sentence = unicode::Trim(_msgText.text());
    if (sentence.empty()) return Tips::Show(CDataStringConsts::SHOW_CODE_NULL);
    // A sentence of exactly the greatest length passes. The count is in the units by which the
    // editor cuts its display.
    if (unicode::UnitCount(sentence) > DModelStudy::kLongestSentence) {
      return Tips::Show(CDataStringConsts::SHOW_CODE_LENGTH_35);
    }
    // With no draft open the sentence is dropped and the screen just closes.
    if (const StudyPtr draft = CDataVoiceStudy::o().GetStudyData()) {
      draft->sentence = sentence;
      CDataVoiceStudy::o().SetStudyData(draft);
    }
    Screens::Pop();
  }

  ui::Input& _msgText = Child<ui::Input>("msgText");
};

// Pressing the talk button starts the wave and the listening; letting go fades the wave and stops
// the listening a little later. What was heard arrives as an event and is added to the field,
// which the user may still edit before confirming.
class VoiceStudyAddWordView : public QELSuperScene {
  void InitEvent() override {
    SpeechManager& speech = SpeechManager::o();
    speech.AddEventListener(SpeechManager::RECORD_COMPLETE, Bind([this](const EventContext& heard) {
                              SpeechManager::o().StopListening();
                              // Each recording is added to what is there: "打开" and then "空调" give
                              // "打开空调", and typed text is kept.
                              _msgTextField.SetText(_msgTextField.text() + heard.Data<std::string>());
                            }));
    speech.AddEventListener(SpeechManager::RECORD_ERROR, Bind([] { SpeechManager::o().StopListening(); }));
    speech.AddEventListener(SpeechManager::RECORD_VOLUME, Bind([this](const EventContext& level) {
                              _waveSprite.SetTargetVolume(json::Number(level.Data<JsonObject>(), "volume"));
                            }));
  }

  void InitView() override {
    OnClick(kBackKey, Screens::Pop);
    OnClick("confirmButton", Bind(&VoiceStudyAddWordView::OnClickConfirm));
    Child(kRecordKey).On(ui::kTouchBegin, Bind(&VoiceStudyAddWordView::OnRecordDown));
    Child(kRecordKey).On(ui::kTouchEnd, Bind(&VoiceStudyAddWordView::OnRecordUp));
  }

  void InitData() override {
    // There is an edited item only when an existing action was opened; for a new one the field
    // starts empty.
    if (const StudyItemPtr& edited = CDataVoiceStudy::o().editItem())
      _msgTextField.SetText(edited->targetSentence);
  }

  // Bubbles that arrived for the chat beneath while this was open join its history.
  void OnDispose() override {
    VoiceListManager::o().DoAll();
    // The screen can close while the button is held or before the delayed stop has run, so
    // listening is ended here as well.
    SpeechManager::o().CancelListening();
  }

  void OnRecordDown() {
    // This may be the first screen to need the microphone.
    if (ManufacturerUtils::isAndroid() &&
        !AndroidManager::CheckPermission(AndroidManager::kMicrophonePermission)) {
      AndroidManager::RequestPermission(AndroidManager::kMicrophonePermission);
    }
    // A quick second press may come before the stop that the last release put off. Released at 1.0
    // s and pressed again at 1.2 s, the stop due at 1.3 s would cut off the new recording.
    RemoveTimer(Bind(&VoiceStudyAddWordView::StopRecording));
    _waveSprite.Start();
    SpeechManager::o().StartListening();
  }

  // People let go a moment before their last syllable ends.
  void OnRecordUp() {
    _waveSprite.Fade();
    // The delay is the length of the fade, so listening ends just as the wave has sunk.
    DelayCall(WaveSprite::kFadeSeconds, Bind(&VoiceStudyAddWordView::StopRecording));
  }

  void StopRecording() {
    SpeechManager::o().StopListening();
    // Away from a phone a fixed phrase is sent as if it had been heard, and takes the same way
    // through the RECORD_COMPLETE listener into the field.
    if (!ManufacturerUtils::isMobile())
      SpeechManager::o().DispatchEvent(SpeechManager::RECORD_COMPLETE, "打开空调");
  }

  void OnClickConfirm() {
    const std::string sentence = _msgTextField.text();
    if (sentence.empty()) return Tips::Show(CDataStringConsts::SHOW_PRINT_WORD);
    // Punctuation alone gives the assistant nothing to carry out.
    if (unicode::IsAllPunctuation(sentence)) return Tips::Show(CDataStringConsts::SHOW_EXECUTE_ERROR);
    // A new item is built even when an existing one was opened; that one is not altered here, and
    // ApplyAction receives the new one.
    auto action = std::make_shared<DModelStudyItem>();
    action->type = CStudyConsts::TYPE_SENTENCE;
    action->targetSentence = sentence;
    CDataVoiceStudy::o().ApplyAction(action);
    Screens::Pop();
  }

  ui::Input& _msgTextField = Child<ui::Input>("msgTextField");
  WaveSprite& _waveSprite = Child<WaveSprite>("wave");
};

}  // namespace

void BindSentenceScreens() {
  BindScreen<VoiceStudyEditTextView>(screen::CModuleVoiceStudyEditText, {"voice", "学习模式编辑文字-V2"});
  BindScreen<VoiceStudyAddWordView>(screen::CModuleVoiceStudyAddWord, {"voice", "语音输入-文字-V2"});
}

}  // namespace domovane
