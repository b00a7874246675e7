/*
 * Keeps one unowned pointer to the registered options and falls back to a shared default object.
 */
#include "shell/StoredOptions.h"

namespace {

// A local static is initialised on first use, so registration works even during static
// initialisation.
StoredOptions*& Registered() {
    static StoredOptions* options = nullptr;
    return options;
}

}  // namespace

void SetStoredOptions(StoredOptions* options) { Registered() = options; }

StoredOptions& GetStoredOptions() {
    static StoredOptions none;
    return Registered() ? *Registered() : none;
}
