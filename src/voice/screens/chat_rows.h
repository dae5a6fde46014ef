// The rows of the chat with the assistant, and the panel of example sentences.
#pragma once

#include "editing/model/chat_history.h"
#include "framework/view/node.h"

namespace domovane {

// A row shows one bubble. A new one makes an entrance, whose end lets the next bubble in; a row filled
// from the history simply shows.
class VoiceItemBase : public QELSprite {
 public:
  // `learning`: whether the chat is in learn mode.
  virtual void RefreshWithData(const ChatEntryPtr& data, bool learning);
  // To the place where the entrance begins.
  virtual void Hide() {}
  virtual void Show() { _OnShowComplete(); }
  // Whether it is making its entrance, and whether it is typing its text, which makes it grow.
  virtual bool entering() const { return false; }
  virtual bool typing() const { return false; }

 protected:
  static void _OnShowComplete();

  ChatEntryPtr _data;
};

// Slides in from its own side, then types its text a character every second frame.
class VoiceItemTextBase : public VoiceItemBase {
 public:
  void RefreshWithData(const ChatEntryPtr& data, bool learning) override;
  void Hide() override;
  void Show() override;
  bool entering() const override { return _entering; }
  bool typing() const override { return _entering && _typed > 0; }

 protected:
  // Draws the whole text, once it is typed.
  virtual void ShowText() = 0;
  // Where the row slides in from.
  virtual double startX() const = 0;
  virtual void OnEntranceBegins() {}
  // Sizes the field to its text, for the bubble to hug it, but no wider than `room` (its design width when
  // that is 0).
  void FitText(double room = 0);

  ui::Text& _speakText = Child<ui::Text>("msgText");

 private:
  void TypeNext();
  void EndEntrance();

  bool _entering = false;
  int _typed = 0;
  bool _skipFrame = false;
};

// "语音文字我方": the user's words, never read as markup. In learn mode one that may be learnt widens to
// offer its learn button.
class VoiceItemTextMine : public VoiceItemTextBase {
 public:
  VoiceItemTextMine();

  void RefreshWithData(const ChatEntryPtr& data, bool learning) override;

 private:
  static constexpr int STATE_NORMAL = 1;
  static constexpr int STATE_STUDY = 2;

  void ShowText() override;
  double startX() const override { return kSlide; }
  void OnChangeMode(const EventContext& event);
  void ToNormal(bool animated);
  void ToStudy(bool animated);
  void SetBubbleWidth(double width, bool animated);

  static constexpr double kSlide = 454;
  int _state = STATE_NORMAL;
};

// "语音文字电脑": the assistant's answer, whose links say their target as if it were spoken.
class VoiceItemTextRobot : public VoiceItemTextBase {
 public:
  VoiceItemTextRobot();

  void RefreshWithData(const ChatEntryPtr& data, bool learning) override;

 private:
  void ShowText() override;
  double startX() const override { return -454; }
  void OnEntranceBegins() override;
  void _OnClickSelf();
};

// "语音图片"
class VoiceItemPic : public VoiceItemBase {
 public:
  void RefreshWithData(const ChatEntryPtr& data, bool learning) override;
};

// "语音Tips": six example sentences from the table VoiceTips, drawn at random. A tap raises
// KVoiceTipChoose with the sentence.
class VoiceTipsView : public QELSprite {
 public:
  static constexpr int TIPS_NUM = 6;

  void PlayShowAnim();
  // Fades it out, disposes it, then calls `onComplete`.
  void PlayHideAnim(Callback<> onComplete);

 private:
  void InitView() override;
  void InitData() override;
  void _OnClickTip(EventContext& click);
};

}  // namespace domovane
