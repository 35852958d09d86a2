// What every layer may include: the C++ library, the C library's C++ forms and the project's own headers, the
// platform's among them. None of it is refused.
#include "core/saves/save_files.h"
#include "platform/file_system.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

// #include <unistd.h> in a comment is no include.
