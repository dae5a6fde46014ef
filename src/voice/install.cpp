#include "voice/install.h"

namespace domovane {

void BindCommandEditor();
void BindCommandLists();
void BindCreationScreens();
void BindSentenceScreens();

void voice::Install() {
  BindCommandEditor();
  BindCommandLists();
  BindCreationScreens();
  BindSentenceScreens();
}

}  // namespace domovane
