#pragma once

namespace selenar {

// Replaces this process by Selenar in this program's folder, with the same arguments and
// environment. Returns only when Selenar cannot be started.
void forwardToSelenar(char** argv);

}  // namespace selenar
