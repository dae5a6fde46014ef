// The image server: takes a picture and serves it back.
#include <string>

#include "platform/crypto/crypto.h"
#include "platform/io/files.h"
#include "sim/simulator.h"

namespace domovane::sim {

void RegisterAvatar(Cloud& cloud, HttpCall& call);

void InstallUploads(Simulator& sim) {
  Cloud& cloud = sim.cloud();
  sim.settings()["IMAGE_SERVER"] = cloud.HttpUrl("upload");

  // The image server and the app's own HTTP server are one here, and both take "upload": a form with no
  // file makes a stored picture the avatar of an account.
  cloud.OnHttp("upload", [&cloud](HttpCall& call) {
    if (call.upload.empty() && call.body.contains("avatar")) return RegisterAvatar(cloud, call);
    const std::string path = "images/" + crypto::Md5(call.upload) + ".png";
    if (!call.upload.empty() && io::WriteFile(cloud.folder() + "/" + path, call.upload)) {
      call.reply = {{"messageId", "4"}, {"url", cloud.HttpUrl(path)}};
    } else {
      call.reply = {{"messageId", "0"}, {"message", "图片上传失败"}};
    }
  });

  cloud.OnHttp("images/", [&cloud](HttpCall& call) {
    call.SendFile(cloud.folder() + "/images", call.path.substr(call.path.find('/') + 1));
  });
}

}  // namespace domovane::sim
