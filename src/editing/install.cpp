/*
 * Install runs two bind functions, which are declared here without headers.
 */
#include "editing/install.h"

namespace domovane {

void BindDevicePickers();
void BindInstructionPickers();

void editing::Install() {
  BindDevicePickers();
  BindInstructionPickers();
}

}  // namespace domovane
