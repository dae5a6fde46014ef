#include "voice/install.h"

namespace domovane {

void BindChat();
void BindCommandEditor();
void BindCommandLists();
void BindCreationScreens();
void BindSentenceScreens();

void voice::Install() {
  BindChat();
  BindCommandEditor();
  BindCommandLists();
  BindCreationScreens();
  BindSentenceScreens();
}

}  // namespace domovane
