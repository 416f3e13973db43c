#include "ProcessSetup.h"

#include <csignal>

namespace hpm {

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace hpm
