#include "update/download_task_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "platform/crypto/crypto.h"
#include "platform/io/files.h"

namespace domovane {

DownloadTaskManager::DownloadTaskManager(std::vector<DownloadData> files,
                                         std::vector<std::string> releaseUrls, int workers,
                                         std::string stagingFolder)
    : _files(std::move(files)),
      _releaseUrls(std::move(releaseUrls)),
      _stagingFolder(std::move(stagingFolder)) {
  io::Remove(_stagingFolder);  // Left over if the app was killed in the middle of a run.
  for (int worker = 0; worker < workers; ++worker) StartNextFile();
}

DownloadTaskManager::~DownloadTaskManager() {
  io::Remove(_stagingFolder);
}

void DownloadTaskManager::MoveInto(const std::string& folder) {
  for (const DownloadData& file : _files) {
    if (!io::MoveFile(_stagingFolder + file.filename, folder + file.filename)) {
      _failure = file.filename;
      return;
    }
  }
}

void DownloadTaskManager::StartNextFile() {
  if (_startNum < _files.size()) Fetch(_files[_startNum++], 0);
}

void DownloadTaskManager::Fetch(const DownloadData& file, std::size_t urlIndex) {
  if (urlIndex == _releaseUrls.size()) {
    _failure = file.filename;
    return;
  }
  auto request = io::HttpRequest::Get(_releaseUrls[urlIndex] + EncodeUrlPath(file.filename));
  // Held to the listed size, a file may be of any size and still cost no memory.
  request.maxBytes = file.size;
  request.deadline = io::DeadlineFor(file.size);
  request.saveTo = _stagingFolder + file.filename;
  CLog::Debug("start download " + request.url);
  _transfers.Start(request, Bind([this, &file, urlIndex](const io::HttpResponse& response) {
                     CLog::Debug("complete");
                     if (_failure) return;
                     if (!Accept(file, response)) return Fetch(file, urlIndex + 1);
                     ++_finishNum;
                     StartNextFile();
                   }));
}

bool DownloadTaskManager::Accept(const DownloadData& file, const io::HttpResponse& response) const {
  if (!response.ok()) CLog::Error("download " + file.filename + " failed " + response.error);
  const std::string path = _stagingFolder + file.filename;
  if (response.ok() && io::FileExists(path) && crypto::Md5OfFile(path) == file.remoteMd5) return true;
  io::Remove(path);
  return false;
}

std::string EncodeUrlPath(std::string_view path) {
  return text::ReplaceAll(text::PercentEncode(path), "%2F", "/");
}

}  // namespace domovane
