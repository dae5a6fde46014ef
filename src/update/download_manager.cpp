#include "update/download_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/dialogs/loading_view.h"
#include "framework/store/paths.h"
#include "platform/engine/timers.h"
#include "platform/io/files.h"

namespace domovane {

void DownloadManager::Init(std::vector<std::string> urlList, int workThreadCount) {
  _urlList = std::move(urlList);
  _workThreadCount = workThreadCount;
  _desRoot = CPathUtils::o().GetUpdateStoragePath();
  CPathUtils::o().SetResolver([this, alive = lifetime()](const std::string& name) {
    return alive.expired() ? std::nullopt : std::optional(GetFilePath(name));
  });
}

void DownloadManager::LoadLocalMd5() {
  CLog::Debug("loadapp");
  _md5App = FileList::Load(CPathUtils::o().GetStreamingAssetBundlePath(MD5_FILE_NAME));
  CLog::Debug("loadstorage");
  _md5Storage = FileList::Load(_desRoot + MD5_FILE_NAME);
  _md5Remote = FileList::Load(_desRoot + MD5_REMOTE_CACHE_NAME);
}

void DownloadManager::CheckUpdate() {
  if (!CApplicationConfig::o().CHECK_UPDATE) return OnComplete();
  CLog::Debug("loadremote hash");
  FetchHash(0, {});
}

std::string DownloadManager::GetFilePath(const std::string& filename) const {
  const std::string published = _md5Remote.Md5Of(filename);
  const bool updated = !published.empty() && published != _md5App.Md5Of(filename);
  if (updated && io::FileExists(_desRoot + filename)) return _desRoot + filename;
  return CPathUtils::o().GetStreamingAssetBundlePath(filename);
}

void DownloadManager::FetchHash(std::size_t urlIndex, const std::string& lastError) {
  if (urlIndex == _urlList.size()) return OnNetworkError(lastError);
  const std::string url = _urlList[urlIndex] + MD5_HASH_NAME;
  CLog::Debug(url);
  LoadingView::Show();
  _transfers.Start(io::HttpRequest::Get(url), Bind([this, urlIndex, url](const io::HttpResponse& response) {
                     LoadingView::Hide();
                     if (response.ok()) return OnHash(std::string(text::Trim(response.body)));
                     CLog::Error("loadlistfile hash error " + url);
                     FetchHash(urlIndex + 1, response.error);
                   }));
}

void DownloadManager::OnHash(std::string hash) {
  if (!io::IsInsidePath(hash)) return Fail(MD5_HASH_NAME);
  if (hash == _md5Remote.hash()) return OnComplete();
  _md5RemoteHash = std::move(hash);
  CLog::Debug("loadremote");
  FetchList(0, {});
}

void DownloadManager::FetchList(std::size_t urlIndex, const std::string& lastError) {
  if (urlIndex == _urlList.size()) return OnNetworkError(lastError);
  const std::string url = ReleaseUrl(_urlList[urlIndex]) + MD5_FILE_NAME;
  CLog::Debug(url);
  _transfers.Start(io::HttpRequest::Get(url), Bind([this, urlIndex](const io::HttpResponse& response) {
                     const auto list = response.ok() ? json::Parse(response.body) : std::nullopt;
                     if (!list || !list->is_object()) {
                       CLog::Error("loadlistfile error " + _urlList[urlIndex] + MD5_FILE_NAME);
                       return FetchList(urlIndex + 1, response.error);
                     }
                     _md5Remote = FileList(list->get_object());
                     if (urlIndex > 0) _urlList.insert(_urlList.begin(), std::string(_urlList[urlIndex]));
                     PlanDownload();
                   }));
}

void DownloadManager::PlanDownload() {
  CLog::Debug("loadend");
  std::int64_t total = 0;
  for (const auto& entry : _md5Remote.files()) {
    DownloadData file{.filename = std::string(entry.key()),
                      .remoteMd5 = json::Text(entry.value(), "md5"),
                      .size = std::max(json::Int(entry.value(), "size"), 0)};
    if (!io::IsInsidePath(file.filename)) return Fail(file.filename);
    if (file.remoteMd5.empty() || IsAtHand(file.filename, file.remoteMd5)) continue;
    CLog::Debug("should Download " + file.filename);
    total += file.size;
    _queue.push_back(std::move(file));
  }
  if (_queue.empty()) return FinishWithoutDownload();
  CLog::Debug(fmt::format("need download {}", total));
  OnDownloadSize(total);
}

void DownloadManager::FinishWithoutDownload() {
  // Every listed file is at hand, packed or downloaded, so the update is complete: so is one that a kill
  // stopped after its files were in place but before its list was written. The list is written all the
  // same, since the packages that load before the check choose their copies by it, and an older one would
  // go on choosing superseded downloads, or none of those that this update brought.
  _md5Remote.MarkDone(_md5RemoteHash);
  if (!_md5Remote.Save(_desRoot + MD5_REMOTE_CACHE_NAME))
    CLog::Error("cannot write the file list in " + _desRoot);
  OnComplete();
}

void DownloadManager::StartDownload() {
  std::vector<std::string> releaseUrls;
  for (const std::string& url : _urlList) releaseUrls.push_back(ReleaseUrl(url));
  _taskManager.emplace(std::exchange(_queue, {}), std::move(releaseUrls), _workThreadCount,
                       CPathUtils::o().GetStoragePath() + "/update-staging/");
  Timers::o().AddFrame(Bind(&DownloadManager::PollDownload));
}

void DownloadManager::PollDownload() {
  DownloadTaskManager& run = *_taskManager;
  CLog::Debug(fmt::format("download ratio {}", run.ratio()));
  OnProgress(run.ratio());
  if (!run.finished() && !run.failure()) return;

  Timers::o().Remove(Bind(&DownloadManager::PollDownload));
  if (!run.failure()) run.MoveInto(_desRoot);
  if (const std::optional<std::string> failed = run.failure()) {
    _taskManager.reset();
    return Fail(*failed);
  }
  for (const DownloadData& file : run.files()) _md5Storage.SetMd5(file.filename, file.remoteMd5);
  _taskManager.reset();
  _md5Remote.MarkDone(_md5RemoteHash);
  // Should these not be written, the files serve this run and the next start downloads them again.
  if (!_md5Storage.Save(_desRoot + MD5_FILE_NAME) || !_md5Remote.Save(_desRoot + MD5_REMOTE_CACHE_NAME)) {
    CLog::Error("cannot write the file lists in " + _desRoot);
  }
  OnComplete();
}

void DownloadManager::Fail(const std::string& filename) {
  CLog::Error("_OnDownloadFileError " + filename);
  OnDownloadFileError(filename);
}

bool DownloadManager::IsAtHand(const std::string& filename, const std::string& md5) const {
  return md5 == _md5App.Md5Of(filename) ||
         (md5 == _md5Storage.Md5Of(filename) && io::FileExists(_desRoot + filename));
}

std::string DownloadManager::ReleaseUrl(const std::string& baseUrl) const {
  return baseUrl + EncodeUrlPath(_md5RemoteHash) + "/";
}

}  // namespace domovane
