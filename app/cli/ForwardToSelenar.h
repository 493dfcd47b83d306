#pragma once

namespace selenar {

// True when the arguments ask for --print or --json, the views this program shows itself.
bool asksForTextView(int argc, char** argv);

// Replaces this process by Selenar in this program's folder, with the same arguments and
// environment. Returns only when Selenar cannot be started.
void forwardToSelenar(char** argv);

}  // namespace selenar
