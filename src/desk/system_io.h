// The Io of the program itself: the system's standard output and error and its
// print command, through the platform.
#pragma once

#include <memory>

#include "desk/commands.h"

namespace desk {

std::unique_ptr<Io> system_io(const char* print_command);

}  // namespace desk
