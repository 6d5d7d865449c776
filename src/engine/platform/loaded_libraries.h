#pragma once

/// Call once a GL context exists.
/// The GL driver keeps some memory for good. Were it unloaded, a leak checker would blame us for that.
void PinLoadedLibraries();
