/*
 * Lists the loaded libraries, then reopens each by name with RTLD_NODELETE, so that a later
 * dlclose leaves it in memory.
 */
#include "engine/platform/loaded_libraries.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

void PinLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD keeps this from loading anything new.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
