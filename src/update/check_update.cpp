/*
 * Runs the start-up update as a chain of callbacks, each step starting the next: version reply,
 * offer of a new app, resource check, download, completion. A failed step shows a dialog whose
 * confirm starts again from the version request or the resource check, whichever failed. The
 * download engine is replaced before each resource check, so no attempt inherits the state of the
 * last. Whatever path is taken, the end is the same: the progress window is closed and the
 * caller's callback is run.
 */
#include "update/check_update.h"

#include <fmt/format.h>

#include <utility>

#include "base/log.h"
#include "bridge/android_manager.h"
#include "bridge/natvie_listener.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/dialogs.h"
#include "framework/tools/manufacturer_utils.h"
#include "net/http_manager.h"
#include "platform/engine/timers.h"
#include "update/data_version.h"
#include "update/download_manager.h"
#include "update/server_list.h"
#include "update/update_resource_view.h"

namespace domovane {
namespace {

constexpr char kCannotConnect[] = "连接失败，请检查您的网络或更换网络后重新连接。";
constexpr char kFilesFailed[] = "部分文件更新失败，请检查网络或更换网络后重新连接。";
constexpr int kAttempts = 3;
constexpr int kWorkers = 10;

std::string PlatformName() {
  return ManufacturerUtils::isIos() ? "iOS" : "Android";
}

// "5.00", "1,024.50"
std::string Mebibytes(std::int64_t bytes) {
  std::string text = fmt::format("{:.2f}", static_cast<double>(bytes) / (1 << 20));
  // Six characters from the end is where the third digit before the point starts, as ".50" takes
  // three. "1024.50" has seven characters, so the comma goes in at 1; "999.00" gives 0 and stays
  // whole, which avoids a leading comma.
  for (auto at = std::ssize(text) - 6; at > 0; at -= 3) text.insert(at, ",");
  return text;
}

// The version that Apple is reviewing, and any later one, shows the demo home.
bool IsUnderAppleReview(const JsonObject& version) {
  const auto& config = CApplicationConfig::o();
  const Json& reviewed = json::Get(version, "versionForAppleReview");
  // The type test must come before get_string: a reply without a version string means no review.
  return ManufacturerUtils::isIos() && config.SERVER_TYPE != "enterprise" && reviewed.is_string() &&
         CompareVersions(config.APP_VERSION, reviewed.get_string()) >= 0;
}

}  // namespace

// Defined here, where DownloadManager is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
CheckUpdate::CheckUpdate() = default;
CheckUpdate::~CheckUpdate() = default;

void CheckUpdate::Start(Callback<> onComplete) {
  _onComplete = std::move(onComplete);
  // Even before the check: the first packages load now, and should be those of the last update.
  CreateDownloadManager();
  // With checking switched off, neither the version nor the resources are asked for, and start-up
  // goes on with the files at hand.
  if (CApplicationConfig::o().CHECK_UPDATE) return CheckVersion();
  CompleteInNextFrame();
}

void CheckUpdate::CheckVersion() {
  const auto& config = CApplicationConfig::o();
  const JsonObject query{{"channel", ManufacturerUtils::isAndroid() ? AndroidManager::GetPlatform() : "aaa"},
                         {"platform", PlatformName() + "_" + config.PACKAGE_NAME},
                         {"version", config.APP_VERSION}};
  CHttpManager::o().Request(CAppRequestUrlConfig::httpVersionCheck, query, Bind(&CheckUpdate::OnVersion),
                            HttpMethod::Get, Busy::Shown);
}

void CheckUpdate::OnVersion(const Json& reply) {
  const JsonObject* version = json::Get(reply, "data").if_object();
  // A reply must have both a good status and a data object; otherwise nothing is stored and the
  // request is made again on confirm.
  if (!ResponseStatus(reply).ok() || !version) {
    ConfirmDialog::PopWithMessage(kCannotConnect, Bind(&CheckUpdate::CheckVersion));
    return;
  }
  CLog::Debug("servers:=======" + json::Write(reply));
  CDataVersion::o().SetVersionData(*version);
  ApplyServerList(json::Object(*version, "servers"));
  // Has to come before OfferNewApp, which may reach CheckResources, and its test for the review
  // mode, within the same call.
  if (IsUnderAppleReview(*version)) CApplicationConfig::o().EnterStoreReview();
  NatvieListener::updateIpv6();
  OfferNewApp(*version);
}

void CheckUpdate::OfferNewApp(const JsonObject& version) {
  const std::string content = json::Text(version, "content");
  // Enforcement wins when both flags are set, and its dialog is given no callback for declining.
  // Declining a mere suggestion goes straight to the resources.
  if (json::Bool(version, "isEnforce")) {
    const auto dialog = ConfirmDialog::PopWithMessage(content, Bind(&CheckUpdate::UpdateAppAndGoOn),
                                                      /*clickBlankClose=*/false);
    dialog->notClosleWhenClickConfirm = !ManufacturerUtils::isAndroid();
  } else if (json::Bool(version, "isSuggest")) {
    QuestionDialog::PopWithMessage(content, Bind(&CheckUpdate::UpdateAppAndGoOn),
                                   Bind(&CheckUpdate::CheckResources));
  } else {
    CheckResources();
  }
}

void CheckUpdate::UpdateAppAndGoOn() {
  CDataVersion::o().UpdateApp();
  // A dialog that stays open can be confirmed again.
  if (!std::exchange(_wentOn, true)) CheckResources();
}

void CheckUpdate::CreateDownloadManager() {
  _downloadManager = std::make_unique<DownloadManager>();
  DownloadManager& engine = *_downloadManager;
  // The callbacks are set before Init and LoadLocalMd5, so the engine is never put to work without
  // them.
  engine.OnComplete = Bind(&CheckUpdate::OnComplete);
  engine.OnNetworkError = Bind(&CheckUpdate::OnNetworkError);
  engine.OnDownloadFileError = Bind(&CheckUpdate::OnDownloadFileError);
  engine.OnDownloadSize = Bind(&CheckUpdate::OnDownloadSize);
  engine.OnProgress = Bind(&CheckUpdate::OnProgress);
  // The list holds the same address three times, one entry for each attempt.
  engine.Init(std::vector(kAttempts, CApplicationConfig::o().DOWNLOAD_URL + PlatformName() + "/"), kWorkers);
  engine.LoadLocalMd5();
}

void CheckUpdate::CheckResources() {
  // After a failed download the progress window is still open; it is closed here, before
  // StartDownload can open another.
  CloseProgress();
  CreateDownloadManager();
  if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return CompleteInNextFrame();
  _downloadManager->CheckUpdate();
}

void CheckUpdate::OnDownloadSize(std::int64_t total) {
  CLog::Debug(fmt::format("_OnDownloadSize {}", total));
  // The limit itself is announced: 5242880 bytes is not below ALERT_SIZE, and the dialog shows
  // "5.00".
  if (total < ALERT_SIZE) return StartDownload();
  ConfirmDialog::PopWithMessage("需要更新" + Mebibytes(total) + "M资源，点击确定进行更新。",
                                Bind(&CheckUpdate::StartDownload), /*clickBlankClose=*/false);
}

void CheckUpdate::StartDownload() {
  _updateResourceView = QELWindow::Open<UpdateResourceView>();
  _downloadManager->StartDownload();
}

void CheckUpdate::OnProgress(double ratio) {
  CLog::Debug(fmt::format("_OnProgress {}", ratio));
  // The window is held weakly, so progress that arrives after it has gone is dropped.
  if (const auto view = _updateResourceView.lock()) view->RefreshRatio(ratio);
}

void CheckUpdate::OnNetworkError(const std::string& message) {
  CLog::Debug("_OnNetworkError " + message);
  ConfirmDialog::PopWithMessage(kCannotConnect, Bind(&CheckUpdate::CheckResources));
}

void CheckUpdate::OnDownloadFileError(const std::string& filename) {
  CLog::Debug("部分文件更新失败 " + filename);
  ConfirmDialog::PopWithMessage(kFilesFailed, Bind(&CheckUpdate::CheckResources));
}

void CheckUpdate::CompleteInNextFrame() {
  // Waiting a frame lets Start return before its callback runs, even when there is nothing to
  // check.
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&CheckUpdate::OnComplete));
}

void CheckUpdate::OnComplete() {
  CLog::Debug("_OnCompelte");
  CloseProgress();
  // The field is emptied before the call, so a callback that calls Start again does not have its
  // new one wiped.
  std::exchange(_onComplete, nullptr)();
}

void CheckUpdate::CloseProgress() {
  // Forgetting the window as it is closed makes a repeated call harmless, as does one made before
  // any window was opened.
  if (const auto view = std::exchange(_updateResourceView, {}).lock()) view->Close();
}

}  // namespace domovane
