#include "app/install.h"

namespace domovane {

void InstallFeatures() {}

}  // namespace domovane
