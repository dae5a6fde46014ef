// The rows of every automation editor. Each shows one part of the working copy, opens the picker that
// changes it, and deletes it after a question.
#pragma once

#include "framework/view/node.h"
#include "home/model/study/study.h"

namespace domovane {

// What the rows of actions and of limits share.
class VoiceStudyRow : public QELSprite {
 public:
  void deleteBtnVisible(bool visible) { SetVisible("deleteButton", visible); }
  // False makes a tap on the row do nothing.
  void setContentBtnEnable(bool enable);

 protected:
  explicit VoiceStudyRow(const char* deleteQuestion);

  // The line leads on to the next row of the same kind.
  void Show(std::string_view text, bool isLast);

 private:
  virtual void OpenPicker() = 0;
  // What deletes the part shown now; the row may show another by the time the question is answered.
  virtual Callback<> Deletion() const = 0;

  bool _contentBtnEnable = true;
};

class VoiceStudyBaseItem : public VoiceStudyRow {
 public:
  void RefreshWithData(const StudyItemPtr& data);
  // `index` is what "up" and "down" raise KDataCustomeBtnItemUp and KDataCustomeBtnItemDown with.
  void RefreshWithDataAndindex(const StudyItemPtr& data, int index);

 protected:
  VoiceStudyBaseItem();

  const DModelStudyItem& action() const { return *_data; }

 private:
  // Fills what only this kind of row has, and gives its main text.
  virtual std::string Describe() = 0;
  virtual void EnterPicker() = 0;

  void OpenPicker() final;
  Callback<> Deletion() const final;
  void Move(const char* event, EventContext& click);

  StudyItemPtr _data;
  int _index = 0;
};

// "指令1": a sentence, and any action that has no row of its own.
class VoiceStudyWordItem : public VoiceStudyBaseItem {
  std::string Describe() override;
  void EnterPicker() override;
};

// "指令2": every device of a kind in a room or in the whole home.
class VoiceStudyMoreItem : public VoiceStudyBaseItem {
  std::string Describe() override;
  void EnterPicker() override;
};

// "指令3": one device.
class VoiceStudyItem : public VoiceStudyBaseItem {
  std::string Describe() override;
  void EnterPicker() override;
};

// "指令4"
class VoiceStudyDelayItem : public VoiceStudyBaseItem {
  std::string Describe() override;
  void EnterPicker() override;
};

// "指令5": runs another record.
class VoiceStudyLearningItem : public VoiceStudyBaseItem {
  std::string Describe() override;
  void EnterPicker() override;
};

// "指令6": a limit.
class VoiceStudyFilterItem : public VoiceStudyRow {
 public:
  VoiceStudyFilterItem() : VoiceStudyRow("确定要删除该限制吗？") {}

  void RefreshWithData(const StudyFilterPtr& data);

 private:
  void OpenPicker() override;
  Callback<> Deletion() const override;

  StudyFilterPtr _data;
};

// "指令3" showing a sensor of a linkage: its name and room. Its tap is the editor's; its delete removes
// the sensor.
class BodySensorItem : public VoiceStudyRow {
 public:
  BodySensorItem() : VoiceStudyRow("确定要删除该操作吗？") {}

  void RefreshWithData(const StudyItemPtr& sensor, Callback<> onTap);
  const StudyItemPtr& GetSensor() const { return _sensorInfo; }

 private:
  void OpenPicker() override {
    if (_onTap) _onTap();
  }
  Callback<> Deletion() const override;

  StudyItemPtr _sensorInfo;
  Callback<> _onTap;
};

// "学习提示Item"
class VoiceStudyTitleItem : public QELSprite {
 public:
  void RefreshWithData(std::string_view data) { SetText("title", data); }
};

// "学习模式additem"
class VoiceStudyAddItem : public QELButton {
 public:
  VoiceStudyAddItem();

  // False leaves the tap to the list, where otherwise it opens the add pop-up.
  bool isItem = true;
};

// "学习模式确定": the bar with which a device's panel, in recording mode, offers its state as an action.
class VoiceStudyConfirm : public QELSprite {
 public:
  VoiceStudyConfirm();
};

}  // namespace domovane
