#include "panels/learning/install.h"

namespace domovane {

void BindKeyLists();
void BindLearningSteps();

void learning::Install() {
  BindKeyLists();
  BindLearningSteps();
}

}  // namespace domovane
