// What the estate web server sends: the session, the property company, the rows of its paged lists and the
// feedback threads. Each key on the wire is the member's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace domovane {

struct DModelEstateMainLogin {
  std::string temToken;
  std::string userName;
};
BOOST_DESCRIBE_STRUCT(DModelEstateMainLogin, (), (temToken, userName))

struct DModelEsatePhones {
  std::string code;
  std::string desc;
  std::string phone;
};
BOOST_DESCRIBE_STRUCT(DModelEsatePhones, (), (code, desc, phone))

struct DModelEstateInfo {
  std::string companyAddr;
  std::string companyDesc;
  std::string companyMail;
  std::string companyName;
  std::string floorId;
  std::string id;
  std::string photoUrl;  // The picture of the estate main page.
  std::vector<DModelEsatePhones> phones;
};
BOOST_DESCRIBE_STRUCT(DModelEstateInfo, (),
                      (companyAddr, companyDesc, companyMail, companyName, floorId, id, photoUrl, phones))

// The day lines of a dated row, worked out by the app once a page has come: its own day and time, and the
// days of the rows above and below it.
struct EstateDateLines {
  std::string lastDate;
  std::string nowDate;
  std::string nowTime;
  std::string nextDate;
};

struct DModelEstateCommunityReport : EstateDateLines {
  std::string title;
  int type = 0;
  std::string content;
  std::string sourceId;
  std::string sourceName;
  std::string floorId;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::string homeNumber;
  std::string surName;
  std::string storey;
  int backType = 0;
  bool publicity = false;
  std::string deleteId;
  std::string id;
  std::int64_t addTime = 0;  // milliseconds since 1970
};
BOOST_DESCRIBE_STRUCT(DModelEstateCommunityReport, (),
                      (title, type, content, sourceId, sourceName, floorId, startTime, endTime, homeNumber,
                       surName, storey, backType, publicity, deleteId, id, addTime))

struct DModelEstateMyExpress : DModelEstateCommunityReport {
  bool reply = false;  // received
};
BOOST_DESCRIBE_STRUCT(DModelEstateMyExpress, (DModelEstateCommunityReport), (reply))

struct DModelEstateAnswerInfo : EstateDateLines {
  std::int64_t addTime = 0;
  std::string content;
  bool deleteResult = false;
  std::string id;
  int readType = 0;  // 0 while the property company has not answered
  std::string source;
  std::string sourceName;
  std::string tagId;
  int type = 0;  // the kind of a thread's entry
  std::vector<std::string> imgPaths;
};
BOOST_DESCRIBE_STRUCT(DModelEstateAnswerInfo, (),
                      (addTime, content, deleteResult, id, readType, source, sourceName, tagId, type,
                       imgPaths))

struct DModelEstateMaintain {
  std::vector<std::string> bannerImages;  // the first is the merchant's own picture
  std::string title;
  std::string addr;
  int type = 0;
  int code = 0;
  int serviceStart = 0;
  int serviceEnd = 0;
  double fee = 0;
  int certification = 0;
  int brand = 0;  // 1 shows the brand mark
  std::string mobile;
  std::vector<std::string> tagLabels;
  std::vector<std::string> images;
  double x = 0;
  double y = 0;
};
BOOST_DESCRIBE_STRUCT(DModelEstateMaintain, (),
                      (bannerImages, title, addr, type, code, serviceStart, serviceEnd, fee, certification,
                       brand, mobile, tagLabels, images, x, y))

struct DModelEstateServiceChildType {
  std::string serviceName;
  int code = -1;  // -1 is every category
};
BOOST_DESCRIBE_STRUCT(DModelEstateServiceChildType, (), (serviceName, code))

struct DModelEstateServiceType {
  std::string serviceName;
  int type = 0;
  int order = 0;
  std::vector<DModelEstateServiceChildType> childType;
};
BOOST_DESCRIBE_STRUCT(DModelEstateServiceType, (), (serviceName, type, order, childType))

struct DModelEstateAnswerDetail {
  DModelEstateAnswerInfo dateil;
  std::vector<DModelEstateAnswerInfo> list;
};
BOOST_DESCRIBE_STRUCT(DModelEstateAnswerDetail, (), (dateil, list))

// A page of a paged route. Without "pager" the reply holds no page at all.
template <class T>
struct DModelEstateBasePager {
  int pageNum = 0;
  int pageSize = 0;
  int total = 0;
  int pageTotal = 0;
  std::vector<T> lists;  // missing: an empty page
};

template <class T>
struct DModelEstateBase {
  std::string temToken;
  std::optional<DModelEstateBasePager<T>> pager;

  bool ReadJson(const Json& from) {
    const JsonObject* object = from.if_object();
    if (!object) return false;
    temToken = json::Text(from, "temToken");
    const Json& page = json::Get(from, "pager");
    if (!page.is_object()) return true;
    DModelEstateBasePager<T>& read = pager.emplace();
    ReadInto(json::Get(page, "pageNum"), read.pageNum);
    ReadInto(json::Get(page, "pageSize"), read.pageSize);
    ReadInto(json::Get(page, "total"), read.total);
    ReadInto(json::Get(page, "pageTotal"), read.pageTotal);
    ReadInto(json::Get(page, "lists"), read.lists);
    return true;
  }
};

}  // namespace domovane
