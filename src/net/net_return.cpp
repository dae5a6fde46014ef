/*
 * Turns a server reply into a yes or no and shows the reply's text to the user on the way. The two
 * configurable checks first leave when there is nothing to show, then pick the wording and mostly
 * hand it to one helper, in which a dialog takes the place of a tip.
 */
#include "net/net_return.h"

#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"

namespace domovane {
namespace {

constexpr int kNoCode = 0;

void ShowFailure(const std::string& text, bool showErrorTip, bool showErrorDialog) {
  if (text.empty()) return;  // A tip or a dialog with no words tells the user nothing.
  if (showErrorDialog) {
    ConfirmDialog::PopWithMessage(text, nullptr, true);
  } else if (showErrorTip) {
    Tips::Show(text);
  }
}

}  // namespace

bool CNetReturn::Succeeded(const Json& data, ReplyTips tips) {
  const ResponseStatus reply(data);
  // A failure without a text leaves here, so codetxt can be dereferenced below.
  if (reply.ok() || !reply.codetxt) return reply.ok();

  if (reply.code == ResponseStatus::kTimeout) {
    ShowFailure(tips.reason ? *reply.codetxt : reply.errorText(), tips.error, false);
  } else {
    // A reply without a code opens no dialog even when the caller asked for one; it can still show
    // a tip.
    ShowFailure(*reply.codetxt, tips.error, tips.dialog && reply.code != kNoCode);
  }
  return false;
}

bool CNetReturn::NotFailed(const ResponseStatus& data, ReplyTips tips) {
  const bool isSuccess = data.ok() || data.code == kNoCode;
  if (data.ok() || !data.codetxt) return isSuccess;

  if (data.code == kNoCode || data.code == ResponseStatus::kTimeout) {
    if (tips.success) Tips::Show(isSuccess ? *data.codetxt : "203超时");
  } else {
    ShowFailure(*data.codetxt, tips.error, tips.dialog);
  }
  return isSuccess;
}

bool CNetReturn::SucceededOrToast(const ResponseStatus& reply) {
  if (!reply.ok()) Tips::Show(reply.errorText());
  return reply.ok();
}

}  // namespace domovane
