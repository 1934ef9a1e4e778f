#include "platform/FileSizeSignal.h"

#include <csignal>

namespace {

void onFileSizeExceeded(int)
{
}

} // namespace

bool FileSizeSignal::catchQuietly()
{
    struct sigaction action{};
    action.sa_handler = onFileSizeExceeded;
    sigemptyset(&action.sa_mask);
    // The write that raised it has already failed with EFBIG; a signal sent
    // from outside must not cut short a wait elsewhere with EINTR either.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}
