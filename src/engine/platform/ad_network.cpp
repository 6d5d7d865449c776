/*
 * Each call throws, for there is no network behind this class; one that has a network must
 * override all three and `IsSupported`.
 */
#include "engine/platform/ad_network.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowNoNetwork() {
    throw std::runtime_error("This build has no ad network.");
}

}  // namespace

void AdNetwork::Initialize(const std::string&, TextCallback, TextCallback) {
    ThrowNoNetwork();
}

void AdNetwork::Request(AdKind, const std::string&, TextCallback, TextCallback) {
    ThrowNoNetwork();
}

void AdNetwork::Show(AdKind, const std::string&, ShowCallbacks) {
    ThrowNoNetwork();
}
