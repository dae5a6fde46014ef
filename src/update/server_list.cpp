#include "update/server_list.h"

#include <fmt/format.h>

#include "framework/config/application_config.h"

namespace domovane {
namespace {

// A field that is missing or unfit keeps the setting as it is.
void Take(const Json& entry, std::string_view field, std::string& setting) {
  setting = json::Text(entry, field, setting);
}

void Take(const Json& entry, std::string_view field, int& port) {
  const int given = json::Int(entry, field);
  if (given >= 1 && given <= 65535) port = given;
}

template <class Port>
void TakeEndpoint(const Json& entry, std::string& host, Port& port) {
  Take(entry, "ip", host);
  Take(entry, "port", port);
}

std::string UrlOf(const Json& entry, std::string_view defaultPort) {
  return fmt::format("http://{}:{}{}", json::Text(entry, "ip"), json::Text(entry, "port", defaultPort),
                     json::Text(entry, "path"));
}

}  // namespace

void ApplyServerList(const JsonObject& servers) {
  auto& config = CApplicationConfig::o();
  const JsonObject& list = json::Object(servers, config.SERVER_TYPE == "develop" ? "develop" : "product");

  TakeEndpoint(json::Get(list, "ESTATE_WEB_SERVER"), config.ESTATE_WEB_SERVER, config.ESTATE_WEB_SERVER_PORT);
  TakeEndpoint(json::Get(list, "MALL_SERVER"), config.MALL_SERVER, config.MALL_SERVER_PORT);
  TakeEndpoint(json::Get(list, "POMELO_URL"), config.SERVER_ADDR, config.SERVER_PORT);
  TakeEndpoint(json::Get(list, "HTTP_SERVER"), config.HTTP_SERVER_ADDR, config.PORT);

  const Json& wez = json::Get(list, "WEZ_SERVER");
  TakeEndpoint(wez, config.WEZ_SERVER_ADDR, config.WEZ_SERVER_PORT);
  Take(wez, "v2_port", config.WEZ_V2_PORT);
  Take(wez, "platform_port", config.WEZ_PLATFORM_PORT);

  if (const Json& images = json::Get(list, "IMAGE_SERVER"); images.is_object()) {
    config.IMAGE_SERVER = UrlOf(images, "");
  }
  if (const Json& resources = json::Get(list, "RESOURCE_URL"); resources.is_object()) {
    config.DOWNLOAD_URL = UrlOf(resources, "80");
    if (!config.DOWNLOAD_URL.ends_with('/')) config.DOWNLOAD_URL += '/';
  }
}

}  // namespace domovane
