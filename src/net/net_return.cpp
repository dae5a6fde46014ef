#include "net/net_return.h"

#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"

namespace domovane {
namespace {

constexpr int kNoCode = 0;

void ShowFailure(const std::string& text, bool showErrorTip, bool showErrorDialog) {
  if (showErrorDialog) {
    ConfirmDialog::PopWithMessage(text, nullptr, true);
  } else if (showErrorTip) {
    Tips::Show(text);
  }
}

}  // namespace

bool CNetReturn::CheckReturn(const Json& data, bool, bool showErrorTip, bool showErrorDialog) {
  const ResponseStatus reply(data);
  if (reply.ok() || !reply.codetxt) return reply.ok();

  if (reply.code == ResponseStatus::kTimeout) {
    if (showErrorTip) Tips::Show(reply.errorText());
  } else {
    ShowFailure(*reply.codetxt, showErrorTip, showErrorDialog && reply.code != kNoCode);
  }
  return false;
}

bool CNetReturn::CheckReturn(const ResponseStatus& data, bool showSuccTip, bool showErrorTip,
                             bool showErrorDialog) {
  const bool isSuccess = data.ok() || data.code == kNoCode;
  if (data.ok() || !data.codetxt) return isSuccess;

  if (data.code == kNoCode || data.code == ResponseStatus::kTimeout) {
    if (showSuccTip) Tips::Show(isSuccess ? *data.codetxt : "203超时");
  } else {
    ShowFailure(*data.codetxt, showErrorTip, showErrorDialog);
  }
  return isSuccess;
}

}  // namespace domovane
