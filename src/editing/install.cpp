#include "editing/install.h"

namespace domovane {

void BindInstructionPickers();

void editing::Install() {
  BindInstructionPickers();
}

}  // namespace domovane
