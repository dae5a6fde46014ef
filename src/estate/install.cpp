#include "estate/install.h"

namespace domovane {

void BindEstateMain();
void BindEstateDatedLists();
void BindEstateMerchants();
void BindEstateFeedback();
void BindEstateThread();

void estate::Install() {
  BindEstateMain();
  BindEstateDatedLists();
  BindEstateMerchants();
  BindEstateFeedback();
  BindEstateThread();
}

}  // namespace domovane
