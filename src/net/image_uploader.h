// Sends a picture to the image server and reports the address under which it was stored.
#pragma once

#include "framework/store/data_module.h"
#include "platform/io/http.h"

namespace domovane {

class ImageUploader : public CDataModuleBase<ImageUploader> {
 public:
  ImageUploader() : CDataModuleBase("ImageUploader") {}

  // The result is {"code": "200", "url"}, or {"code": "500"} with the server's "msg" if it answered.
  void uploaderImage(std::string data, JsonCallback callback);

 private:
  io::HttpTransfers _transfers;
};

}  // namespace domovane
