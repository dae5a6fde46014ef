/*
 * Stores a device's user-made keys and gives the buttons that edit, run and delete them. Runs and
 * deletes reach the server by the key's id alone, so neither needs its button to last until the
 * reply. A delete goes from the row's question to a request that cannot double, then to a
 * broadcast of the id; listData itself is left as it is.
 */
#include "panels/base/custom_keys.h"

#include <algorithm>

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "home/model/control/commands.h"
#include "navigation/panels.h"
#include "net/net_return.h"

namespace domovane {
namespace {

std::string KeyTitle(const DModelStudy& record) {
  return record.sentence + "键";
}

// The row may be gone, or show another key, by the time of the reply. Once the busy indicator has given up on
// a slow server, a second confirm would only ask again for what is already on its way.
void DeleteCustomKey(const std::string& studyId) {
  if (!CDataCustomButton::o().BeginDelete(studyId)) return;
  const auto onReply = [studyId](const Json& reply) {
    // Before the check for success, so that a failed delete can be tried again.
    CDataCustomButton::o().EndDelete(studyId);
    if (!CNetReturn::Succeeded(reply)) return;
    Broadcast(CDataConsts::KDataDeleteStudySuc, studyId);
    Tips::Show("您已经删除该操作");
  };
  EventCollection::Request(CAppRequestUrlConfig::studyDelete, {{"studyId", studyId}}, Unowned(onReply),
                           Busy::Shown);
}

}  // namespace

// Never entered, so its listener lasts as long as it does.
CDataCustomButton::CDataCustomButton() : CUserDataModule("CDataCustomButton") {
  AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind([this] { listData.clear(); }));
}

void CDataCustomButton::SetlistData(std::vector<StudyPtr> list) {
  // The searches below read each entry without a null check.
  std::erase(list, nullptr);
  listData = std::move(list);
}

// A record does not clash with its own stored copy: with "Fan" stored under id 7, "Fan" is free
// for id 7 and taken for id 8.
bool CDataCustomButton::IsContains(const DModelStudy& record) const {
  return std::ranges::any_of(listData, [&](const StudyPtr& key) {
    return key->sentence == record.sentence && key->_id != record._id;
  });
}

std::vector<DModelStudyProp> CDataCustomButton::getLongPressKeyUsed(std::string_view editedId) const {
  std::vector<DModelStudyProp> used;
  for (const StudyPtr& key : listData) {
    if (!editedId.empty() && key->_id == editedId) continue;
    // Only the first trigger and its first property count; a key that lacks either adds nothing.
    const StudyItemPtr trigger = key->triggerItems.empty() ? nullptr : key->triggerItems.front();
    if (trigger && !trigger->props.empty()) used.push_back(trigger->props.front());
  }
  return used;
}

void RunCustomKey(std::string_view studyId) {
  EventCollection::Request(CAppRequestUrlConfig::runStudy, {{"studyId", studyId}}, &CNetReturn::ToastFailure,
                           Busy::Hidden);
}

CustomListButtonItem::CustomListButtonItem() {
  OnClick(Bind(
      [this] { Screens::Enter(screen::CModuleCustomButtonEditView, {.isEdit = true, .data = _record}); }));
  OnClick("runButton", Bind(&CustomListButtonItem::OnRun));
  OnClick("deleteButton", Bind(&CustomListButtonItem::OnDelete));
}

void CustomListButtonItem::RefreshWithData(StudyPtr record) {
  _record = std::move(record);
  SetTitle(KeyTitle(*_record));
}

void CustomListButtonItem::OnRun(EventContext& event) {
  // The row is itself a button, so a tap that bubbled up to it would open the editor as well.
  event.StopPropagation();
  RunCustomKey(_record->_id);
}

void CustomListButtonItem::OnDelete(EventContext& event) {
  event.StopPropagation();
  // The id is copied now, since the row may show another key by the time of the answer.
  QuestionDialog::PopWithMessage("确定要删除该自定义按键吗？",
                                 Unowned([id = _record->_id] { DeleteCustomKey(id); }));
}

void CustomButtonItem::RefreshWithData(const StudyPtr& record) {
  SetTitle(KeyTitle(*record));
  if (!record->target.empty()) SetIcon("icon", ui::ItemUrl("elections-yuba", record->target));
  OnClick(Bind([id = record->_id] { RunCustomKey(id); }));
}

}  // namespace domovane
