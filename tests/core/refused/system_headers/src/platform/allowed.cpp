// The platform wraps the system and its libraries, so it includes them.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>
