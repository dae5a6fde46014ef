// The automation records by name only, for the parameters that carry them. See home/model/study/study.h.
#pragma once

#include <memory>

namespace domovane {

struct DModelStudy;
struct DModelStudyItem;
struct DModelStudyFilterItem;

using StudyPtr = std::shared_ptr<DModelStudy>;
using StudyItemPtr = std::shared_ptr<DModelStudyItem>;
using StudyFilterPtr = std::shared_ptr<DModelStudyFilterItem>;

}  // namespace domovane
