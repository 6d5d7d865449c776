/* Loaded ahead of a program that draws with OpenGL, it notes the moment of every buffer swap and the program's peak
 * memory, so that frames are counted alike in every program, where they are shown.
 *
 * SWAP_CLOCK_FILE names the file it writes: a line "swap NANOSECONDS" at each swap, on the monotonic clock, and a line
 * "peak KIB" at exit and once a second, so that a program that is killed still leaves its peak. It wraps
 * glXSwapBuffers and eglSwapBuffers where a program calls them, and where it looks them up, with dlsym or with GL's
 * own glXGetProcAddress and eglGetProcAddress, as a library that loads GL at run time does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*GlxSwap)(void* display, unsigned long drawable);
typedef unsigned (*EglSwap)(void* display, void* surface);
typedef void* (*Lookup)(void* library, const char* name);
typedef void* (*GlLookup)(const char* name);

static int out = -1;
static long long lastPeakAt;
static GlxSwap realGlxSwap;
static EglSwap realEglSwap;
static GlLookup realGlxLookup, realGlxLookupArb, realEglLookup;

void* glXGetProcAddress(const char* name);
void* glXGetProcAddressARB(const char* name);
void* eglGetProcAddress(const char* name);

static long long Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void WriteLine(const char* line) {
    if (out >= 0 && write(out, line, strlen(line)) < 0) out = -1;
}

static void WritePeak(void) {
    char status[4096];
    const int file = open("/proc/self/status", O_RDONLY);
    if (file < 0) return;
    const ssize_t length = read(file, status, sizeof status - 1);
    close(file);
    if (length <= 0) return;
    status[length] = 0;
    const char* peak = strstr(status, "VmHWM:");
    if (!peak) return;
    char line[64];
    snprintf(line, sizeof line, "peak %ld\n", strtol(peak + strlen("VmHWM:"), NULL, 10));
    WriteLine(line);
}

static void NoteSwap(void) {
    const long long now = Now();
    char line[64];
    snprintf(line, sizeof line, "swap %lld\n", now);
    WriteLine(line);
    if (now - lastPeakAt >= 1000000000LL) {
        lastPeakAt = now;
        WritePeak();
    }
}

__attribute__((constructor)) static void Open(void) {
    const char* file = getenv("SWAP_CLOCK_FILE");
    if (file) out = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    unsetenv("SWAP_CLOCK_FILE"); /* the programs it starts are not counted */
    lastPeakAt = Now();
}

__attribute__((destructor)) static void Close(void) {
    WritePeak();
    if (out >= 0) close(out);
    out = -1;
}

static Lookup RealLookup(void) {
    static Lookup real;
    if (!real) real = (Lookup)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!real) real = (Lookup)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return real;
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    if (!realGlxSwap) realGlxSwap = (GlxSwap)RealLookup()(RTLD_NEXT, "glXSwapBuffers");
    realGlxSwap(display, drawable);
    NoteSwap();
}

unsigned eglSwapBuffers(void* display, void* surface) {
    if (!realEglSwap) realEglSwap = (EglSwap)RealLookup()(RTLD_NEXT, "eglSwapBuffers");
    const unsigned swapped = realEglSwap(display, surface);
    NoteSwap();
    return swapped;
}

/* The swaps, and the lookups that lead to them, in place of what was found under that name. */
static void* Wrapped(const char* name, void* found) {
    if (!found) return found;
    if (strcmp(name, "glXSwapBuffers") == 0) {
        realGlxSwap = (GlxSwap)found;
        return (void*)glXSwapBuffers;
    }
    if (strcmp(name, "eglSwapBuffers") == 0) {
        realEglSwap = (EglSwap)found;
        return (void*)eglSwapBuffers;
    }
    if (strcmp(name, "glXGetProcAddress") == 0) {
        realGlxLookup = (GlLookup)found;
        return (void*)glXGetProcAddress;
    }
    if (strcmp(name, "glXGetProcAddressARB") == 0) {
        realGlxLookupArb = (GlLookup)found;
        return (void*)glXGetProcAddressARB;
    }
    if (strcmp(name, "eglGetProcAddress") == 0) {
        realEglLookup = (GlLookup)found;
        return (void*)eglGetProcAddress;
    }
    return found;
}

static void* LookUpWith(GlLookup* real, const char* lookup, const char* name) {
    if (!*real) *real = (GlLookup)RealLookup()(RTLD_NEXT, lookup);
    return *real ? Wrapped(name, (*real)(name)) : NULL;
}

void* glXGetProcAddress(const char* name) {
    return LookUpWith(&realGlxLookup, "glXGetProcAddress", name);
}

void* glXGetProcAddressARB(const char* name) {
    return LookUpWith(&realGlxLookupArb, "glXGetProcAddressARB", name);
}

void* eglGetProcAddress(const char* name) {
    return LookUpWith(&realEglLookup, "eglGetProcAddress", name);
}

void* dlsym(void* library, const char* name) {
    void* found = RealLookup()(library, name);
    return library == RTLD_NEXT || library == RTLD_DEFAULT ? found : Wrapped(name, found);
}
