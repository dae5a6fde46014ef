// One resource check: compares the published file list with what the app has, downloads the difference,
// and afterwards tells the loaders which copy of each resource is current.
//
// The server offers <url>files.hash, and under <url><hash>/ the list "files.txt" and the files it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "update/download_task_manager.h"
#include "update/file_list.h"

namespace domovane {

class DownloadManager : public Owner {
 public:
  static constexpr char MD5_FILE_NAME[] = "files.txt";
  static constexpr char MD5_HASH_NAME[] = "files.hash";
  static constexpr char MD5_REMOTE_CACHE_NAME[] = "files_remote.txt";

  // A check ends in exactly one of the first three.
  Callback<> OnComplete;
  Callback<const std::string&> OnNetworkError;       // With the reason.
  Callback<const std::string&> OnDownloadFileError;  // With the file's name.
  Callback<std::int64_t> OnDownloadSize;             // The check waits for StartDownload().
  Callback<double> OnProgress;                       // Every frame of a download, from 0 to 1.

  // Makes this the engine that CPathUtils asks.
  void Init(std::vector<std::string> urlList, int workThreadCount);
  void LoadLocalMd5();
  void CheckUpdate();
  void StartDownload();

  // The downloaded copy when it is the current one and exists, else the packed one.
  std::string GetFilePath(const std::string& filename) const;
  std::string GetFileUrl(const std::string& filename) const { return "file://" + GetFilePath(filename); }

 private:
  void FetchHash(std::size_t urlIndex, const std::string& lastError);
  void OnHash(std::string hash);
  void FetchList(std::size_t urlIndex, const std::string& lastError);
  void PlanDownload();
  void FinishWithoutDownload();
  void PollDownload();
  void Fail(const std::string& filename);

  bool IsAtHand(const std::string& filename, const std::string& md5) const;
  std::string ReleaseUrl(const std::string& baseUrl) const;

  std::vector<std::string> _urlList;
  int _workThreadCount = 0;
  std::string _desRoot;

  FileList _md5App;      // What is packed with the app.
  FileList _md5Storage;  // What lies in the update folder.
  FileList _md5Remote;   // What is published.
  std::string _md5RemoteHash;

  std::vector<DownloadData> _queue;
  std::optional<DownloadTaskManager> _taskManager;
  io::HttpTransfers _transfers;
};

}  // namespace domovane
