// Stand-ins for the sections that are not built yet: each shows one plain page that names the
// section and, after a click, asks to quit.
#pragma once

#include <cstdint>

#include "present/strip.h"
#include "shell/common.h"

namespace PlaceholderSections {

MeaningType ShowAndQuit(std::uint8_t& visualPage, Common::MainSectionType section);

}  // namespace PlaceholderSections
