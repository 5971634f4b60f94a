#include "platform/sdl/BufferAge.h"

#include <algorithm>
#include <string_view>

namespace platform::sdl {
namespace {

// The few names of EGL and GLX that are asked for, declared here so as to need neither's headers.
constexpr int EGL_EXTENSIONS = 0x3055, EGL_DRAW = 0x3059;
constexpr int EGL_RENDER_BUFFER = 0x3086, EGL_SINGLE_BUFFER = 0x3085;
constexpr int EGL_SWAP_BEHAVIOR = 0x3093, EGL_BUFFER_PRESERVED = 0x3094;
constexpr int EGL_BUFFER_AGE = 0x313D;
constexpr int GLX_SCREEN = 0x800C, GLX_BACK_BUFFER_AGE = 0x20F4;

using EglCurrentDisplay = void* (*)();
using EglCurrentSurface = void* (*)(int which);
using EglQueryString = const char* (*)(void* display, int name);
using GlxCurrentDisplay = void* (*)();
using GlxCurrentContext = void* (*)();
using GlxCurrentDrawable = unsigned long (*)();
using GlxQueryContext = int (*)(void* display, void* context, int attribute, int* value);
using GlxQueryExtensions = const char* (*)(void* display, int screen);

template <class Function>
Function find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Whether a list of extensions, split by spaces, has one.
bool names(const char* list, std::string_view extension) {
    if (!list) return false;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

BufferAge::BufferAge() {
    // Under X11 the context may come from either, and a driver may hand out a pointer for a name of the other kind
    // that does nothing: the one that SDL is likelier to use there is asked first, and each only where it is current.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11") {
        if (!findGlx()) findEgl();
    } else {
        findEgl();
    }
}

bool BufferAge::findEgl() {
    const auto currentDisplay = find<EglCurrentDisplay>("eglGetCurrentDisplay");
    const auto currentSurface = find<EglCurrentSurface>("eglGetCurrentSurface");
    const auto queryString = find<EglQueryString>("eglQueryString");
    const auto query = find<QueryEgl>("eglQuerySurface");
    if (!currentDisplay || !currentSurface || !queryString || !query) return false;
    void* display = currentDisplay();
    void* surface = display ? currentSurface(EGL_DRAW) : nullptr;
    if (!surface) return false;

    display_ = display;
    surface_ = surface;
    int buffer = 0, behaviour = 0;
    preserved_ = (query(display, surface, EGL_RENDER_BUFFER, &buffer) && buffer == EGL_SINGLE_BUFFER) ||
                 (query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED);
    if (names(queryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) queryEgl_ = query;
    return true;
}

bool BufferAge::findGlx() {
    const auto currentDisplay = find<GlxCurrentDisplay>("glXGetCurrentDisplay");
    const auto currentContext = find<GlxCurrentContext>("glXGetCurrentContext");
    const auto currentDrawable = find<GlxCurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = find<GlxQueryContext>("glXQueryContext");
    const auto queryExtensions = find<GlxQueryExtensions>("glXQueryExtensionsString");
    const auto query = find<QueryGlx>("glXQueryDrawable");
    if (!currentDisplay || !currentContext || !currentDrawable || !queryContext || !queryExtensions || !query) {
        return false;
    }
    void* display = currentDisplay();
    void* context = display ? currentContext() : nullptr;
    const unsigned long drawable = context ? currentDrawable() : 0;
    int screen = 0;
    if (!drawable || queryContext(display, context, GLX_SCREEN, &screen) != 0) return false;

    display_ = display;
    drawable_ = drawable;
    if (names(queryExtensions(display, screen), "GLX_EXT_buffer_age")) queryGlx_ = query;
    return true;
}

int BufferAge::age() const {
    int age = 0;
    if (queryEgl_) {
        if (!queryEgl_(display_, surface_, EGL_BUFFER_AGE, &age)) age = 0;
    } else if (queryGlx_) {
        unsigned value = 0;
        queryGlx_(display_, drawable_, GLX_BACK_BUFFER_AGE, &value);
        age = static_cast<int>(value);
    }
    // A surface that keeps what was drawn into it holds the frame shown last, whatever it says of its age.
    if (age == 0 && preserved_) return 1;
    return age;
}

}  // namespace platform::sdl
