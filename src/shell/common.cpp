#include "shell/common.h"

namespace Common {

void StartModule() {
  Section = MainSectionType::MousePracSection;
  ExitToNewMainSection = true;
}

}  // namespace Common
