// The first step of every start: asks for the latest app version and the servers to use, offers the new
// app, and brings the resources up to date. It retries, through a dialog, until it succeeds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/callback.h"
#include "base/json.h"
#include "base/singleton.h"

namespace domovane {

class DownloadManager;
class UpdateResourceView;

class CheckUpdate : public Singleton<CheckUpdate>, public Owner {
 public:
  // A download of this many bytes or more is announced first.
  static constexpr std::int64_t ALERT_SIZE = 5 << 20;

  CheckUpdate();
  ~CheckUpdate();

  // Call it before loading any package, so that those of the last update are used. `onComplete` runs
  // once, in a later frame.
  void Start(Callback<> onComplete);

 private:
  void CheckVersion();
  void OnVersion(const Json& reply);
  void OfferNewApp(const JsonObject& version);
  void UpdateAppAndGoOn();

  void CreateDownloadManager();
  void CheckResources();
  void OnDownloadSize(std::int64_t total);
  void StartDownload();
  void OnProgress(double ratio);
  void OnNetworkError(const std::string& message);
  void OnDownloadFileError(const std::string& filename);
  void CompleteInNextFrame();
  void OnComplete();
  void CloseProgress();

  Callback<> _onComplete;
  bool _wentOn = false;
  std::unique_ptr<DownloadManager> _downloadManager;
  std::weak_ptr<UpdateResourceView> _updateResourceView;
};

}  // namespace domovane
