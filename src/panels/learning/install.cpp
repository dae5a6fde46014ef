/*
 * Binds the code-learning pages; a new binder is declared and called here.
 */
#include "panels/learning/install.h"

namespace domovane {

void BindKeyLists();
void BindLearningSteps();
void BindRadioBridge();

void learning::Install() {
  BindKeyLists();
  BindLearningSteps();
  BindRadioBridge();
}

}  // namespace domovane
