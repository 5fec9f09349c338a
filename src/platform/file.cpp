// The parts of File that do not depend on the system: ownership of the handle.
// Each backend's files.cpp opens, writes and closes it.
#include <utility>

#include "platform/file.h"

namespace platform {

File::~File() { (void)close(); }

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, closed)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        (void)close();
        handle_ = std::exchange(other.handle_, closed);
    }
    return *this;
}

}  // namespace platform
