// One download run: fetches a queue of files, several at a time, and checks each against its digest.
//
// The files gather in a folder of their own, so a run that fails leaves the live resources untouched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "platform/io/http.h"

namespace domovane {

struct DownloadData {
  std::string filename;  // Relative; known to stay inside any folder it is joined to.
  std::string remoteMd5;
  std::int64_t size = 0;
};

class DownloadTaskManager : public Owner {
 public:
  // Starts at once. Each file is tried under each of `releaseUrls` in turn.
  DownloadTaskManager(std::vector<DownloadData> files, std::vector<std::string> releaseUrls, int workers,
                      std::string stagingFolder);
  ~DownloadTaskManager();

  const std::vector<DownloadData>& files() const { return _files; }
  bool finished() const { return _finishNum == _files.size(); }
  double ratio() const { return finished() ? 1 : static_cast<double>(_finishNum) / _files.size(); }
  // The file that failed the run.
  const std::optional<std::string>& failure() const { return _failure; }

  // Moves the files of a finished run into place; failure() tells whether that worked.
  void MoveInto(const std::string& folder);

 private:
  void StartNextFile();
  void Fetch(const DownloadData& file, std::size_t urlIndex);
  bool Accept(const DownloadData& file, const io::HttpResponse& response) const;

  const std::vector<DownloadData> _files;
  const std::vector<std::string> _releaseUrls;
  const std::string _stagingFolder;
  std::size_t _startNum = 0;
  std::size_t _finishNum = 0;
  std::optional<std::string> _failure;
  io::HttpTransfers _transfers;
};

// A relative path as it stands in a URL.
std::string EncodeUrlPath(std::string_view path);

}  // namespace domovane
