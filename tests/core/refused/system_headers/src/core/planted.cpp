// Each include below is one that the build refuses outside src/platform/: the test `core.system_headers` counts them.
#include <AL/al.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <curl/curl.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
